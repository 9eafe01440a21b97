/*
 * Fills a combo box with font faces and draws and measures its items. FillFontFaceBox stores each
 * face's type under kFontTypeRole, and paint reads it back to decide on the mark; an item without
 * that role gets text only. paint and sizeHint share kTextIndent, so texts line up with or without
 * a mark.
 */
#include "view/font_face_item_delegate.h"

#include "view/font_face_list.h"

#include <QComboBox>
#include <QPainter>

#include <algorithm>

namespace {

// As high as the mark, which is drawn from the item's top and would otherwise reach into the next
// item with a small font.
constexpr int kLeastItemHeight = 15;
// The width of 16 leaves 6 pixels before the text, which starts at kTextIndent, 22.
constexpr QSize kMarkSize(16, 15);

// Two overlapping letters T, the second one lower and to the right; white around them, so that
// multiplying it onto the item leaves the item's background visible.
QImage TrueTypeMark()
{
    QImage mark(kMarkSize, QImage::Format_RGB32);
    mark.fill(Qt::white);
    QPainter painter(&mark);
    painter.fillRect(0, 1, 9, 2, QColor(96, 96, 96));
    painter.fillRect(3, 3, 3, 7, QColor(96, 96, 96));
    painter.fillRect(6, 5, 9, 2, Qt::black);
    painter.fillRect(9, 7, 3, 7, Qt::black);
    return mark;
}

} // namespace

void CFontFaceItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    // The background has to be there first, since the mark is multiplied onto it.
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    if (index.data(kFontTypeRole).toInt() == TRUETYPE_FONTTYPE) {
        static const QImage mark = TrueTypeMark();
        // Like SRCAND: the mark darkens what lies under it and its white leaves it as it is.
        painter->setCompositionMode(QPainter::CompositionMode_Multiply);
        painter->drawImage(option.rect.topLeft(), mark);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
    painter->setFont(option.font);
    const QRect textRect = option.rect.adjusted(kTextIndent, 0, 0, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize CFontFaceItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // The average character width is spare room to the right of the text.
    const int width = kTextIndent + option.fontMetrics.horizontalAdvance(text) + option.fontMetrics.averageCharWidth();
    return {width, std::max(option.fontMetrics.height(), kLeastItemHeight)};
}

void FillFontFaceBox(QComboBox& box)
{
    box.clear();
    box.setItemDelegate(new CFontFaceItemDelegate(&box));
    for (const FontFaceEntry& entry : FontFaceCatalogue()) {
        box.addItem(entry.text, entry.face);
        box.setItemData(box.count() - 1, entry.type, CFontFaceItemDelegate::kFontTypeRole);
    }
    // Qt selects the first item added to an empty box, so the selection is taken back here.
    box.setCurrentIndex(-1);
}
