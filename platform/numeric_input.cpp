#include "platform/numeric_input.h"

#include <QComboBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

// The widgets switch the input method back on themselves (a line edit made writable again, a
// combo box made editable), so it is refused at every question rather than set once.
class InputMethodRefusal : public QObject {
public:
    explicit InputMethodRefusal(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::InputMethod) return true;
        if (event->type() == QEvent::InputMethodQuery) {
            auto* query = static_cast<QInputMethodQueryEvent*>(event);
            if (query->queries() & Qt::ImEnabled) {
                query->setValue(Qt::ImEnabled, false);
                query->setValue(Qt::ImHints, QVariant::fromValue<int>(Qt::ImhDigitsOnly));
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void Refuse(QWidget& widget)
{
    widget.setAttribute(Qt::WA_InputMethodEnabled, false);
    widget.setInputMethodHints(Qt::ImhDigitsOnly);
    widget.installEventFilter(new InputMethodRefusal(&widget));
}

} // namespace

void KeepInputMethodOff(QWidget& field)
{
    Refuse(field);
    if (auto* box = qobject_cast<QComboBox*>(&field); box && box->lineEdit()) Refuse(*box->lineEdit());
}

QLineEdit* NewNumberField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    KeepInputMethodOff(*field);
    return field;
}
