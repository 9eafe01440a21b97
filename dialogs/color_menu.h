#pragma once

// The pop-up menu of palette colours that the attribute pages and the font toolbar open, and
// the button that shows a page's colour as a swatch.

#include "platform/colorref.h"

#include <QMenu>
#include <QPushButton>

#include <optional>

namespace ColorMenuId {
constexpr unsigned First = 32877;     // black, drawn without a label
constexpr unsigned Automatic = 32893; // "黒"
constexpr unsigned Custom = 32894;    // "その他の色...": the owner opens the colour dialog
} // namespace ColorMenuId

// The colour an attribute page shows while the selected objects differ in it.
constexpr COLORREF kUndeterminedColor = 0xD8E9EC;

class CColorMenu : public QMenu {
    Q_OBJECT

public:
    explicit CColorMenu(QWidget* parent = nullptr);

    // The colour of a palette id 32877..32893; black for any other id.
    static COLORREF GetColor(unsigned id);
    // Pops up at the point and returns the chosen id, 0 when the menu was closed without one.
    unsigned Choose(const QPoint& globalPos);
};

// The colour menu below `button`, and the colour dialog (starting at `current`) for its custom
// item; nothing when either is closed without a choice.
std::optional<COLORREF> PickColorBelow(QWidget& button, COLORREF current);

// Shows its colour over the whole button, without frame or pushed look.
class CColorButton : public QPushButton {
    Q_OBJECT

public:
    explicit CColorButton(QWidget* parent = nullptr);

    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COLORREF m_color = 0;
};
