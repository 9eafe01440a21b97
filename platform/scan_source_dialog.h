#pragma once

// The dialogs SANE devices do not bring themselves: the settings of one scan, and the choice of
// the scanner that later scans use.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QListWidget;
class QSpinBox;

enum class ScanMode { Colour, Grey, LineArt };

struct ScanSettings {
    int resolution = 200;
    ScanMode mode = ScanMode::Colour;
    QString source;  // empty: the device has no choice of source
};

class CScanSourceDialog : public QDialog {
    Q_OBJECT

public:
    // Resolutions the device takes, lowest and highest; `sources` may be empty.
    CScanSourceDialog(QWidget* parent, const QString& deviceName, int lowestDpi, int highestDpi,
                      const QStringList& sources, const ScanSettings& initial);

    ScanSettings Settings() const;
    void SetResolution(int dpi);
    void SetMode(ScanMode mode);
    void SetSource(const QString& source);

private:
    QSpinBox* m_resolution;
    QComboBox* m_mode;
    QComboBox* m_source = nullptr;
};

class CScanDeviceSelectDialog : public QDialog {
    Q_OBJECT

public:
    // Each device as its name and a description; `current` is preselected.
    CScanDeviceSelectDialog(QWidget* parent, const QStringList& names, const QStringList& descriptions,
                            const QString& current);

    QString SelectedDevice() const;
    void SelectDevice(const QString& name);

private:
    QListWidget* m_list;
    QStringList m_names;
};
