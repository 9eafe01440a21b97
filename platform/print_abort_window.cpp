#include "platform/print_abort_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

PrintAbortObserver& Observer()
{
    static PrintAbortObserver observer;
    return observer;
}

} // namespace

PrintAbortObserver SetPrintAbortObserver(PrintAbortObserver observer)
{
    return std::exchange(Observer(), std::move(observer));
}

CPrintAbortWindow::CPrintAbortWindow(const QString& title, const QString& abortText, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    // The rest of the program waits while the pages go out.
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(abortText, this);
    text->setObjectName(QStringLiteral("abortText"));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(this);
    m_cancel = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    connect(m_cancel, &QPushButton::clicked, this, &CPrintAbortWindow::reject);
    layout->addWidget(buttons);
    show();
}

void CPrintAbortWindow::reject() { m_cancelled = true; }

bool CPrintAbortWindow::ContinueWith(int page)
{
    QCoreApplication::processEvents();
    if (Observer()) Observer()(*this, page);
    return !m_cancelled;
}
