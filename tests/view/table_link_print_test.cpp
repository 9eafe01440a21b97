/*
 * Stores two settings, builds and destroys a form, then checks that all eight keys were written
 * back, the stored ones unchanged and the others at their defaults.
 */
#include "platform/profile.h"
#include "tests/support/form_fixture.h"

#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("TableLinkPrint");

TEST(TableLinkPrint, TheFormViewGivesBackWhatItReadAndDefaultsWhereNothingWas)
{
    ClearSettingsSection(kSection);
    WriteProfileInt(kSection, QStringLiteral("RowCount"), 12);
    WriteProfileInt(kSection, QStringLiteral("HorGap"), -3);
    { FormFixture form; }
    const std::pair<const char*, int> expected[] = {{"AutoSet", 1}, {"RowCount", 12}, {"XPos", 0}, {"YPos", 0},
                                                    {"Width", 100}, {"Height", 30},   {"VerGap", 0}, {"HorGap", -3}};
    // The fallback -999 is none of the expected values, so an unwritten key fails.
    for (const auto& [name, value] : expected) EXPECT_EQ(GetProfileInt(kSection, QLatin1String(name), -999), value) << name;
    ClearSettingsSection(kSection);
}

} // namespace
