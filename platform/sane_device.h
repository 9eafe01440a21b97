#pragma once

// One open SANE device: its few options the scan settings touch, and the reading of a picture.

#include "platform/sane_frames.h"
#include "platform/scan_source_dialog.h"

#include <QString>
#include <QStringList>

#include <sane/sane.h>
#include <sane/saneopts.h>

class CSaneDevice {
public:
    CSaneDevice() = default;
    CSaneDevice(const CSaneDevice&) = delete;
    CSaneDevice& operator=(const CSaneDevice&) = delete;
    ~CSaneDevice() { Close(); }

    bool Open(const QString& name);
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }

    int Resolution() const;
    void ResolutionRange(int& lowest, int& highest) const;
    // The choices of the "source" option; empty when the device has none.
    QStringList Sources() const;
    QString Source() const;
    // True when the chosen source feeds sheet after sheet.
    bool IsFeeder() const;
    void Apply(const ScanSettings& settings);
    ScanSettings Current() const;

    // The parameters of the next picture as the device announces them.
    bool Parameters(SANE_Parameters& parameters) const;
    // Reads one whole picture, away from the user-interface thread, which keeps painting in the
    // meantime. Returns the device's status: SANE_STATUS_GOOD with the bitmap in `dib`.
    SANE_Status ReadPicture(GlobalBlock& dib);
    void Cancel();

private:
    int OptionIndex(const char* name) const;
    QStringList StringChoices(const char* name) const;
    void SetString(const char* name, const QString& value);
    void SetNumber(const char* name, int value);
    SANE_Status ReadFrames(std::vector<SaneFrame>& frames);

    SANE_Handle m_handle = nullptr;
};

// The SANE devices present, as names and descriptions.
void ListSaneDevices(QStringList& names, QStringList& descriptions);
