#pragma once

// What every harness needs before its first input: a headless application with the fonts, the
// width maps the text layout measures with, answers for every message box and dialog, so a run
// never waits on a person, and settings and data folders of its own in memory: reading a
// document writes settings, which must neither touch the user's nor wait on a disk. Inputs that
// readers take as files are written to the same memory folder.

#include "foundation/width_maps.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

inline void SetUpHarness()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString memory = QStringLiteral("/dev/shm");
    static QTemporaryDir home(QDir(memory).exists() ? memory + QStringLiteral("/fuzz-XXXXXX") : QString());
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        qputenv(variable, home.path().toLocal8Bit());
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    if (!LoadWidthMapFiles(QStringLiteral(CORVANE_SOURCE_RES_DIR "/data/FtoH.map"),
                           QStringLiteral(CORVANE_SOURCE_RES_DIR "/data/HtoF.map")))
        std::abort();
    SetMessageBoxResponder([](const MessageBoxRequest&) { return IDCANCEL; });
    SetDialogResponder([](QDialog&) { return IDCANCEL; });
}

// The two entry points libFuzzer calls, handing every input to `reader`.
#define CORVANE_FUZZ_READER(reader)                                                            \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                         \
    {                                                                                          \
        SetUpHarness();                                                                        \
        return 0;                                                                              \
    }                                                                                          \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)          \
    {                                                                                          \
        reader(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))); \
        return 0;                                                                              \
    }
