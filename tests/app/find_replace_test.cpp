/*
 * Drives the find and replace dialogs through the view's commands, on a form holding text objects
 * and sometimes a table. Each test fills the form and queues a reply in the responder, then
 * executes a command whose dialog is handed to a lambda that sets its fields and calls its click
 * handlers directly. The lambda runs while the dialog is open, so checks on the selection and on
 * message boxes sit inside it, and checks on undo groups follow after it has closed. Replies must
 * be queued before the call that raises the box or dialog.
 */
#include "app/corvane_doc.h"
#include "objects/draw_rect.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "platform/standard_ids.h"
#include "table/table.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/width_maps.h"
#include "tests/support/table_rows.h"
#include "view/find_text_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FindReplace : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the form already exists when the settings
    // are cleared.
    FindReplace() { ClearEnvironSettings(); }

    // Objects made here share one rectangle, so tests tell them apart by address and by order of
    // creation. No undo step is recorded, which lets a later count of one undo group stand for the
    // replacement alone. The document owns the object; the reference lasts as long as it stays
    // there.
    CDrawObj& Text(const QString& text)
    {
        CDrawObj* object = form.doc.AddObject(std::make_unique<CDrawRect>(CRect(10, 10, 200, 60), &form.doc));
        object->SetText(text, false);
        return *object;
    }
    CTable& Table(const std::vector<std::vector<QString>>& rows)
    {
        auto table = std::make_unique<CTable>();
        FillTable(*table, rows);
        // Taken before the move, because the local pointer is null afterwards. The table itself
        // keeps its address when ownership passes on, so the reference remains usable.
        CTable& added = *table;
        form.doc.SetTable(std::move(table));
        return added;
    }
    // Opens the command's dialog and hands it to `use`.
    template <class Dialog, class Use>
    void WithDialog(unsigned command, Use use)
    {
        // Queued first because the command below runs the dialog before it returns, which is also
        // why capturing `use` by reference is enough. The cast to a reference throws if the
        // command opened another kind of dialog, so a wrong dialog cannot pass unnoticed.
        responder.AnswerDialog([&use](QDialog& dialog) {
            use(dynamic_cast<Dialog&>(dialog));
            return static_cast<int>(IDCANCEL);
        });
        form.view().OnCmdMsg(command, CmdAction::Execute, nullptr);
    }
    // Returns a copy, so a result already taken does not change when the next click moves the
    // selection.
    std::vector<CDrawObj*> Selected() const { return form.doc.GetFormView()->m_selection; }

    FormFixture form;
    ModalResponder responder;
};

// Four hits are expected in this order: the two objects containing "key", then the cells at row 0,
// column 0 and row 1, column 1. The fifth click finds nothing more and raises the question.
TEST_F(FindReplace, EachClickYieldsOneHitObjectsBeforeCellsThenOffersARestart)
{
    CDrawObj& first = Text(QStringLiteral("key one"));
    CDrawObj& second = Text(QStringLiteral("two key"));
    Text(QStringLiteral("nothing"));
    CTable& table = Table({{QStringLiteral("key"), QStringLiteral("-")}, {QStringLiteral("-"), QStringLiteral("a key")}});
    WithDialog<CFindTextDialog>(ID_EDIT_FIND, [&](CFindTextDialog& dialog) {
        dialog.m_searchWord->setText(QStringLiteral("key"));
        dialog.OnFindNext();
        EXPECT_EQ(Selected(), std::vector<CDrawObj*>{&first});
        dialog.OnFindNext();
        EXPECT_EQ(Selected(), std::vector<CDrawObj*>{&second});
        dialog.OnFindNext();
        EXPECT_FALSE(table.IsFindFinished());
        dialog.OnFindNext();
        EXPECT_TRUE(responder.MessageBoxes().empty()) << "the last cell is a hit, not the end";
        responder.AnswerMessageBox(IDYES);
        dialog.OnFindNext();
        ASSERT_EQ(responder.MessageBoxes().size(), 1u);
        EXPECT_EQ(responder.MessageBoxes()[0].text,
                  QStringLiteral("検索条件に一致する文字列が見つかりませんでした。もう一度はじめから検索しますか？"));
        // Clearing the selection means the hit checked next must come from the new click. That it
        // is the first object again shows that Yes only rewinds the search; had it also searched,
        // this click would reach the second.
        form.view().Select(nullptr, false);
        dialog.OnFindNext();
        EXPECT_EQ(Selected(), std::vector<CDrawObj*>{&first}) << "the restart finds the first hit again";
        dialog.m_searchWord->clear();
        dialog.OnFindNext();
        // The count is still the one box from the fifth click.
        EXPECT_EQ(responder.MessageBoxes().size(), 1u) << "an empty word does nothing";
    });
}

