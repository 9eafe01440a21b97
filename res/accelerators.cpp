#include "res/accelerators.h"

#include "res/command_ids.h"

namespace res {

std::span<const Accelerator> MainAccelerators()
{
    // Enter on the main keyboard and on the keypad alike.
    static const Accelerator table[] = {
        {ID_OBJECT_PROPERTIES, QKeyCombination(Qt::AltModifier, Qt::Key_Return)},
        {ID_OBJECT_PROPERTIES, QKeyCombination(Qt::AltModifier | Qt::KeypadModifier, Qt::Key_Enter)},
    };
    return table;
}

} // namespace res
