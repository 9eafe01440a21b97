/*
 * Checks the dialog for attribute defaults as the main window opens it, and how commands are
 * routed while it is open. The checks on the open dialog run inside the responder's callback,
 * during OnCommand(ID_ATTR_DEFAULTS); the stored defaults and the text object are looked at after
 * it returns. The fixture supplies a started application whose document holds an image and one
 * selected text, so a command that goes past the dialog would show on that text.
 */
#include "tests/app/app_fixture.h"

#include "app/corvane_doc.h"
#include "dialogs/attr_default_dlg.h"
#include "objects/draw_rect.h"
#include "objects/face_name.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "res/command_ids.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "view/corvane_view.h"
#include "view/font_toolbar.h"
#include "view/main_frame.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>

namespace {

class AttrDefaultRoute : public AppFixture {
protected:
    // The base SetUp must come first: it clears the settings and copies the width maps that
    // StartApp needs.
    void SetUp() override
    {
        AppFixture::SetUp();
        app = StartApp();
        CCorvaneDoc& doc = *app->GetDocument();
        doc.SetImage(BlankImage({400, 400}));
        text = doc.AddObject(std::make_unique<CDrawRect>(CRect(10, 10, 200, 60), &doc));
        doc.GetFormView()->Select(text, true);
    }
    CMainFrame& Frame() { return *app->GetMainFrame(); }

    std::unique_ptr<CCorvaneApp> app;
    // Owned by the document, which takes the object over in SetUp; valid only as long as app is.
    CDrawObj* text = nullptr;
};

// While the dialog is open the font toolbar's face and size and the colour menu choose for it,
// not for the selected text, and every other command waits; afterwards they reach the text again.
TEST_F(AttrDefaultRoute, TheFontToolbarAndTheColourMenuChooseForTheOpenDialog)
{
    // A copy, since the object itself is what a misrouted command would change.
    const LOGFONT before = text->m_logFont;
    const QString mincho = QString::fromUtf8(u8"ＭＳ 明朝");
    CFontToolBar& bar = Frame().GetFontBar();
    ModalResponder responder;
    responder.AnswerDialog([&](QDialog& dialog) {
        EXPECT_EQ(OpenAttrDefaultDlg(), &dialog);
        EXPECT_TRUE(Frame().OnCommand(ID_COLOR_FIRST + 9));
        EXPECT_FALSE(Frame().OnCommand(ID_FONT_BOLD)) << "the rest of the window waits for the dialog";
        bar.GetFaceCombo().SelectString(mincho);
        // Selecting in the combo only sets what it shows; the Apply calls pass the choice on, here
        // to the open dialog.
        bar.ApplyFace();
        bar.GetSizeCombo().setEditText(QStringLiteral("36"));
        bar.ApplySize();
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("face"))->currentText(), mincho);
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("size"))->currentText(), QStringLiteral("36"));
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(Frame().OnCommand(ID_ATTR_DEFAULTS));
    EXPECT_EQ(OpenAttrDefaultDlg(), nullptr);

    const AttrDefaults stored = ReadAttrDefaults();
    EXPECT_EQ(stored.color, RGB(255, 0, 0));
    EXPECT_EQ(stored.fontName, mincho);
    EXPECT_EQ(stored.fontSize, 36);
    // The same colour command that gave the defaults red has left the text at its initial 0.
    EXPECT_EQ(text->m_crText, 0u);
    EXPECT_EQ(FaceName(text->m_logFont), FaceName(before));
    EXPECT_EQ(text->m_logFont.lfHeight, before.lfHeight);

    // Repeats the two commands after closing: the colour now reaches the text, and bold, refused
    // before, is accepted.
    EXPECT_TRUE(Frame().OnCommand(ID_COLOR_FIRST + 9));
    EXPECT_EQ(text->m_crText, RGB(255, 0, 0));
    EXPECT_TRUE(Frame().OnCommand(ID_FONT_BOLD));
}

// An unchanged OK used to store the line count of 1 it shows for an absent entry, so new texts
// kept to one line instead of 999.
TEST_F(AttrDefaultRoute, OkStoresOnlyWhatTheUserChanged)
{
    struct Case {
        const char* typedLineCount;  // null: left as shown
        int newTextLines;
    };
    for (const Case& c : {Case{nullptr, 999}, Case{"3", 3}}) {
        // Removes what an earlier pass stored, so that each one starts with the entry absent.
        ClearEnvironSettings();
        ModalResponder responder;
        responder.AnswerDialog([&](QDialog& dialog) {
            if (c.typedLineCount) {
                auto* line = dialog.findChild<QLineEdit*>(QStringLiteral("lineCount"));
                // The field already shows 1, so without the selection typing 3 would add to it
                // instead of replacing it.
                line->selectAll();
                QTest::keyClicks(line, QLatin1String(c.typedLineCount));
            }
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return dialog.result();
        });
        ASSERT_TRUE(Frame().OnCommand(ID_ATTR_DEFAULTS));
        // The fallback of -1 shows that the entry is still absent after an unchanged OK.
        EXPECT_EQ(GetProfileInt(QStringLiteral("Environ"), QStringLiteral("Line"), -1), c.typedLineCount ? 3 : -1);
        // A new text picks up the stored line count when it is made: 999 without an entry, 3 after
        // typing 3.
        EXPECT_EQ(CDrawRect(CRect(0, 0, 10, 10), app->GetDocument()).m_nMaxLines, c.newTextLines);
    }
}

// With nothing selected the colour button still opens the menu for the dialog.
TEST_F(AttrDefaultRoute, TheColourButtonServesTheDialogWithoutASelection)
{
    // Drops the selection made in SetUp; otherwise the button would be enabled because of the
    // text.
    app->GetDocument()->GetFormView()->m_selection.clear();
    CCmdUI closed(ID_FONT_COLOR_BUTTON);
    Frame().UpdateCommandUI(closed);
    EXPECT_FALSE(closed.IsEnabled());
    ModalResponder responder;
    responder.AnswerDialog([&](QDialog&) {
        CCmdUI open(ID_FONT_COLOR_BUTTON);
        Frame().UpdateCommandUI(open);
        EXPECT_TRUE(open.IsEnabled());
        return int(IDCANCEL);
    });
    ASSERT_TRUE(Frame().OnCommand(ID_ATTR_DEFAULTS));
}

} // namespace
