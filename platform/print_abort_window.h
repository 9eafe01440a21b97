#pragma once

// The window a print job shows while its pages go out: the document, the printer, the page being
// printed, the job's abort text and a Cancel button. The job asks it before each page whether to
// go on, and the window takes its clicks then, so a Cancel stops the job before its next page.
// While it is up the rest of the program takes no input and runs no command.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

struct PrintJobDescription {
    QString document;
    QString printer;
    // Shown above the Cancel button when not empty.
    QString abortText;
};

class CPrintAbortWindow : public QDialog {
    Q_OBJECT

public:
    CPrintAbortWindow(const QString& title, const PrintJobDescription& job, QWidget* parent);
    ~CPrintAbortWindow() override;
    // False once Cancel was pressed; `page` is the page the job would print next.
    bool ContinueWith(int page);
    bool IsCancelled() const { return m_cancelled; }
    QPushButton* CancelButton() const { return m_cancel; }
    QString PageText() const;
    // Escape and the window's close button cancel too; the window stays until the job ends.
    void reject() override;

    // True while some job's window is up: commands wait until the job is over.
    static bool IsPrinting();

private:
    QLabel* m_page;
    QPushButton* m_cancel;
    bool m_cancelled = false;
};

// Tests see the window before each page through this, and may press its Cancel; the program
// installs none. Returns the previous observer.
using PrintAbortObserver = std::function<void(CPrintAbortWindow&, int page)>;
PrintAbortObserver SetPrintAbortObserver(PrintAbortObserver observer);
