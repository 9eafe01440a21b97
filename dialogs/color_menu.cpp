#include "dialogs/color_menu.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

COLORREF CColorMenu::GetColor(unsigned command)
{
    static constexpr std::array<COLORREF, kAutomaticColorCommand - kFirstPaletteCommand> palette{
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0), RGB(0, 0, 128),   RGB(128, 0, 128),
        RGB(0, 128, 128),   RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 0, 0), RGB(0, 255, 0),  RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
    };
    if (command >= kFirstPaletteCommand && command < kAutomaticColorCommand)
        return palette[command - kFirstPaletteCommand];
    return FromQColor(QGuiApplication::palette().color(QPalette::WindowText));
}
