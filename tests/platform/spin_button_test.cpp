/*
 * Checks a spin button that steps the number in a line edit. The parameterised test runs a single
 * step per case through a handler that may refuse it, then compares the edit, the position and
 * what the handler saw. Two further tests cover arrow keys sent to the edit, the enabled state
 * passed from edit to spin, and a position that is not written to the edit.
 */
#include "platform/spin_button.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <vector>

namespace {

// One case: the edit's text before the step, the step, whether the handler refuses it, and the
// text and position expected afterwards.
struct Step {
    const char* name;
    QString shown;
    int delta;
    bool refuse;
    QString result;
    int pos;
};

class SpinStepTest : public ::testing::TestWithParam<Step> {};

TEST_P(SpinStepTest, AnnouncesTheStepBeforeMovingWithinTheRange)
{
    const Step& t = GetParam();
    QLineEdit edit;
    CSpinButton spin(edit);
    spin.SetRange(5, 10);
    edit.setText(t.shown);
    std::vector<QString> seenText;
    // Returning false refuses the step. The handler is also asked exactly once when the value
    // cannot move, as with 10 and a step up.
    spin.SetDeltaPosHandler([&](int, int) {
        seenText.push_back(edit.text());
        return !t.refuse;
    });
    spin.Step(t.delta);
    EXPECT_EQ(edit.text(), t.result);
    EXPECT_EQ(spin.GetPos(), t.pos);
    // The owner sees the edit as it was before the step.
    ASSERT_EQ(seenText.size(), 1u);
    EXPECT_EQ(seenText.front(), t.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinStepTest,
                         ::testing::Values(Step{"Up", "7", 1, false, "8", 8}, Step{"Down", "7", -1, false, "6", 6},
                                           Step{"StopsAtTheTop", "10", 1, false, "10", 10},
                                           Step{"TypedAboveTheRangeCountsFromTheTop", "12", 1, false, "10", 10},
                                           Step{"RefusedLeavesEverything", "7", 1, true, "7", 7},
                                           Step{"EmptyEditStepsFromThePosition", "", 1, false, "6", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpinButton, ArrowKeysStepAndTheSpinFollowsItsEditsEnabledState)
{
    QLineEdit edit;
    CSpinButton spin(edit);
    spin.SetRange(0, 100);
    edit.setText(QStringLiteral("50"));
    QTest::keyClick(&edit, Qt::Key_Up);
    QTest::keyClick(&edit, Qt::Key_Up);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), QStringLiteral("51"));
    edit.setEnabled(false);
    EXPECT_FALSE(spin.isEnabled());
    edit.setEnabled(true);
    EXPECT_TRUE(spin.isEnabled());
}

TEST(SpinButton, AnOwnerShownPositionLeavesTheEditAlone)
{
    QLineEdit edit;
    CSpinButton spin(edit);
    spin.SetRange(0, 1000);
    spin.SetSetsBuddy(false);
    spin.SetPos(250);
    // The text 2.50 is not read back as a position: the step counts from 250 to 251.
    edit.setText(QStringLiteral("2.50"));
    spin.Step(1);
    EXPECT_EQ(spin.GetPos(), 251);
    EXPECT_EQ(edit.text(), QStringLiteral("2.50"));
}

} // namespace
