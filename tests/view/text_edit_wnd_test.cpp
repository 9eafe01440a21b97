#include "view/text_edit_wnd.h"

#include "platform/font_resolver.h"
#include "platform/message_box.h"
#include "tests/support/canvas.h"
#include "tests/support/modal_responder.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A fixed-pitch face: full-width characters are exactly the font height wide, half-width ones
// half of it, so that line breaks fall at known places.
LOGFONT Gothic10()
{
    LOGFONT font;
    font.lfHeight = 10;
    font.lfWeight = 400;
    font.lfCharSet = 128;
    SetFaceName(font, QStringLiteral("IPAGothic"));
    return font;
}

class TextEditWnd : public ::testing::Test {
protected:
    TextEditWnd()
    {
        editor.m_lf = Gothic10();
        editor.resize(30, 100);
        editor.m_bReady = true;
    }

    std::vector<QString> LaidOut(int lineCount, int width, const QString& text)
    {
        editor.m_nLineCount = lineCount;
        editor.resize(width, 100);
        editor.SetText(text);
        return editor.m_lines;
    }

    void Type(const QString& text)
    {
        for (const QChar c : text) QTest::keyClick(&editor, c.toLatin1());
    }

    void Caret(int index)
    {
        editor.m_nAnchor = editor.m_nCaret = index;
        editor.UpdateCaret(false);
    }

    CTextEditWnd editor{nullptr};
};

using Lines = std::vector<QString>;

TEST_F(TextEditWnd, LaysTheTextOutByTheObjectsRules)
{
    // Breaking by width ignores the text's own line breaks.
    EXPECT_EQ(LaidOut(0, 200, QStringLiteral("ab\r\ncd")), Lines{QStringLiteral("abcd")});
    // A full line whose next character is "、" gives its last character to the next line.
    EXPECT_EQ(LaidOut(0, 30, QStringLiteral("あいう、え")), (Lines{QStringLiteral("あい"), QStringLiteral("う、え")}));
    // With a line count the later line breaks join the last line.
    EXPECT_EQ(LaidOut(2, 200, QStringLiteral("a\r\nb\r\nc")), (Lines{QStringLiteral("a"), QStringLiteral("bc")}));
    EXPECT_EQ(LaidOut(3, 200, QStringLiteral("a\r\n")), (Lines{QStringLiteral("a"), QString()}));
    EXPECT_TRUE(LaidOut(0, 200, QString()).empty());
}

TEST_F(TextEditWnd, TextsOverTheLimitAreRefusedWithTheMessage)
{
    ModalResponder responder;
    responder.AnswerMessageBox(IDOK);
    responder.AnswerMessageBox(IDOK);
    editor.SetText(QStringLiteral("keep"));
    EXPECT_FALSE(editor.SetText(QString(2001, u'x')));
    EXPECT_EQ(editor.GetText(), QStringLiteral("keep"));
    ASSERT_EQ(responder.MessageBoxes().size(), 1u);
    EXPECT_EQ(responder.MessageBoxes()[0].text, QStringLiteral("文字数は2000を超過することができません。"));
    EXPECT_TRUE(editor.SetText(QString(2000, u'x')));

    // Typing into a full text leaves it and puts the caret at the former selection's start.
    Caret(5);
    QTest::keyClick(&editor, 'y');
    EXPECT_EQ(editor.GetText().size(), 2000);
    EXPECT_EQ(editor.m_nCaret, 5);
    EXPECT_EQ(responder.MessageBoxes().size(), 2u);
}

TEST_F(TextEditWnd, TypingReplacesTheSelectionAndKeepsEveryCharacter)
{
    editor.resize(200, 100);
    editor.SetText(QStringLiteral("old"));
    editor.SelectAllText();
    Type(QStringLiteral("ab"));
    EXPECT_EQ(editor.GetText(), QStringLiteral("ab"));
    EXPECT_EQ(editor.m_nCaret, 2);
    // Characters beyond ASCII are text like any other, not halves of a code page's pairs.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    QApplication::sendEvent(&editor, &accented);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(editor.GetText(), QStringLiteral("abé\r\n"));
    EXPECT_EQ(editor.m_nCaret, 5);

    // Backspace at the very start and the editor's undo change nothing.
    Caret(0);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor.GetText(), QStringLiteral("abé\r\n"));
}

TEST_F(TextEditWnd, SurrogatePairsMoveAndDeleteWhole)
{
    editor.resize(200, 100);
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    editor.SetText(QStringLiteral("a") + clef + QStringLiteral("b"));
    Caret(1);
    QTest::keyClick(&editor, Qt::Key_Right);
    EXPECT_EQ(editor.m_nCaret, 3);
    QTest::keyClick(&editor, Qt::Key_Left);
    EXPECT_EQ(editor.m_nCaret, 1);
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(editor.GetText(), QStringLiteral("ab"));

    editor.SetText(QStringLiteral("a") + clef);
    Caret(3);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.GetText(), QStringLiteral("a"));
    EXPECT_EQ(editor.m_nCaret, 1);
}

