/*
 * Checks the main frame's toolbars and commands: which items the bars carry, how they are shown,
 * hidden, moved and sized, and what a later start restores. A restart is played by letting one
 * frame go out of scope and making another, with the profile settings carrying the state between
 * them. Because those settings outlive a frame, SetUp resets them before each toolbar test. Other
 * tests use a FormFixture with its own document and frame to check text editing and the undo
 * shortcuts, and the last checks Qt's translated button texts.
 */
#include "app/corvane_doc.h"
#include "app/document_undo_records.h"
#include "image/zoom_toolbar.h"
#include "objects/draw_rect.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/qt_translations.h"
#include "platform/standard_ids.h"
#include "res/toolbars.h"
#include "table/table_zoom_toolbar.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/view/main_frame_fixture.h"
#include "view/local_combo_box.h"
#include "view/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The bar's items as command ids: 0 for a separator, -1 for a box.
std::vector<int> BarItems(const QToolBar& bar)
{
    std::vector<int> items;
    // Actions come in the bar's own order, so comparing the result checks the order as well as the
    // contents. The separator test comes first because a separator without data would otherwise
    // count as a box.
    for (const QAction* action : bar.actions()) {
        if (action->isSeparator())
            items.push_back(0);
        else if (action->data().isValid())
            items.push_back(static_cast<int>(action->data().toUInt()));
        else
            items.push_back(-1);
    }
    return items;
}

class MainFrameToolBars : public MainFrameTest {
protected:
    // Cleared sections make a frame start with its default layout whichever test ran before.
    // ShowAtFirst starts at 0, so a 1 read later must have been written during the test.
    void SetUp() override
    {
        ClearSettingsSection(QStringLiteral("BarState"));
        ClearSettingsSection(QStringLiteral("Toolbar"));
        WriteProfileInt(QStringLiteral("Tutorial"), QStringLiteral("ShowAtFirst"), 0);
    }
    // Hides the base class's MakeFrame, so tests here get this one size and cannot pass another
    // without naming the base.
    std::unique_ptr<CMainFrame> MakeFrame() { return MainFrameTest::MakeFrame({1200, 800}); }
};

