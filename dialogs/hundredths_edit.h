#pragma once

// The number edits of the table-object pages whose spin counts hundredths of a pixel, up to
// 999.99: the gaps between cells, the column widths and the row height.

#include <functional>

class CSpinButton;
class QLineEdit;
class QString;

// Binds the edit to its spin. A typed number the spin can hold moves the spin and is handed to
// `take`; any other text is left in the edit as typed but never taken, so the value stays what it
// was. A spin step inside the range writes "%.2f" of the new position into the edit, which takes it
// the same way; a step out of it is refused. Nothing is taken while `listening` says no (a page
// filling its controls).
void BindHundredthsEdit(QLineEdit& edit, CSpinButton& spin, std::function<bool()> listening,
                        std::function<void(const QString& text)> take);
