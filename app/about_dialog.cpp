/*
 * Builds a small modal dialog from the title string and the program file's modification time,
 * keeping the time label so that its text can be read back.
 */
#include "app/about_dialog.h"

#include "platform/standard_ids.h"
#include "res/string_table.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(const QString& programFile, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(u8"ﾊﾞｰｼﾞｮﾝ情報"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(res::LoadString(AFX_IDS_APP_TITLE), this));
    m_updateTime = new QLabel(UpdateTimeText(QFileInfo(programFile).lastModified()), this);
    layout->addWidget(m_updateTime);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

// An invalid time, as QFileInfo gives for a missing file, formats as an empty string, so only the
// label text remains.
QString CAboutDlg::UpdateTimeText(const QDateTime& lastWrite)
{
    return QString::fromUtf8(u8"更新日時：") + lastWrite.toString(QString::fromUtf8(u8"yyyy/MM/dd、HH:mm"));
}

QString CAboutDlg::UpdateTime() const
{
    return m_updateTime->text();
}
