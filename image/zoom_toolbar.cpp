/*
 * Keeps the zoom box and the form view's zoom in step. The zoom itself lives in the view as a
 * fraction: UpdateZoomText copies it into the box as a percentage, and ApplyZoomText, ZoomIn and
 * ZoomOut change it through SetViewZoom. OnUpdateCmdUI refreshes the box only while it lacks the
 * focus, so typing is not overwritten.
 */
#include "image/zoom_toolbar.h"

#include "app/corvane_doc.h"
#include "platform/message_box.h"
#include "platform/numeric_input.h"
#include "view/corvane_view.h"
#include "view/local_combo_box.h"
#include "view/main_frame.h"
#include "view/zoom_limits.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>

namespace {

constexpr int kZoomComboId = 116;
constexpr int kComboButtonIndex = 5;
// Must stay in falling order: ZoomIn searches it from the back and ZoomOut from the front, and
// each takes the first match as the nearest preset.
constexpr std::array kPresets = {200, 150, 100, 50, 25, 12, 5};
constexpr int kMinZoom = kLeastZoomPercent;
constexpr int kMaxZoom = kMostPresetZoomPercent;
// A fitted zoom outside the presets may be shown; leaving the box with it says nothing.
constexpr int kMaxFittedZoom = kMostFittedZoomPercent;
constexpr unsigned IDS_ZOOM_OUT_OF_RANGE = 62058;

QString PercentText(int percent)
{
    return QStringLiteral("%1%").arg(percent);
}

// The number at the start of the text, as atoi reads it: 75%, 75 and "75 %" are 75, "x" is 0.
// Whatever follows the digits is not read, so a "%" ends the number as well.
int LeadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    if (end < trimmed.size() && (trimmed[end] == QLatin1Char('+') || trimmed[end] == QLatin1Char('-'))) ++end;
    while (end < trimmed.size() && trimmed[end] >= QLatin1Char('0') && trimmed[end] <= QLatin1Char('9')) ++end;
    // Only a few digits matter: anything longer lies outside every zoom anyway.
    bool ok = false;
    // Ten characters cannot overflow a long long. The clamp then turns every negative number into
    // -1 and every one too large into kMaxFittedZoom + 1, so both still fail the range checks. A
    // lone sign or no digits gives 0.
    const long long value = trimmed.left(std::min<qsizetype>(end, 10)).toLongLong(&ok);
    return ok ? static_cast<int>(std::clamp<long long>(value, -1, kMaxFittedZoom + 1)) : 0;
}

} // namespace

CZoomToolBar::CZoomToolBar(CMainFrame& frame) : m_frame(frame), m_pCombo(new CLocalComboBox(frame, this))
{
    m_pCombo->setObjectName(QString::number(kZoomComboId));
    m_pCombo->setMinimumWidth(QFontMetrics(m_pCombo->font()).averageCharWidth() * 15);
    for (int preset : kPresets) m_pCombo->addItem(PercentText(preset));
    m_pCombo->setCurrentIndex(-1);
    KeepInputMethodOff(*m_pCombo);
    connect(m_pCombo, &CLocalComboBox::TextCommitted, this, &CZoomToolBar::ApplyZoomText);
}

CZoomToolBar::~CZoomToolBar()
{
    // The box is a child widget and is deleted only after this body, when ApplyZoomText could no
    // longer run on a whole object.
    m_pCombo->disconnect(this);
}

void CZoomToolBar::LayoutCombo()
{
    PlaceBoxOnToolBar(*this, kComboButtonIndex, *m_pCombo);
}

bool CZoomToolBar::HasImage() const
{
    const CCorvaneView* view = m_frame.GetFormView();
    return view && view->GetDocument() && view->GetDocument()->HasImage();
}

// Rounded down, so 1/3 shows as 33; a denominator of 0 gives 0. A form view must exist, also for
// ZoomIn and ZoomOut, which call this first.
int CZoomToolBar::ViewZoomPercent() const
{
    const CCorvaneView* view = m_frame.GetFormView();
    return view->m_nZoomDenom ? static_cast<int>(static_cast<long long>(view->m_nZoomNum) * 100 / view->m_nZoomDenom) : 0;
}

void CZoomToolBar::UpdateZoomText()
{
    if (!HasImage()) return;
    const QString text = PercentText(ViewZoomPercent());
    if (m_pCombo->GetCurText() != text) m_pCombo->SelectString(text);
}

void CZoomToolBar::OnUpdateCmdUI()
{
    m_pCombo->setEnabled(HasImage());
    if (!m_pCombo->HasFocus()) UpdateZoomText();
}

void CZoomToolBar::RefuseZoomText()
{
    AfxMessageBox(IDS_ZOOM_OUT_OF_RANGE, MB_ICONINFORMATION);
    m_frame.m_bComboRejected = true;
}

void CZoomToolBar::ApplyZoomText()
{
    CCorvaneView* view = m_frame.GetFormView();
    if (!view || !HasImage()) return;
    const QString text = m_pCombo->GetCurText();
    if (text.isEmpty()) {
        RefuseZoomText();
        UpdateZoomText();
        return;
    }
    const int value = LeadingNumber(text);
    if (value < kMinZoom || value > kMaxZoom) {
        // A page fitted at 3%, say, puts "3%" in the box, and leaving the box commits that text.
        // While the page is fitted such a value is dropped without a message, and the box returns
        // to the view's zoom.
        if (!(view->m_bFitPage && value >= 0 && value <= kMaxFittedZoom)) RefuseZoomText();
        UpdateZoomText();
        return;
    }
    if (view->IsEditingText()) view->EndTextEdit();
    view->setFocus(Qt::OtherFocusReason);
    SetViewZoom(value);
}

void CZoomToolBar::SetViewZoom(int percent)
{
    CCorvaneView* view = m_frame.GetFormView();
    view->m_nZoomNum = percent;
    view->m_nZoomDenom = 100;
    // A chosen percentage ends page fitting, so later values outside the preset range are refused
    // with the message.
    view->m_bFitPage = false;
    view->ApplyZoom();
}

// From a fitted 60% this goes to 100 and ZoomOut goes to 50; a zoom already on a preset moves to
// its neighbour.
void CZoomToolBar::ZoomIn()
{
    const int zoom = ViewZoomPercent();
    if (zoom >= kMaxZoom) return;
    const auto next = std::find_if(kPresets.rbegin(), kPresets.rend(), [zoom](int preset) { return preset > zoom; });
    if (next != kPresets.rend()) SetViewZoom(*next);
}

void CZoomToolBar::ZoomOut()
{
    const int zoom = ViewZoomPercent();
    if (zoom <= kMinZoom) return;
    const auto next = std::find_if(kPresets.begin(), kPresets.end(), [zoom](int preset) { return preset < zoom; });
    if (next != kPresets.end()) SetViewZoom(*next);
}
