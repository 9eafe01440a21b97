#pragma once

// The face box's list items: the TrueType mark before the faces that have outlines, then the
// face's text.

#include <QStyledItemDelegate>

class QComboBox;

class CFontFaceItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The item's face type (TRUETYPE_FONTTYPE or 0) under this role.
    static constexpr int kFontTypeRole = Qt::UserRole + 1;
    static constexpr int kTextIndent = 22;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Fills the box with the font catalogue's entries, drawn by this delegate; each item holds its
// entry's face under Qt::UserRole.
void FillFontFaceBox(QComboBox& box);
