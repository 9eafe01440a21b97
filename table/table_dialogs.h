#pragma once

// The small dialogs of the table data: each collects and checks values the caller acts on.

#include <QDialog>

class QLineEdit;
class QProgressBar;

// "新規データ": the size of new table data.
class CNewTableDataDlg : public QDialog {
    Q_OBJECT

public:
    explicit CNewTableDataDlg(QWidget* parent = nullptr);
    void accept() override;

    int m_nColumns = 2;
    int m_nRows = 2;

private:
    QLineEdit* m_columns;
    QLineEdit* m_rows;
};

// "ｾﾙｻｲｽﾞの手動調整": width and height in pixels, 1 .. 100 each.
class CCellSizeDlg : public QDialog {
    Q_OBJECT

public:
    CCellSizeDlg(int width, int height, QWidget* parent = nullptr);
    void accept() override;

    int m_nWidth;
    int m_nHeight;

private:
    QLineEdit* m_width;
    QLineEdit* m_height;
};

// Where text objects made from a block of table cells go: the first one's position, the size of
// each and the gaps between them, in pixels of the background image.
class CTextGridDlg : public QDialog {
    Q_OBJECT

public:
    explicit CTextGridDlg(QWidget* parent = nullptr);
    void accept() override;

    int m_nX = 0;
    int m_nY = 0;
    int m_nCellWidth = 80;
    int m_nCellHeight = 80;
    int m_nHorzGap = 20;
    int m_nVertGap = 20;

private:
    QLineEdit* m_x;
    QLineEdit* m_y;
    QLineEdit* m_cellWidth;
    QLineEdit* m_cellHeight;
    QLineEdit* m_horzGap;
    QLineEdit* m_vertGap;
};

// A modeless window with a progress bar: reading table data, or sizing the cells.
class CTableProgressDlg : public QDialog {
    Q_OBJECT

public:
    CTableProgressDlg(const QString& caption, QWidget* parent);
    void SetRange(int maximum);
    // Repaints at once, so the bar moves while the work runs on this thread.
    void SetPos(int position);

private:
    QProgressBar* m_bar;
};
