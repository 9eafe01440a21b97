/*
 * Builds a pop-up of colour swatches whose items carry their command id as data, and turns a
 * chosen id into a colour. PickColorBelow runs the menu first and opens the colour dialog for the
 * custom item alone; closing either one yields no value. The button here merely stores a colour
 * and paints it.
 */
#include "dialogs/color_menu.h"

#include "platform/color_choice.h"
#include "res/string_table.h"

#include <QPainter>

#include <array>

namespace {

// The system's default palette entries behind 32877..32892, in menu order.
constexpr std::array<COLORREF, 16> kPalette = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),     RGB(128, 128, 0), RGB(0, 0, 128),   RGB(128, 0, 128),
    RGB(0, 128, 128),   RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 0, 0), RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255),   RGB(255, 255, 255),
};

constexpr int kSwatchWidth = 50;

QIcon SwatchIcon(unsigned id)
{
    QPixmap pixmap(40, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    if (id == ColorMenuId::Custom) {
        // Eight strips: red, lime, yellow, blue, fuchsia, aqua, white, black.
        for (int i = 0; i < 8; ++i) {
            // Strip i starts at x = 5 * i, so i = 3 fills 15..19. Ids 32886..32892 are palette
            // entries 9..15, and 32893 supplies the black of the last strip.
            const int left = 40 * i / 8;
            painter.fillRect(left, 0, 40 / 8, 15, ToQColor(CColorMenu::GetColor(32886 + static_cast<unsigned>(i))));
        }
        // A one-pixel outline covers one pixel more than the width and height given, so 39 by 15
        // frames the whole 40 by 16 pixmap.
        painter.drawRect(0, 0, 39, 15);
    } else {
        painter.setBrush(ToQColor(CColorMenu::GetColor(id)));
        painter.drawRect(0, 0, 39, 15);
    }
    return QIcon(pixmap);
}

} // namespace

CColorMenu::CColorMenu(QWidget* parent) : QMenu(parent)
{
    for (unsigned id = ColorMenuId::First; id <= ColorMenuId::Custom; ++id) {
        QAction* item = addAction(SwatchIcon(id), res::LoadString(id));
        item->setData(id);
    }
    setMinimumWidth(kSwatchWidth);
}

COLORREF CColorMenu::GetColor(unsigned id)
{
    // "黒" is black whatever the desktop's text colour: a dark theme's light text colour would
    // print invisibly on white paper.
    if (id >= ColorMenuId::First && id < ColorMenuId::Automatic) return kPalette[id - ColorMenuId::First];
    // Automatic, Custom and ids outside the menu end here; 32892 is the last id that indexes the
    // palette, at 15.
    return RGB(0, 0, 0);
}

unsigned CColorMenu::Choose(const QPoint& globalPos)
{
    const QAction* chosen = exec(globalPos);
    return chosen ? chosen->data().toUInt() : 0;
}

CColorButton::CColorButton(QWidget* parent) : QPushButton(parent)
{
    setFixedSize(40, 22);
}

void CColorButton::SetColor(COLORREF color)
{
    m_color = color;
    update();
}

void CColorButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_color));
}

std::optional<COLORREF> PickColorBelow(QWidget& button, COLORREF current)
{
    CColorMenu menu(&button);
    const unsigned id = menu.Choose(button.mapToGlobal(button.rect().bottomLeft()));
    if (id == ColorMenuId::Custom) {
        if (ChooseColorModal(current, &button)) return current;
        return std::nullopt;
    }
    // A closed menu must be caught before GetColor, which would turn id 0 into black.
    if (id == 0) return std::nullopt;
    return CColorMenu::GetColor(id);
}
