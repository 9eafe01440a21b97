/*
 * Exercises the view's formatting commands on selected objects: font styles, size steps, automatic
 * size and palette colours. Most tests go through Run, which asks for the command's state and
 * executes it only if enabled; the colour tests execute directly. Results are read from the
 * objects' own fields, and for underline and size also from the toolbar, which has to follow the
 * command.
 */
#include "app/corvane_doc.h"
#include "dialogs/draw_book_prop_sheet.h"
#include "dialogs/draw_obj_prop_sheets.h"
#include "objects/draw_rect.h"
#include "objects/shape_object.h"
#include "platform/cmd_ui.h"
#include "res/command_ids.h"
#include "tests/support/form_fixture.h"
#include "tests/support/qstring_printer.h"
#include "view/font_toolbar.h"
#include "view/main_frame.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

class FormatCommands : public ::testing::Test {
protected:
    FormatCommands() { ClearEnvironSettings(); }

    CFontSizeCombo& SizeBox()
    {
        // The cast is unchecked and relies on the fixture's frame being a CMainFrame.
        return static_cast<CMainFrame&>(form.view().GetParentFrame()).GetFontBar().GetSizeCombo();
    }

    CDrawObj& Text()
    {
        CDrawObj* text = form.doc.AddObject(std::make_unique<CDrawRect>(CRect(10, 10, 200, 60), &form.doc));
        // Adds to the selection, so calling this twice leaves both texts selected.
        form.view().Select(text, true);
        return *text;
    }
    // Runs the update handler as the frame does before a dispatch, then the command.
    bool Run(unsigned id)
    {
        CCmdUI ui(id, &action);
        form.view().OnCmdMsg(id, CmdAction::Update, &ui);
        if (ui.IsEnabled()) form.view().OnCmdMsg(id, CmdAction::Execute, nullptr);
        // Reports the state found before the command ran, which may differ from the state after
        // it.
        return ui.IsEnabled();
    }

    FormFixture form;
    // A member, so that a test can read the check mark left by the latest update.
    QAction action;
};

// With mixed weights the first run makes both texts bold instead of flipping each one; only when
// they agree does the next run turn both back to 400. These changes mark the document modified but
// record no undo group.
TEST_F(FormatCommands, StylesFollowTheSelectionThenFlip)
{
    CDrawObj& bold = Text();
    CDrawObj& normal = Text();
    bold.m_logFont.lfWeight = 700;
    Run(ID_FONT_BOLD);
    EXPECT_EQ(bold.m_logFont.lfWeight, 700);
    EXPECT_EQ(normal.m_logFont.lfWeight, 700);
    EXPECT_TRUE(form.doc.IsModified());
    Run(ID_FONT_BOLD);
    EXPECT_EQ(bold.m_logFont.lfWeight, 400);
    EXPECT_EQ(normal.m_logFont.lfWeight, 400);

    Run(ID_FONT_ITALIC);
    EXPECT_TRUE(bold.m_logFont.lfItalic && normal.m_logFont.lfItalic);
    EXPECT_TRUE(form.doc.GetUndoGroups().empty());
}

TEST_F(FormatCommands, UnderlineReachesEveryKindButChecksByTheTexts)
{
    CDrawObj& text = Text();
    CDrawObj* shape = form.doc.AddObject(std::make_unique<CBDrawRect>(CRect(0, 0, 50, 50), &form.doc));
    form.view().Select(shape, true);
    // Only the shape is underlined beforehand. Had it counted towards the state, the command could
    // have switched underlining off; it is switched on for both, because the text decides.
    shape->m_logFont.lfUnderline = 1;
    EXPECT_TRUE(Run(ID_FONT_UNDERLINE));
    EXPECT_TRUE(text.m_logFont.lfUnderline && shape->m_logFont.lfUnderline);
    CCmdUI ui(ID_FONT_UNDERLINE, &action);
    form.view().OnCmdMsg(ID_FONT_UNDERLINE, CmdAction::Update, &ui);
    EXPECT_TRUE(action.isChecked());

    form.view().Select(shape, false);
    EXPECT_FALSE(Run(ID_FONT_UNDERLINE)) << "no text selected";
}

TEST_F(FormatCommands, UnderlineButtonShowsTheNewStateBeforeTheNextUpdate)
{
    Text();
    // This is the toolbar's own action, while Run updates the fixture's separate one. Its check
    // mark therefore has to be set by executing the command.
    QAction& button = static_cast<CMainFrame&>(form.view().GetParentFrame()).CommandAction(ID_FONT_UNDERLINE);
    Run(ID_FONT_UNDERLINE);
    EXPECT_TRUE(button.isChecked());
    Run(ID_FONT_UNDERLINE);
    EXPECT_FALSE(button.isChecked());
}

