/*
 * Keeps a window up for the length of a print job and turns its Cancel into an answer the job
 * polls for. Cancelling sets a flag and nothing more; ContinueWith shows the page number, lets
 * waiting events run so that a click can arrive, and then reports the flag. A count of living
 * windows, shared by the whole process, answers IsPrinting.
 */
#include "platform/print_abort_window.h"

#include "platform/page_description.h"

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

// A count rather than a flag, so the end of one window does not report printing as over while
// another is still up.
int& OpenWindows()
{
    static int count = 0;
    return count;
}

QLabel* AddLabel(QVBoxLayout& layout, const QString& text, const QString& name)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    layout.addWidget(label);
    return label;
}

} // namespace

PrintAbortObserver SetPrintAbortObserver(PrintAbortObserver observer)
{
    return std::exchange(Observer(), std::move(observer));
}

bool CPrintAbortWindow::IsPrinting()
{
    return OpenWindows() > 0;
}

CPrintAbortWindow::CPrintAbortWindow(const QString& title, const PrintJobDescription& job, QWidget* parent)
    : QDialog(parent)
{
    ++OpenWindows();
    setWindowTitle(title);
    // The rest of the program waits while the pages go out.
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    AddLabel(*layout, job.document, QStringLiteral("document"));
    AddLabel(*layout, job.printer, QStringLiteral("printer"));
    m_page = AddLabel(*layout, QString(), QStringLiteral("page"));
    if (!job.abortText.isEmpty()) AddLabel(*layout, job.abortText, QStringLiteral("abortText"));
    auto* buttons = new QDialogButtonBox(this);
    m_cancel = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    connect(m_cancel, &QPushButton::clicked, this, &CPrintAbortWindow::reject);
    layout->addWidget(buttons);
    show();
}

CPrintAbortWindow::~CPrintAbortWindow()
{
    --OpenWindows();
}

// Leaves out QDialog::reject(), which would hide the window while the job is still running.
void CPrintAbortWindow::reject() { m_cancelled = true; }

QString CPrintAbortWindow::PageText() const
{
    return m_page->text();
}

bool CPrintAbortWindow::ContinueWith(int page)
{
    m_page->setText(PageDescription(page, page));
    QCoreApplication::processEvents();
    // Called before the flag is read, so a Cancel the observer presses already stops this page.
    if (Observer()) Observer()(*this, page);
    return !m_cancelled;
}