TEST_F(TextEditWnd, DeleteJoinsLinesByTheLineMode)
{
    editor.resize(200, 100);
    // Breaking by width: the hidden line break goes with the next visible character.
    editor.m_nLineCount = 0;
    editor.SetText(QStringLiteral("ab\r\ncd"));
    Caret(2);
    editor.DeleteAtCaret();
    EXPECT_EQ(editor.GetText(), QStringLiteral("abd"));

    // With a line count, Delete at a line's start joins it to the line above, caret at the seam.
    editor.m_nLineCount = 3;
    editor.SetText(QStringLiteral("ab\r\ncd"));
    Caret(4);
    editor.DeleteAtCaret();
    EXPECT_EQ(editor.GetText(), QStringLiteral("abcd"));
    EXPECT_EQ(editor.m_nCaret, 2);
}

TEST_F(TextEditWnd, CaretFollowsLinesAndPoints)
{
    editor.resize(200, 100);
    editor.m_nHorzAlign = 0;
    editor.m_nVertAlign = 0;
    editor.m_nLineCount = 2;
    editor.SetText(QStringLiteral("ab\r\ncd"));
    Caret(5);
    EXPECT_EQ(editor.m_nCaretLine, 1);
    EXPECT_EQ(editor.m_nCaretCol, 1);
    EXPECT_EQ(editor.m_ptCaret, CPoint(5, 10));
    QTest::keyClick(&editor, Qt::Key_Up);
    EXPECT_EQ(editor.m_nCaret, 1);
    QTest::keyClick(&editor, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(editor.m_nCaret, 5);
    EXPECT_EQ(editor.m_nAnchor, 1);
    // A click on the left part of a character puts the caret before it.
    editor.SetCaretFromPoint(6, 12);
    EXPECT_EQ(editor.m_nCaret, 5);
    editor.SetCaretFromPoint(8, 12);
    EXPECT_EQ(editor.m_nCaret, 6);

    // At 200 % the caret stands at twice the logical point.
    editor.m_nZoomNum = 2;
    editor.resize(400, 200);
    editor.LayoutText();
    Caret(5);
    EXPECT_EQ(editor.m_ptCaret, CPoint(10, 20));
    EXPECT_EQ(editor.CaretSize(), QSize(2, 20));
}

TEST_F(TextEditWnd, ZeroPitchCountsAsOne)
{
    editor.resize(200, 100);
    editor.m_nLineCount = 3;
    editor.m_nLineSpacing = -10;
    editor.SetText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(editor.Pitch(), 1);
    editor.SetCaretFromPoint(1, 50);
    EXPECT_EQ(editor.m_nCaretLine, 1);
}

TEST_F(TextEditWnd, PastedLineBreaksBecomeCrLf)
{
    editor.resize(200, 100);
    QApplication::clipboard()->setText(QStringLiteral("a\nb\rc\r\nd"));
    editor.OnCommand(CTextEditWnd::Paste);
    EXPECT_EQ(editor.GetText(), QStringLiteral("a\r\nb\r\nc\r\nd"));
    editor.SelectAllText();
    editor.OnCommand(CTextEditWnd::Cut);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\r\nb\r\nc\r\nd"));
    EXPECT_TRUE(editor.IsEmpty());
}

TEST_F(TextEditWnd, CompositionWaitsForItsCommit)
{
    editor.resize(200, 100);
    editor.SetText(QStringLiteral("ab"));
    Caret(1);
    QInputMethodEvent preedit(QStringLiteral("にほん"), {});
    QApplication::sendEvent(&editor, &preedit);
    EXPECT_EQ(editor.GetText(), QStringLiteral("ab"));
    EXPECT_EQ(editor.m_nCaret, 1);
    EXPECT_TRUE(editor.HasComposition());

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("日本"));
    QApplication::sendEvent(&editor, &commit);
    EXPECT_EQ(editor.GetText(), QStringLiteral("a日本b"));
    EXPECT_EQ(editor.m_nCaret, 3);
    EXPECT_FALSE(editor.HasComposition());
    EXPECT_EQ(editor.inputMethodQuery(Qt::ImCursorRectangle).toRect(), QRect(QPoint(editor.m_ptCaret.x, editor.m_ptCaret.y), editor.CaretSize()));

    // A composition left open is committed when asked.
    QInputMethodEvent open(QStringLiteral("か"), {});
    QApplication::sendEvent(&editor, &open);
    editor.CommitComposition();
    EXPECT_EQ(editor.GetText(), QStringLiteral("a日本かb"));
}

TEST_F(TextEditWnd, PaintsTheSelectionInverted)
{
    editor.resize(60, 20);
    editor.m_nHorzAlign = 0;
    editor.m_nVertAlign = 0;
    editor.SetText(QStringLiteral("ab"));
    editor.m_nAnchor = 0;
    editor.m_nCaret = 1;
    const QImage picture = editor.grab().toImage();
    // Inside the first character's cell, where no glyph stroke is, the white turned black.
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(30, 10), QColor(Qt::white));
}

} // namespace

