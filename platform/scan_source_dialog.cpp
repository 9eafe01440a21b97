/*
 * Builds the two scanner dialogs and translates between their widgets and plain values. The scan
 * dialog fills its ranges and lists first and then applies the initial settings through its
 * setters, and Settings reads the widgets back. The device dialog shows descriptions but answers
 * with names, matching the two by row number.
 */
#include "platform/scan_source_dialog.h"

#include "platform/numeric_input.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The box is a child of the dialog, which therefore deletes it; the caller still has to put it
// into a layout.
QDialogButtonBox* OkCancelButtons(QDialog& dialog, const QString& okText, const QString& cancelText)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(okText, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancelText, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace

CScanSourceDialog::CScanSourceDialog(QWidget* parent, const QString& deviceName, int lowestDpi, int highestDpi,
                                     const QStringList& sources, const ScanSettings& initial)
    : QDialog(parent), m_resolution(new QSpinBox(this)), m_mode(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("スキャン"));
    auto* form = new QFormLayout;
    form->addRow(new QLabel(deviceName, this));
    // The range must be set before SetResolution runs, because a spin box clamps its value: an
    // initial 200 in a range of 300 to 600 shows 300.
    m_resolution->setRange(lowestDpi, highestDpi);
    KeepInputMethodOff(*m_resolution);
    m_resolution->setSuffix(QStringLiteral(" dpi"));
    form->addRow(QStringLiteral("解像度(&R):"), m_resolution);
    // The order must follow ScanMode, since Settings and SetMode convert between index and
    // enumerator by a cast: index 1 is Grey.
    m_mode->addItems({QStringLiteral("カラー"), QStringLiteral("グレー"), QStringLiteral("白黒")});
    form->addRow(QStringLiteral("モード(&M):"), m_mode);
    // Without sources m_source stays null, so Settings and SetSource test it before use.
    if (!sources.isEmpty()) {
        m_source = new QComboBox(this);
        m_source->addItems(sources);
        form->addRow(QStringLiteral("原稿(&S):"), m_source);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancelButtons(*this, QStringLiteral("スキャン"), QStringLiteral("キャンセル")));
    SetResolution(initial.resolution);
    SetMode(initial.mode);
    SetSource(initial.source);
}

ScanSettings CScanSourceDialog::Settings() const
{
    ScanSettings settings;
    settings.resolution = m_resolution->value();
    settings.mode = static_cast<ScanMode>(m_mode->currentIndex());
    if (m_source) settings.source = m_source->currentText();
    return settings;
}

void CScanSourceDialog::SetResolution(int dpi) { m_resolution->setValue(dpi); }

void CScanSourceDialog::SetMode(ScanMode mode) { m_mode->setCurrentIndex(static_cast<int>(mode)); }

void CScanSourceDialog::SetSource(const QString& source)
{
    if (!m_source) return;
    // A source the device does not offer leaves the selection as it was.
    const int index = m_source->findText(source);
    if (index >= 0) m_source->setCurrentIndex(index);
}

CScanDeviceSelectDialog::CScanDeviceSelectDialog(QWidget* parent, const QStringList& names,
                                                 const QStringList& descriptions, const QString& current)
    : QDialog(parent), m_list(new QListWidget(this)), m_names(names)
{
    setWindowTitle(QStringLiteral("スキャナの選択"));
    // Row i must describe m_names[i], so both lists have to come in the same order.
    for (const QString& description : descriptions) m_list->addItem(description);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("使用するスキャナ(&S):"), this));
    layout->addWidget(m_list);
    auto* buttons = OkCancelButtons(*this, QStringLiteral("選択"), QStringLiteral("キャンセル"));
    layout->addWidget(buttons);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    SelectDevice(current);
    // When the current device is not in the list the first one is preselected; an empty list keeps
    // row -1.
    if (m_list->currentRow() < 0 && m_list->count() > 0) m_list->setCurrentRow(0);
}

QString CScanDeviceSelectDialog::SelectedDevice() const
{
    const int row = m_list->currentRow();
    // An empty string means that no row is selected or that the row has no name.
    return row >= 0 && row < m_names.size() ? m_names[row] : QString();
}

void CScanDeviceSelectDialog::SelectDevice(const QString& name)
{
    const int row = static_cast<int>(m_names.indexOf(name));
    if (row >= 0) m_list->setCurrentRow(row);
}