TEST_F(MainFrameToolBars, EachBarCarriesItsButtonsInOrderAndTheZoomBarsTheirBoxes)
{
    auto frame = MakeFrame();
    // The expected ids are written as numbers, so a renumbered command constant shows up here as
    // well as a moved button.
    EXPECT_EQ(BarItems(*frame->GetToolBar(res::IDR_MAIN_BAR)),
              (std::vector<int>{57600, 57601, 57603, 0, 32800, 32956, 32895, 57607, 0, 32989, 32980, 0, 32771, 32773, 32772}));
    EXPECT_EQ(BarItems(*frame->GetToolBar(res::IDR_IMAGE_BAR)),
              (std::vector<int>{32781, 0, 32984, 32985, 0, -1, 0, 118, 119, 32860, 32968, 0, 32787, 32917, 32918, 32919}));
    EXPECT_EQ(BarItems(*frame->GetToolBar(res::IDR_DATA_BAR)), (std::vector<int>{32777, 32981, 32986, 0, 32776, 32778, 0, -1}));
    // The typed accessor and the lookup by id must give the same bar, not two copies.
    EXPECT_EQ(&frame->GetDataBar(), frame->GetToolBar(res::IDR_DATA_BAR));
    EXPECT_EQ(BarItems(*frame->GetToolBar(res::IDR_PDF_BAR)), std::vector<int>{33094});
    EXPECT_EQ(frame->GetToolBar(res::IDR_FONT_BAR)->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    EXPECT_EQ(frame->GetImageBar().GetComboBox().count(), 7);
    EXPECT_EQ(frame->GetImageBar().GetComboBox().itemText(0), QStringLiteral("200%"));
    // Every button has a picture and a name for its tip.
    for (const QAction* action : frame->GetToolBar(res::IDR_OBJECT_BAR)->actions()) {
        // Separators have no picture or text to check.
        if (action->isSeparator()) continue;
        EXPECT_FALSE(action->icon().isNull()) << action->data().toUInt();
        EXPECT_FALSE(action->text().isEmpty()) << action->data().toUInt();
    }
    // The text keeps its & mnemonic marker, since the action also serves the menu.
    EXPECT_EQ(frame->CommandAction(33064).text(), QString::fromUtf8(u8"ガイドのロック(&L)"));
}

TEST_F(MainFrameToolBars, TheFontColourMenuLeavesTheEditorOpen)
{
    FormFixture form;
    auto& frame = static_cast<CMainFrame&>(form.view().GetParentFrame());
    frame.resize(1200, 800);
    frame.show();
    // The document takes over the object; the pointer it returns stays usable for the calls below.
    auto* text = static_cast<CDrawRect*>(form.doc.AddObject(std::make_unique<CDrawRect>(CRect(10, 10, 100, 40), &form.doc)));
    form.view().Select(text, false);
    form.view().StartTextEdit(text);
    ASSERT_TRUE(form.view().IsEditingText());

    bool editingWhileShown = false;
    // The menu runs its own loop; the first event there closes it, as Escape would.
    QTimer::singleShot(0, [&] {
        // Runs inside the menu's loop. If no popup is open, the ASSERT leaves the lambda,
        // editingWhileShown stays false and the check after the command fails too.
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        editingWhileShown = form.view().IsEditingText();
        popup->close();
    });
    // Blocks until the popup is closed, so the timer has to be set before this call, and the
    // locals it captures by reference are still alive when it fires.
    frame.OnCommand(59399);
    EXPECT_TRUE(editingWhileShown);
    EXPECT_TRUE(form.view().IsEditingText());
    form.view().EndTextEdit();
}

TEST_F(MainFrameToolBars, ABarClosedByOtherMeansIsShownByItsNextToggle)
{
    auto frame = MakeFrame();
    QToolBar& objectBar = *frame->GetToolBar(res::IDR_OBJECT_BAR);
    EXPECT_TRUE(IsChecked(*frame, res::ID_VIEW_OBJECT_BAR));
    // Hidden directly, without the command. The check mark and the next toggle must therefore go
    // by the bar's real visibility; a separately kept flag would still say shown, and the toggle
    // would hide the bar again.
    objectBar.hide();
    EXPECT_FALSE(IsChecked(*frame, res::ID_VIEW_OBJECT_BAR));
    EXPECT_TRUE(frame->OnCommand(res::ID_VIEW_OBJECT_BAR));
    EXPECT_TRUE(objectBar.isVisible());
    EXPECT_TRUE(frame->OnCommand(res::ID_VIEW_OBJECT_BAR));
    EXPECT_FALSE(objectBar.isVisible());
}

TEST_F(MainFrameToolBars, AMovedHiddenBarComesBackSoAtTheNextStartAndTheResetPutsItBack)
{
    {
        auto frame = MakeFrame();
        // Adding a bar the frame already has moves it to the new area. The PDF bar is moved and
        // the align bar hidden, so both kinds of state are carried over.
        frame->addToolBar(Qt::BottomToolBarArea, frame->GetToolBar(res::IDR_PDF_BAR));
        frame->OnCommand(res::ID_VIEW_ALIGN_BAR);
        ModalResponder modal;
        // Queued before close(), so that a question asked while closing finds its answer.
        modal.AnswerMessageBox(IDYES);
        frame->close();
    }
    auto frame = MakeFrame();
    QToolBar& pdfBar = *frame->GetToolBar(res::IDR_PDF_BAR);
    QToolBar& alignBar = *frame->GetToolBar(res::IDR_ALIGN_BAR);
    EXPECT_EQ(frame->toolBarArea(&pdfBar), Qt::BottomToolBarArea);
    // isHidden() reports the bar's own state, whether or not its window is on screen.
    EXPECT_TRUE(alignBar.isHidden());
    EXPECT_FALSE(IsChecked(*frame, res::ID_VIEW_ALIGN_BAR));

    // This command undoes both changes at once: the PDF bar returns to the top and the align bar
    // is shown again.
    frame->OnCommand(33103);
    EXPECT_EQ(frame->toolBarArea(&pdfBar), Qt::TopToolBarArea);
    EXPECT_FALSE(alignBar.isHidden());
    EXPECT_TRUE(IsChecked(*frame, res::ID_VIEW_ALIGN_BAR));
}

TEST_F(MainFrameToolBars, TheIconSizeFollowsItsFlagAndIsKeptForTheNextStart)
{
    // Starts from the small icons: flag 0 gives 16 pixels and flag 1 gives 24.
    WriteProfileInt(QStringLiteral("Toolbar"), QStringLiteral("InitSize"), 0);
    {
        auto frame = MakeFrame();
        EXPECT_EQ(frame->GetToolBar(res::IDR_MAIN_BAR)->iconSize(), QSize(16, 16));
        EXPECT_FALSE(IsChecked(*frame, 33097));
        frame->OnCommand(33097);
        EXPECT_TRUE(IsChecked(*frame, 33097));
        // The size is read from another bar than before, showing that the command reaches more
        // than the main bar.
        EXPECT_EQ(frame->GetToolBar(res::IDR_FONT_BAR)->iconSize(), QSize(24, 24));
        frame->OnCommand(33105);
    }
    // The last argument is the default for a missing entry. With 0 there, a result of 1 proves
    // that the value was written.
    EXPECT_EQ(GetProfileInt(QStringLiteral("Toolbar"), QStringLiteral("InitSize"), 0), 1);
    EXPECT_EQ(GetProfileInt(QStringLiteral("Tutorial"), QStringLiteral("ShowAtFirst"), 0), 1);
}

TEST_F(MainFrameToolBars, AMenuShortcutCarriesItsCommandOutOnlyWhileItIsEnabled)
{
    FormFixture form;
    auto& frame = static_cast<CMainFrame&>(form.view().GetParentFrame());
    frame.show();
    // Qt matches shortcuts only for the active window, and the key events go to the view, so the
    // frame is activated and the view focused before any key is sent.
    QApplication::setActiveWindow(&frame);
    form.view().setFocus();

    // The undo history is built by hand: the object is added, a step records its creation, and the
    // step is pushed as a group for this document. Undoing it must then remove the object.
    CDrawObj* created = form.doc.AddObject(std::make_unique<CDrawRect>(CRect(10, 10, 60, 30), &form.doc));
    ASSERT_TRUE(form.doc.AddUndoStep(DocUndoAction::ObjectsCreated,
                                     std::make_unique<ObjectListUndoPayload>(std::vector<CDrawObj*>{created})));
    form.doc.PushUndoGroup({&form.doc});
    ASSERT_EQ(form.doc.GetObjects().size(), 1u);

    QTest::keySequence(&form.view(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_TRUE(form.doc.GetObjects().empty());
    // Nothing is left to undo: the key does nothing, and the redo step stays.
    QTest::keySequence(&form.view(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QTest::keySequence(&form.view(), QKeySequence(QStringLiteral("Shift+Ctrl+Z")));
    // The object is back, so the idle second Ctrl+Z neither used up nor cleared the redo step.
    EXPECT_EQ(form.doc.GetObjects().size(), 1u);
}

TEST(QtTranslations, StandardButtonsReadInJapanese)
{
    // Loaded before the box is built, because the box looks up its button texts when it creates
    // the buttons.
    ASSERT_TRUE(LoadQtTranslations());
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(u8"キャンセル"));
}

} // namespace
