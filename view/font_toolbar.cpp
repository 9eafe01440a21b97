/*
 * Carries what is typed or picked in the two toolbar boxes into the selected text objects, and the
 * selection's font back into the boxes. A commit reaches ApplyFace or ApplySize, which hand the
 * value to the attribute-defaults dialog if it is open and otherwise write it into the texts'
 * m_logFont before ApplyToTexts lays them out. The other way, OnUpdateCmdUI runs the two Sync
 * methods. Sizes pass through ParseFontSize, whose negative results are codes and not sizes;
 * CheckedSize turns them into messages and falls back on the size last given to SetSize.
 */
#include "view/font_toolbar.h"

#include "app/corvane_app.h"
#include "app/corvane_doc.h"
#include "dialogs/attr_default_dlg.h"
#include "objects/draw_obj.h"
#include "objects/face_name.h"
#include "platform/gdi_structs.h"
#include "platform/message_box.h"
#include "platform/numeric_input.h"
#include "res/command_ids.h"
#include "view/corvane_view.h"
#include "view/font_face_item_delegate.h"
#include "view/font_face_list.h"
#include "view/main_frame.h"

#include <QFontMetrics>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kFixedSizes[] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 36, 48, 72};
constexpr int kMinSize = 1;
constexpr int kMaxSize = 999;
constexpr int kFaceComboIndex = 0;
constexpr int kSizeComboIndex = 2;
constexpr int kFaceTextLimit = 32;
// Four characters still let 1000 to 9999 be typed, which CheckedSize refuses; "12.5" fits too and
// counts as 12.
constexpr int kSizeTextLimit = 4;
constexpr unsigned IDS_NOT_A_NUMBER = 61449;
constexpr unsigned IDS_FONT_SIZE_RANGE = 61450;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

QString WithoutAt(const QString& face)
{
    return face.startsWith(QLatin1Char('@')) ? face.mid(1) : face;
}

} // namespace

std::span<const int> FixedFontSizes()
{
    return kFixedSizes;
}

int ParseFontSize(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    const char* begin = bytes.constData();
    const char* const end = begin + bytes.size();
    while (begin != end && IsBlank(*begin)) ++begin;
    if (begin == end) return -1;
    // from_chars accepts no leading plus, so it is skipped here. "+-5" keeps its plus and fails
    // with -2 instead of being read as -5.
    if (*begin == '+' && begin + 1 != end && *(begin + 1) != '-') ++begin;
    double value = 0;
    // Decimal notation only: no hexadecimal, and the infinity and NaN texts are no numbers here.
    const std::from_chars_result read = std::from_chars(begin, end, value, std::chars_format::general);
    if (read.ec != std::errc() || !std::isfinite(value)) return -2;
    if (!std::all_of(read.ptr, end, IsBlank)) return -2;
    // A typed -1 or -2 must not look like the codes for an empty or unreadable text, so negatives
    // become 0, which CheckedSize reports as out of range.
    if (value < 0) return 0;
    // The cap comes before the cast, as converting a double beyond the range of int is undefined.
    // "1e99" becomes 1000, still above kMaxSize and so refused later; 12.7 becomes 12 and 0.5
    // becomes 0.
    return static_cast<int>(std::min(value, static_cast<double>(kMaxSize + 1)));
}

CFontSizeCombo::CFontSizeCombo(CMainFrame& frame, QWidget* parent) : CLocalComboBox(frame, parent)
{
    lineEdit()->setMaxLength(kSizeTextLimit);
    KeepInputMethodOff(*this);
}

void CFontSizeCombo::FillSizes(const QString& face)
{
    // Emptying and refilling an editable box can change its edit text, so the text is saved first
    // and put back at the end.
    const QString text = GetCurText();
    clear();
    if (!face.isEmpty())
        for (int size : FixedFontSizes()) addItem(QString::number(size));
    setEditText(text);
}

void CFontSizeCombo::SetSize(int size)
{
    // Compares parsed sizes, not texts: with "12.5" in the box, SetSize(12) leaves the text as
    // typed. The size is remembered either way, for CheckedSize to fall back on.
    if (size != GetSize()) SelectString(size < 0 ? QString() : QString::number(size));
    m_nRememberedSize = size;
}

