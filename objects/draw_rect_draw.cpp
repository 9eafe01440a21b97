/*
 * Draws a text object: on screen a tinted, framed background first, then the laid-out text and the
 * small link labels; in print only the text. The layout must be ready beforehand, since m_arrLines
 * and m_bFits are just read here. The dc colours, background mode, font and brush changed along
 * the way are put back before returning.
 */
#include "objects/draw_rect.h"

#include "app/corvane_doc.h"
#include "platform/cdc.h"
#include "view/corvane_view.h"

#include <QPainter>

namespace {

constexpr COLORREF kSelectedTint = RGB(192, 192, 255);
constexpr COLORREF kFittingTint = RGB(192, 255, 192);
constexpr COLORREF kOverflowTint = RGB(255, 192, 192);

// A label box measured from the object's top-left corner.
CRect MeasureLabel(CDC& dc, const QString& label, const CRect& position)
{
    // DT_CALCRECT draws nothing; it keeps the top-left corner and moves the right and bottom edges
    // to the text's extent.
    CRect box(position.left, position.top, position.right, position.bottom);
    dc.DrawText(label, &box, DT_CALCRECT | DT_NOPREFIX);
    return box;
}

void DrawFramedLabel(CDC& dc, const QString& label, CRect box)
{
    dc.DrawText(label, &box, DT_CENTER | DT_NOPREFIX);
    // The frame goes over the finished text, so the caller must have a null brush selected or the
    // box would cover it.
    dc.Rectangle(box);
}

} // namespace

void CDrawRect::Draw(CDC& dc, bool printing)
{
    CCorvaneView* view = m_pDocument ? m_pDocument->GetFormView() : nullptr;
    const bool selected = view && view->IsSelected(this, false);
    // The in-place editor shows the text of the object it edits.
    const bool marks = printing || !(selected && view->IsEditingObject(this));
    const CRect position = GetNormalizedPosition();

    COLORREF background = RGB(255, 255, 255);
    if (!printing) {
        background = selected ? kSelectedTint : (m_bFits ? kFittingTint : kOverflowTint);
        // Transparency 0 gives alpha 255, 50 gives 127 after truncation, and 100 makes the tint
        // invisible.
        const int alpha = static_cast<int>((100 - m_nDisplayTransparency) / 100.0 * 255.0);
        // The block ends the painter's life before drawing through the dc goes on.
        ScopedLogicalPainter scoped(dc);
        if (QPainter* painter = scoped.Painter()) {
            // Crisp edges, as the tint has always had.
            painter->setRenderHint(QPainter::Antialiasing, false);
            QColor tint = ToQColor(background);
            tint.setAlpha(alpha);
            painter->fillRect(QRectF(position.left, position.top, position.Width(), position.Height()), tint);
            painter->setPen(QPen(m_bFixed ? QColor(255, 0, 0) : QColor(0, 0, 0), 1.0));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(position.left, position.top, position.Width(), position.Height()));
        }
    }

    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldBackground = dc.SetBkColor(background);
    const COLORREF oldText = dc.SetTextColor(m_crText);
    // m_bPrint holds back the text in print only; on screen it does not matter.
    if ((!printing || m_bPrint) && m_arrLines.GetSize() > 0) DrawText(dc, printing, marks);
    if (!printing && marks) DrawLinkLabels(dc);
    dc.SetBkMode(oldMode);
    dc.SetBkColor(oldBackground);
    dc.SetTextColor(oldText);
}

void CDrawRect::DrawLinkLabels(CDC& dc)
{
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    if (m_pDocument && m_pDocument->IsFieldInfoShown()) {
        CGdiObject* oldFont = dc.SelectStockObject(SYSTEM_FONT);
        const COLORREF oldBackground = dc.SetBkColor(RGB(255, 255, 192));
        const COLORREF oldText = dc.SetTextColor(RGB(0, 0, 255));
        const CRect position = GetNormalizedPosition();

        // Only a column that has letters gets a label.
        const QString column = CCorvaneDoc::GetColumnName(m_nLinkColumn);
        if (!column.isEmpty()) {
            const QString label = QStringLiteral(" %1 ").arg(column);
            const CRect box = MeasureLabel(dc, label, position);
            // PtInRect leaves out the right and bottom edges, so a label as wide or as high as the
            // object is dropped.
            if (position.PtInRect(box.BottomRight())) DrawFramedLabel(dc, label, box);
        }

        const QString number = QStringLiteral(" n%1 ").arg(m_nNumber);
        CRect numberBox = MeasureLabel(dc, number, position);
        // Kept from before the shift, because the P box takes the size of the number label and is
        // placed from the same corner.
        const CRect measured = numberBox;
        if (position.PtInRect(numberBox.BottomRight()) && m_nNumber != 0) {
            // In an object 200 wide, a label 40 wide shifts by 160 and ends flush with the right
            // edge.
            numberBox.OffsetRect(position.Width() - numberBox.Width(), 0);
            DrawFramedLabel(dc, number, numberBox);
        }
        if (position.PtInRect(measured.BottomRight()) && m_bPrint) {
            CRect printBox = measured;
            printBox.OffsetRect(position.Width() - measured.Width(), position.Height() - measured.Height());
            DrawFramedLabel(dc, QStringLiteral("P"), printBox);
        }

        dc.SetTextColor(oldText);
        dc.SetBkColor(oldBackground);
        dc.SelectObject(oldFont);
    }
    dc.SelectObject(oldBrush);
}
