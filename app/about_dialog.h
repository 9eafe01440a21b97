#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

class QLabel;

// The version dialog: the program's name and when its file was last written.
class CAboutDlg : public QDialog {
public:
    // `programFile` is the running program's file.
    explicit CAboutDlg(const QString& programFile, QWidget* parent = nullptr);

    // "更新日時：2026/12/19、06:02" of the time given.
    static QString UpdateTimeText(const QDateTime& lastWrite);

    QString UpdateTime() const;

private:
    QLabel* m_updateTime;
};