CFontToolBar::CFontToolBar(CMainFrame& frame)
    : m_frame(frame), m_pFaceCombo(new CLocalComboBox(frame, this)), m_pSizeCombo(new CFontSizeCombo(frame, this))
{
    const int average = QFontMetrics(font()).averageCharWidth();
    m_pFaceCombo->setMinimumWidth(average * 48);
    m_pFaceCombo->lineEdit()->setMaxLength(kFaceTextLimit);
    FillFontFaceBox(*m_pFaceCombo);
    m_pSizeCombo->setMinimumWidth(average * 10);
    // Connected only after the face box is filled, so filling it cannot run ApplyFace.
    connect(m_pFaceCombo, &CLocalComboBox::TextCommitted, this, &CFontToolBar::ApplyFace);
    connect(m_pSizeCombo, &CLocalComboBox::TextCommitted, this, &CFontToolBar::ApplySize);
    connect(m_pSizeCombo, &CFontSizeCombo::PopupAboutToShow, this, &CFontToolBar::OnSizeDropDown);
}

// The boxes are child widgets, which the QWidget base destroys after this class's own part is
// gone. Cutting the connections first keeps a late signal from calling into a toolbar that is
// already half destroyed.
CFontToolBar::~CFontToolBar()
{
    m_pFaceCombo->disconnect(this);
    m_pSizeCombo->disconnect(this);
}

void CFontToolBar::LayoutCombos()
{
    // The size box first: placing the face box moves the later indices along.
    PlaceBoxOnToolBar(*this, kSizeComboIndex, *m_pSizeCombo);
    PlaceBoxOnToolBar(*this, kFaceComboIndex, *m_pFaceCombo);
}

// Keeps the order of the selection and leaves out objects of other kinds; empty when there is no
// view.
std::vector<CDrawObj*> CFontToolBar::SelectedTexts() const
{
    std::vector<CDrawObj*> texts;
    if (const CCorvaneView* view = m_frame.GetFormView())
        std::copy_if(view->m_selection.begin(), view->m_selection.end(), std::back_inserter(texts),
                     [](const CDrawObj* object) { return object->m_nKind == DrawObjKind::Text; });
    return texts;
}

void CFontToolBar::ApplyToTexts(const std::vector<CDrawObj*>& texts)
{
    for (CDrawObj* text : texts) {
        text->LayoutText();
        text->Invalidate();
    }
    if (CCorvaneView* view = m_frame.GetFormView()) view->GetDocument()->SetModifiedFlag();
}

void CFontToolBar::ApplyFace()
{
    const QString typed = m_pFaceCombo->GetCurText();
    m_pFaceCombo->SelectString(typed, false);
    const std::vector<FontFaceEntry>& catalogue = FontFaceCatalogue();
    // The whole list text must match, script in parentheses included, but case does not matter. A
    // face listed for several scripts is therefore not found by its bare name.
    const auto chosen = std::find_if(catalogue.begin(), catalogue.end(), [&typed](const FontFaceEntry& entry) {
        return entry.text.compare(typed, Qt::CaseInsensitive) == 0;
    });
    // The attribute-defaults dialog, while open, takes the face in place of the selection.
    if (CAttrDefaultDlg* defaults = OpenAttrDefaultDlg()) {
        // A text that matches no entry leaves the dialog's face as it was, and the selection stays
        // untouched in both cases.
        if (chosen != catalogue.end()) defaults->SetFontFace(*chosen);
        return;
    }
    const std::vector<CDrawObj*> texts = SelectedTexts();
    if (chosen != catalogue.end()) {
        for (CDrawObj* text : texts) {
            QString face = chosen->face;
            // The catalogue holds no "@" faces, so a vertical text gets the prefix here. It goes
            // on before FaceNameWithinLimit, so that it counts towards the limit; SyncFaceCombo
            // takes it off again for display.
            if (text->m_bVertical && !face.startsWith(QLatin1Char('@'))) face.prepend(QLatin1Char('@'));
            SetFaceName(text->m_logFont, FaceNameWithinLimit(face));
            text->m_logFont.lfCharSet = chosen->charSet;
            text->m_logFont.lfPitchAndFamily = chosen->pitchAndFamily;
        }
    }
    ApplyToTexts(texts);
}

// An empty box gives -1 without a message, and callers must expect that. "abc" brings the
// not-a-number message; "0", "-5", "1000" and a text of blanks alone bring the range message.
// After a message the result is the remembered size, while the box keeps its text.
int CFontToolBar::CheckedSize(bool rejectsClick)
{
    int size = m_pSizeCombo->GetSize();
    const bool typed = !m_pSizeCombo->GetCurText().isEmpty();
    unsigned refusal = 0;
    if (size == -2)
        refusal = IDS_NOT_A_NUMBER;
    else if (typed && (size < kMinSize || size > kMaxSize))
        refusal = IDS_FONT_SIZE_RANGE;
    if (refusal) {
        AfxMessageBox(refusal, MB_ICONINFORMATION);
        size = m_pSizeCombo->GetRememberedSize();
        // Set for a commit from ApplySize but not for the opening of the list, which passes false.
        if (rejectsClick) m_frame.m_bComboRejected = true;
    }
    return size;
}