TEST_F(FormatCommands, SizeStepsStayWithinOneTo999)
{
    CDrawObj& text = Text();
    // A single selected text with automatic size disables the step commands, as the end of this
    // test checks.
    text.m_bAutoSize = false;
    // At a limit the command stays enabled and leaves the size alone: 999 up gives 999, and 1 down
    // gives 1.
    const struct {
        unsigned command;
        LONG before;
        LONG after;
    } cases[] = {{ID_FONT_SIZE_UP, 20, 21}, {ID_FONT_SIZE_UP, 999, 999}, {ID_FONT_SIZE_DOWN, 1, 1}, {ID_FONT_SIZE_DOWN, 2, 1}};
    for (const auto& c : cases) {
        text.m_logFont.lfHeight = c.before;
        EXPECT_TRUE(Run(c.command));
        EXPECT_EQ(text.m_logFont.lfHeight, c.after) << c.before;
        EXPECT_EQ(SizeBox().GetCurText(), QString::number(c.after)) << "the font toolbar follows the one selected text";
    }
    text.m_bAutoSize = true;
    EXPECT_FALSE(Run(ID_FONT_SIZE_UP)) << "one selected text with automatic size";
}

TEST_F(FormatCommands, AutomaticSizeFlipsAndIsOffForATextWithoutLines)
{
    CDrawObj& first = Text();
    CDrawObj& second = Text();
    first.m_bAutoSize = second.m_bAutoSize = true;
    first.m_nLineSpacing = 5;
    EXPECT_TRUE(Run(ID_FONT_AUTO_SIZE));
    EXPECT_FALSE(first.m_bAutoSize || second.m_bAutoSize);
    // Switching automatic size off also resets the line spacing, here from 5.
    EXPECT_EQ(first.m_nLineSpacing, 0);
    // One such text among the two selected is enough to disable the command.
    second.m_nMaxLines = 0;
    EXPECT_FALSE(Run(ID_FONT_AUTO_SIZE));
    EXPECT_FALSE(action.isChecked());
}

TEST_F(FormatCommands, PaletteColoursGoToEverySelectedObject)
{
    CDrawObj& text = Text();
    // The offset from the first colour command picks the palette entry: 9 gives full red, 1 gives
    // dark red.
    form.view().OnCmdMsg(ID_COLOR_FIRST + 9, CmdAction::Execute, nullptr);
    EXPECT_EQ(text.m_crText, RGB(255, 0, 0));
    form.view().OnCmdMsg(ID_COLOR_FIRST + 1, CmdAction::Execute, nullptr);
    EXPECT_EQ(text.m_crText, RGB(128, 0, 0));
}

TEST_F(FormatCommands, AnOpenSheetTakesTheColourInPlaceOfTheSelection)
{
    CDrawObj& inSheet = Text();
    CDrawObj& onlySelected = Text();
    {
        CDrawTextPropSheet sheet(&form.doc, nullptr);
        sheet.SetSelection({&inSheet});
        form.view().m_pTextSheet = &sheet;
        form.view().OnCmdMsg(ID_COLOR_FIRST + 9, CmdAction::Execute, nullptr);
        // The view holds a plain pointer to a sheet on the stack, so it must be reset before the
        // block ends and the sheet is destroyed.
        form.view().m_pTextSheet = nullptr;
    }
    // Both texts are selected, but the sheet was given only the other one, so this colour stays at
    // its initial 0.
    EXPECT_EQ(onlySelected.m_crText, 0u);
    {
        // The table object's sheet comes first and ends the command.
        CDrawBookPropSheet book(0, nullptr);
        CDrawTextPropSheet sheet(&form.doc, nullptr);
        form.view().m_pBookSheet = &book;
        form.view().m_pTextSheet = &sheet;
        form.view().OnCmdMsg(ID_COLOR_FIRST + 9, CmdAction::Execute, nullptr);
        form.view().m_pBookSheet = nullptr;
        form.view().m_pTextSheet = nullptr;
    }
    EXPECT_EQ(onlySelected.m_crText, 0u);
    // With both sheets gone the same command reaches the selection, which shows that the open
    // sheets held it back before.
    form.view().OnCmdMsg(ID_COLOR_FIRST + 9, CmdAction::Execute, nullptr);
    EXPECT_EQ(onlySelected.m_crText, RGB(255, 0, 0));
}

} // namespace
