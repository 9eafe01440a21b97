#pragma once

// The steps of the automatic print-position adjustment: print the test page, scan it, and the
// result or the failure.

#include <QDialog>

class QLabel;

// "印　刷" ends with IDOK, "スキップ" with kSkipTestPrint, "キャンセル" with IDCANCEL.
class CAutoAdjustPrintDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kSkipTestPrint = 5;
    explicit CAutoAdjustPrintDlg(QWidget* parent);
};

class CAutoAdjustScanDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAutoAdjustScanDlg(QWidget* parent);
};

class CAutoPrintPosResultDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAutoPrintPosResultDlg(QWidget* parent);
    // The text of static 1165.
    QString m_strResult;
    int DoModal();

private:
    QLabel* m_result;
};

// Dialog 227: the test sheet was not found in the scan.
void ShowAutoAdjustFailure(QWidget* parent);