namespace {

TEST_F(TextEditWnd, VerticalColumnsRunFromTheRight)
{
    editor.resize(100, 200);
    editor.m_bVertical = true;
    editor.m_nLineCount = 2;
    editor.SetText(QStringLiteral("ab\r\ncd"));
    // Two 10-pixel columns centred in the 100-pixel width: the block's right edge is at 60.
    Caret(4);
    EXPECT_EQ(editor.m_ptCaret, CPoint(40, 95));
    EXPECT_EQ(editor.CaretSize(), QSize(10, 2));
    // Right goes back to the first column, Down along the column.
    QTest::keyClick(&editor, Qt::Key_Right);
    EXPECT_EQ(editor.m_nCaretLine, 0);
    QTest::keyClick(&editor, Qt::Key_Down);
    EXPECT_EQ(editor.m_nCaret, 1);
    QTest::keyClick(&editor, Qt::Key_Left);
    EXPECT_EQ(editor.m_nCaretLine, 1);
}

} // namespace

namespace {

// What the editor shows inside its frame from x on.
QImage InsideFrom(CTextEditWnd& editor, int x)
{
    return editor.grab().toImage().copy(editor.rect().adjusted(1, 1, -1, -1) & QRect(x, 0, editor.width(), editor.height()));
}

// The composition is drawn as the text it becomes: its characters as high and as wide as the
// committed ones, underlined, at the caret; the input method is told that font and place.
TEST_F(TextEditWnd, CompositionIsDrawnInTheFontOfTheTextAtTheCaret)
{
    // At 3/4 the fitted height 53 is 39.75 pixels: drawn as 40.
    editor.m_nZoomNum = 3;
    editor.m_nZoomDen = 4;
    editor.m_bAutoSize = true;
    editor.m_nLineCount = 1;
    editor.m_nHorzAlign = 0;
    editor.m_nVertAlign = 0;
    editor.resize(200, 41);
    const QString word = QStringLiteral("にほ");
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "into an empty text" : "after committed text");
        editor.m_lf = Gothic10();
        editor.SetText(empty ? QString() : word);
        Caret(static_cast<int>(editor.GetText().size()));
        const int start = editor.m_ptCaret.x;
        const int from = std::max(start, 1);
        QInputMethodEvent preedit(word, {});
        QApplication::sendEvent(&editor, &preedit);
        const QImage composing = InsideFrom(editor, from);
        const QFont composingFont = editor.inputMethodQuery(Qt::ImFont).value<QFont>();
        const QRect composingCursor = editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();

        QInputMethodEvent commit;
        commit.setCommitString(word);
        QApplication::sendEvent(&editor, &commit);
        ASSERT_EQ(editor.m_lf.lfHeight, 53);
        const QImage committed = InsideFrom(editor, from);
        const QRect glyphs = InkBounds(committed);
        const QRect drawn = InkBounds(composing);
        EXPECT_EQ(drawn.top(), glyphs.top());
        EXPECT_GT(drawn.bottom(), glyphs.bottom());
        // The underline runs along the characters' advances (its antialiased end may touch one more pixel).
        EXPECT_NEAR(InkCount(composing, 0, drawn.bottom(), composing.width(), drawn.bottom() + 1), editor.m_ptCaret.x - from, 1);
        EXPECT_EQ(composingFont, ResolveDeviceFont(editor.m_lf, 3.0 / 4, &editor)->Font());
        EXPECT_EQ(composingCursor, QRect(start, 0, 2, 40));
    }
}

// The composition replaces the selection and is aligned with the rest of its line, as the text
// it becomes: only its underline tells the two pictures apart.
TEST_F(TextEditWnd, CompositionStandsWhereItsTextWillStand)
{
    editor.resize(120, 30);
    editor.SetText(QStringLiteral("old text"));
    const struct {
        const char* name;
        int anchor;
        int caret;
    } cases[] = {{"over the whole text, selected", 0, 8}, {"over a selected word", 4, 8}, {"in the middle", 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.SetText(QStringLiteral("old text"));
        editor.m_nAnchor = c.anchor;
        editor.m_nCaret = c.caret;
        editor.UpdateCaret(false);
        QInputMethodEvent preedit(QStringLiteral("にほ"), {});
        QApplication::sendEvent(&editor, &preedit);
        const QImage composing = InsideFrom(editor, 0);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("にほ"));
        QApplication::sendEvent(&editor, &commit);
        const QImage committed = InsideFrom(editor, 0);
        ASSERT_EQ(composing.size(), committed.size());
        int differing = 0;
        int lowest = -1;
        for (int y = 0; y < composing.height(); ++y)
            for (int x = 0; x < composing.width(); ++x)
                if (composing.pixel(x, y) != committed.pixel(x, y)) {
                    ++differing;
                    lowest = std::max(lowest, y);
                }
        const QRect glyphs = InkBounds(committed);
        EXPECT_GT(differing, 0) << "the composition is underlined";
        EXPECT_GT(lowest, glyphs.top()) << "only below the glyphs' top";
        // What differs is one row: the underline beneath the composed characters.
        EXPECT_LE(differing, 2 * 10 + 2);
    }
}

} // namespace