void CFontToolBar::ApplySize()
{
    const int size = CheckedSize(true);
    // Nothing is applied for an empty box, nor after a refusal when no positive size has been
    // remembered yet.
    if (size <= 0) return;
    if (CAttrDefaultDlg* defaults = OpenAttrDefaultDlg()) {
        defaults->SetFontSize(size);
        return;
    }
    const std::vector<CDrawObj*> texts = SelectedTexts();
    for (CDrawObj* text : texts) text->m_logFont.lfHeight = std::abs(size);
    ApplyToTexts(texts);
}

void CFontToolBar::OnSizeDropDown()
{
    const QString shown = m_pFaceCombo->GetCurText();
    const std::vector<FontFaceEntry>& catalogue = FontFaceCatalogue();
    const auto known = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&shown](const FontFaceEntry& entry) { return entry.text.compare(shown, Qt::CaseInsensitive) == 0; });
    // Checked before the list is rebuilt; SetSize below then corrects the box. If "1000" is
    // refused and 12 is remembered, the parsed 1000 differs from 12 and the box shows 12.
    const int size = CheckedSize(false);
    m_pSizeCombo->FillSizes(known == catalogue.end() ? QString() : known->face);
    m_pSizeCombo->SetSize(size);
}

void CFontToolBar::CheckButton(unsigned id, bool checked)
{
    QAction& button = m_frame.CommandAction(id);
    // An action shows a checked state only when it is checkable, so this comes first.
    button.setCheckable(true);
    button.setChecked(checked);
}

void CFontToolBar::ShowAutoSize(bool on)
{
    CheckButton(ID_FONT_AUTO_SIZE, on);
    m_frame.CommandAction(ID_FONT_SIZE_UP).setEnabled(!on);
    m_frame.CommandAction(ID_FONT_SIZE_DOWN).setEnabled(!on);
    m_pSizeCombo->setEnabled(!on);
}

void CFontToolBar::OnUpdateCmdUI()
{
    // Focus in either box holds back both, so an idle update cannot overwrite a text still being
    // typed.
    if (m_pFaceCombo->HasFocus() || m_pSizeCombo->HasFocus()) return;
    SyncFaceCombo();
    SyncSizeCombo();
}

void CFontToolBar::SyncFaceCombo()
{
    const CCorvaneView* view = m_frame.GetFormView();
    // The first selected object decides: if it is no text, the box keeps what it showed, even when
    // texts follow in the selection.
    if (!view || view->m_selection.empty() || view->m_selection.front()->m_nKind != DrawObjKind::Text) return;
    const CDrawObj& first = *view->m_selection.front();
    // Without the "@", vertical and horizontal texts in the same face count as having a common
    // face.
    const QString face = WithoutAt(FaceName(first.m_logFont));
    const std::vector<CDrawObj*> texts = SelectedTexts();
    if (!std::all_of(texts.begin(), texts.end(), [&face](const CDrawObj* t) { return WithoutAt(FaceName(t->m_logFont)) == face; })) {
        m_pFaceCombo->SelectString(QString());
        return;
    }
    // Only face names were compared above; the script shown comes from the first text's character
    // set.
    const QString text = FontFaceText(face, first.m_logFont.lfCharSet);
    if (m_pFaceCombo->GetCurText() != text) m_pFaceCombo->SelectString(text);
}

void CFontToolBar::SyncSizeCombo()
{
    const CCorvaneView* view = m_frame.GetFormView();
    if (!view || view->m_selection.empty() || view->m_selection.front()->m_nKind != DrawObjKind::Text) return;
    const int height = view->m_selection.front()->m_logFont.lfHeight;
    const std::vector<CDrawObj*> texts = SelectedTexts();
    // Heights are compared with their sign, so 12 and -12 count as different although each alone
    // would show as 12.
    if (!std::all_of(texts.begin(), texts.end(), [height](const CDrawObj* t) { return t->m_logFont.lfHeight == height; })) {
        // SelectString empties the box without touching the remembered size, which SetSize(-1)
        // would overwrite.
        m_pSizeCombo->SelectString(QString());
        return;
    }
    m_pSizeCombo->SetSize(std::abs(height));
}
