/*
 * Checks what a new shape starts with, by way of the settings group "Shape". With the group empty
 * ReadShapeDefaults has to supply its own values; after WriteShapeDefaults it has to return those
 * of the written shape, except the angle. Both tests work on the user's real settings store under
 * the application's names, so the fixture empties the group before each one.
 */
#include "objects/shape_defaults.h"
#include "tests/objects/shape_fixture.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

class ShapeDefaultSettings : public ShapeTest {
protected:
    // GoogleTest builds a new fixture for each test, so values written by one test can't reach the
    // next, whatever their order.
    ShapeDefaultSettings() { Settings().remove(QStringLiteral("Shape")); }
    static QSettings Settings()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                         QCoreApplication::applicationName());
    }
};

TEST_F(ShapeDefaultSettings, WithoutSettingsANewShapeIsAnOutlinedRectangleWithoutBrush)
{
    const ShapeDefaults defaults = ReadShapeDefaults();
    EXPECT_EQ(defaults.shapeType, ShapeType::Rectangle);
    EXPECT_EQ(defaults.starPoints, 5);
    EXPECT_EQ(defaults.showOutline, 1);
    EXPECT_EQ(defaults.penColor, 0);
    EXPECT_EQ(defaults.penWidth, 2);
    EXPECT_EQ(defaults.dash, 0);
    EXPECT_EQ(defaults.dashLength, 10);
    EXPECT_EQ(defaults.dashGap, 10);
    EXPECT_EQ(defaults.brushStyle, 1);
    EXPECT_EQ(defaults.brushColor, 0);
    EXPECT_EQ(defaults.hatchStyle, 0);
    EXPECT_EQ(defaults.angle, 0);
}

TEST_F(ShapeDefaultSettings, AConfirmedShapeBecomesTheDefaultsButNeverItsAngle)
{
    // Every value set below differs from its fallback in the test above, so a field that is not
    // stored or not read back shows up.
    CBDrawRect& s = Shape(kDrawnDownRight, ShapeType::Star);
    s.m_nStarNum = 7;
    s.m_bShowOutline = false;
    s.m_logPen = {0, {4, 4}, RGB(1, 2, 3)};
    s.m_bDash = true;
    s.m_nDashLength = 20;
    s.m_nDashGap = 6;
    s.m_logBrush = {2, RGB(4, 5, 6), 3};
    s.RotateBy(45);
    s.WriteShapeDefaults();

    QSettings settings = Settings();
    settings.beginGroup(QStringLiteral("Shape"));
    // One key for each field compared below, without the angle.
    EXPECT_EQ(settings.childKeys().size(), 11);
    EXPECT_FALSE(settings.contains(QStringLiteral("Angle")));
    settings.endGroup();

    const ShapeDefaults defaults = ReadShapeDefaults();
    EXPECT_EQ(defaults.shapeType, ShapeType::Star);
    EXPECT_EQ(defaults.starPoints, 7);
    EXPECT_EQ(defaults.showOutline, 0);
    // The colour is stored as an int with red in the low byte: 1 + 2 · 256 + 3 · 65536 = 197121.
    EXPECT_EQ(defaults.penColor, static_cast<int>(RGB(1, 2, 3)));
    EXPECT_EQ(defaults.penWidth, 4);
    EXPECT_EQ(defaults.dash, 1);
    EXPECT_EQ(defaults.dashLength, 20);
    EXPECT_EQ(defaults.dashGap, 6);
    EXPECT_EQ(defaults.brushStyle, 2);
    EXPECT_EQ(defaults.brushColor, static_cast<int>(RGB(4, 5, 6)));
    EXPECT_EQ(defaults.hatchStyle, 3);
    EXPECT_EQ(defaults.angle, 0);
}

} // namespace