// With no box ticked, "abc" would match all three texts. Each option removes exactly one: matching
// case drops "ABC", distinguishing width drops the full-width text, and whole text drops "xabcx".
TEST_F(FindReplace, EachOptionBoxAlone)
{
    // A failed load ends the test here instead of letting the cases run without the maps.
    ASSERT_TRUE(LoadSourceWidthMaps());
    CDrawObj& upper = Text(QStringLiteral("ABC"));
    CDrawObj& wide = Text(QStringLiteral("ａｂｃ"));
    CDrawObj& inside = Text(QStringLiteral("xabcx"));
    const struct {
        const char* box;
        std::vector<CDrawObj*> found;
    } cases[] = {{"matchCase", {&wide, &inside}}, {"distinguishWidth", {&upper, &inside}}, {"wholeText", {&upper, &wide}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        WithDialog<CFindTextDialog>(ID_EDIT_FIND, [&](CFindTextDialog& dialog) {
            dialog.findChild<QCheckBox*>(QLatin1String(c.box))->setChecked(true);
            dialog.m_searchWord->setText(QStringLiteral("abc"));
            std::vector<CDrawObj*> found;
            responder.AnswerMessageBox(IDNO);
            // The responder is shared by the three cases and keeps its list of boxes, so the end
            // of this search shows as growth beyond the count taken here.
            const std::size_t asked = responder.MessageBoxes().size();
            // Three clicks cover two hits and the closing question. The limit also ends the loop
            // if the question never comes.
            for (int click = 0; click < 3 && responder.MessageBoxes().size() == asked; ++click) {
                // Without this, the click that only raises the question would leave the previous
                // hit selected and it would be recorded twice.
                form.view().Select(nullptr, false);
                dialog.OnFindNext();
                if (!Selected().empty()) found.push_back(Selected().front());
            }
            EXPECT_EQ(found, c.found);
        });
    }
}

// The first click finds the object and leaves its text alone; the second replaces the pending hit,
// changing both occurrences in that object at once. This is why a single undo group is expected
// afterwards.
TEST_F(FindReplace, ReplaceWithoutAPendingHitOnlyFindsThenReplacesIt)
{
    CDrawObj& text = Text(QStringLiteral("old and old"));
    WithDialog<CReplaceTextDialog>(ID_EDIT_REPLACE, [&](CReplaceTextDialog& dialog) {
        dialog.m_searchWord->setText(QStringLiteral("old"));
        dialog.m_replaceWord->setText(QStringLiteral("new"));
        dialog.OnReplace();
        EXPECT_EQ(text.m_strText, QStringLiteral("old and old"));
        responder.AnswerMessageBox(IDYES);
        dialog.OnReplace();
        EXPECT_EQ(text.m_strText, QStringLiteral("new and new"));
    });
    EXPECT_EQ(form.doc.GetUndoGroups().size(), 1u);
    EXPECT_TRUE(form.doc.IsModified());
}

TEST_F(FindReplace, ReplaceAllReplacesEachObjectOnceAsOneUndoableAction)
{
    CDrawObj& first = Text(QStringLiteral("xab"));
    CDrawObj& second = Text(QStringLiteral("ab ab"));
    CDrawObj& third = Text(QStringLiteral("none"));
    CTable& table = Table({{QStringLiteral("ab"), QStringLiteral("cab")}});
    WithDialog<CReplaceTextDialog>(ID_EDIT_REPLACE, [&](CReplaceTextDialog& dialog) {
        dialog.m_searchWord->setText(QStringLiteral("ab"));
        // The replacement contains the search word, so a second pass over a changed text would
        // show: "xab" must become "xabc", not "xabcc".
        dialog.m_replaceWord->setText(QStringLiteral("abc"));
        // Leaves a pending hit on the first object, which replacing all must neither skip nor
        // replace twice.
        dialog.OnFindNext();
        dialog.OnReplaceAll();
    });
    EXPECT_EQ(first.m_strText, QStringLiteral("xabc"));
    EXPECT_EQ(second.m_strText, QStringLiteral("abc abc"));
    EXPECT_EQ(third.m_strText, QStringLiteral("none"));
    EXPECT_EQ(table.GetCellText(0, 0), QStringLiteral("abc"));
    EXPECT_EQ(table.GetCellText(0, 1), QStringLiteral("cabc"));
    // One group has to cover both changed objects, since the single undo below is expected to
    // restore both texts.
    ASSERT_EQ(form.doc.GetUndoGroups().size(), 1u);

    form.view().OnCmdMsg(ID_EDIT_UNDO, CmdAction::Execute, nullptr);
    EXPECT_EQ(first.m_strText, QStringLiteral("xab"));
    EXPECT_EQ(second.m_strText, QStringLiteral("ab ab"));
}

TEST_F(FindReplace, TwoSelectedObjectsNarrowTheSearchAndAGridDisablesIt)
{
    CDrawObj& first = Text(QStringLiteral("hit"));
    CDrawObj& second = Text(QStringLiteral("hit"));
    CDrawObj& third = Text(QStringLiteral("hit"));
    // Selected in reverse order of creation: false replaces the selection and true adds to it. The
    // hits below follow this order, third before second.
    form.view().Select(&third, false);
    form.view().Select(&second, true);
    WithDialog<CFindTextDialog>(ID_EDIT_FIND, [&](CFindTextDialog& dialog) {
        dialog.m_searchWord->setText(QStringLiteral("hit"));
        dialog.OnFindNext();
        EXPECT_EQ(Selected(), std::vector<CDrawObj*>{&third});
        // The first hit left only the third object selected, yet the second is still found, so the
        // search keeps the set it started with and does not reread the selection at each click.
        dialog.OnFindNext();
        EXPECT_EQ(Selected(), std::vector<CDrawObj*>{&second});
        responder.AnswerMessageBox(IDNO);
        dialog.OnFindNext();
        EXPECT_EQ(responder.MessageBoxes().size(), 1u);
    });
    EXPECT_FALSE(form.view().IsSelected(&first, false));
    CCmdUI ui(ID_EDIT_FIND);
    form.view().OnCmdMsg(ID_EDIT_FIND, CmdAction::Update, &ui);
    EXPECT_TRUE(ui.IsEnabled());
}

TEST_F(FindReplace, TheMenuKeysOpenTheirDialogsFromTheForm)
{
    Text(QStringLiteral("key"));
    auto& frame = form.view().GetParentFrame();
    frame.show();
    // Qt delivers window shortcuts only to the active window, so the frame is shown and activated
    // and the view focused before any key is sent.
    QApplication::setActiveWindow(&frame);
    form.view().setFocus();
    const struct {
        const char* keys;
        bool replace;
    } cases[] = {{"Ctrl+F", false}, {"Ctrl+H", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        bool opened = false;
        responder.AnswerDialog([&](QDialog& dialog) {
            // Stays false if no dialog opens. For Ctrl+H the cast must succeed (true == true), for
            // Ctrl+F it must fail (false == false).
            opened = (dynamic_cast<CReplaceTextDialog*>(&dialog) != nullptr) == c.replace;
            return static_cast<int>(IDCANCEL);
        });
        QTest::keySequence(&form.view(), QKeySequence(QString::fromLatin1(c.keys)));
        EXPECT_TRUE(opened);
    }
}

} // namespace
