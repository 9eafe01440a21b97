/*
 * Keeps a two-decimal edit and a spin button in step, the spin position counting hundredths: 1.50
 * is position 150. A usable text change moves the spin and hands the text to take. A spin step
 * only rewrites the text, and that change comes back through the same handler.
 */
#include "dialogs/hundredths_edit.h"

#include "foundation/c_locale_number.h"
#include "foundation/number_text.h"
#include "platform/spin_button.h"

#include <QLineEdit>

#include <cmath>

namespace {

constexpr int kMostHundredths = 99900;

} // namespace

void BindHundredthsEdit(QLineEdit& edit, CSpinButton& spin, std::function<bool()> listening,
                        std::function<void(const QString& text)> take)
{
    spin.SetRange(0, kMostHundredths);
    spin.SetSetsBuddy(false);
    QObject::connect(&edit, &QLineEdit::textChanged, &spin,
                     [&edit, &spin, listening = std::move(listening), take = std::move(take)] {
                         const QString text = edit.text();
                         if (!listening() || !IsNumeric(text)) return;
                         // Rounding is needed because 0.29 * 100 falls just short of 29 in binary,
                         // and the bare cast below would make it 28.
                         const double hundredths = std::round(CLocaleAtof(text) * 100);
                         if (hundredths < spin.GetLow() || hundredths > spin.GetHigh()) return;
                         spin.SetPos(int(hundredths));
                         take(text);
                     });
    spin.SetDeltaPosHandler([&edit, &spin](int pos, int delta) {
        const int moved = pos + delta;
        // A step beyond the range is refused whole, not clamped, and the text stays as it was.
        if (moved < spin.GetLow() || moved > spin.GetHigh()) return false;
        edit.setText(QString::asprintf("%.2f", moved / 100.0));
        return true;
    });
}
