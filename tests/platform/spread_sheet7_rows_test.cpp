#include "platform/sheet_model.h"
#include "platform/spread_sheet7.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// The table grows the model under the sheet; the sheet's next layout read past the row tops it
// had kept for the old count.
TEST(SpreadSheetRows, RowsAddedToTheModelBehindTheSheetAreLaidOut)
{
    CSpreadSheet7 sheet;
    sheet.resize(300, 200);
    sheet.GetModel()->SetMaxRows(0);
    sheet.Refresh();
    sheet.GetModel()->SetMaxRows(500);
    sheet.show();
    sheet.resize(320, 220);
    EXPECT_GT(sheet.verticalScrollBar()->maximum(), 0);
}

} // namespace
