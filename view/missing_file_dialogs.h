#pragma once

// The questions asked while a document of an older edition is opened and a file it names is
// missing.

#include <QDialog>

// "開く" (IDOK) chooses a new background picture; "中止" (IDCANCEL) stops the open.
class CMissingImageDlg : public QDialog {
public:
    explicit CMissingImageDlg(QWidget* parent);
    int DoModal();
};

// "開く" ends with IDOK and answer 1, "中止" with IDOK and answer 3, "ｷｬﾝｾﾙ" with IDCANCEL.
class CMissingTableDataDlg : public QDialog {
public:
    enum { kOpen = 1, kAbort = 3 };
    explicit CMissingTableDataDlg(QWidget* parent);
    int DoModal();
    int m_nAnswer = kOpen;
};
