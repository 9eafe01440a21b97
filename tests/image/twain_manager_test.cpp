/*
 * Runs the scan manager against SANE's own "test" device and compares what it delivers with the
 * output of the scanimage tool. SaneTestDevice writes the configuration, RecordingManager collects
 * the pictures, states and errors passed to its callbacks, and a queued responder answers the
 * dialogs. BeginAcquire() just enables the source; the dialog and the transfer follow when
 * DeliverPosted() hands out the posted events, so results must be read after it. States follow
 * TWAIN's numbering: 3 is an open manager, 4 an open source, 5 an enabled one, 6 a transfer ready
 * and 7 a transfer running.
 */
#include "image/twain_manager.h"
#include "platform/message_box.h"
#include "platform/scan_source_dialog.h"
#include "tests/support/modal_responder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cstring>

#include <dlfcn.h>

namespace {

// A private SANE configuration holding only the "test" device, with the given test.conf lines.
// SANE reads the folder's name once per process, so every test shares one folder.
class SaneTestDevice {
public:
    // Constructing another device overwrites both files in the shared folder, so the newest
    // configuration counts. Empty `backends` leaves SANE with no device to offer.
    explicit SaneTestDevice(const QByteArray& conf, const QByteArray& backends = "test\n")
    {
        static QTemporaryDir folder;
        KeepTestBackendMapped();
        m_dir = folder.path();
        Write(QStringLiteral("dll.conf"), backends);
        Write(QStringLiteral("test.conf"), conf);
        qputenv("SANE_CONFIG_DIR", m_dir.toLocal8Bit());
    }

    // What scanimage writes for the device as PNM, with the same configuration.
    QByteArray ScanImage(const QStringList& options) const
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set for the child process alone. The environment copied above already holds
        // SANE_CONFIG_DIR, as the constructor put it into this process.
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CORVANE_SANE_READER_CANCEL_PRELOAD));
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("scanimage"), QStringList{"-d", "test", "--format=pnm"} + options);
        // These expectations don't stop the test: on a failure the output so far is still
        // returned, and the caller's comparison fails as well.
        EXPECT_TRUE(tool.waitForFinished(60000)) << "scanimage " << options.join(u' ').toStdString();
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return tool.readAllStandardOutput();
    }

private:
    // The test backend's reader thread loses its buffer when a read is cancelled under it. SANE
    // unloads the backend at exit, which would leave the leak checker an unnamed module; held
    // mapped, the backend is named and its own leak is suppressed by name, nothing else.
    static void KeepTestBackendMapped()
    {
        // The static makes this happen once per process, and RTLD_NODELETE keeps the library
        // mapped even after SANE closes its own handle.
        static void* const backend = dlopen(CORVANE_SANE_BACKEND_DIR "/libsane-test.so.1", RTLD_NOW | RTLD_NODELETE);
        (void)backend;
    }

    void Write(const QString& name, const QByteArray& text) const
    {
        QFile file(m_dir + u'/' + name);
        // A failed assertion leaves just this function, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QString m_dir;
};

// Keeps what the callbacks receive in order of arrival, so tests can compare whole sequences. The
// vectors grow over several acquisitions unless a test clears them.
class RecordingManager : public CTwainManager {
public:
    std::vector<GlobalBlock> dibs;
    std::vector<int> states;
    std::vector<int> errors;

protected:
    void OnDibReceived(GlobalBlock dib) override { dibs.push_back(std::move(dib)); }
    void OnStateChange(int state) override { states.push_back(state); }
    void OnError(int code) override { errors.push_back(code); }
};

// Delivers what the source posted: its dialog, then its messages to the window.
void DeliverPosted()
{
    // Answering the dialog leads to further posted messages, so the queue is drained more than
    // once.
    for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents();
}

DialogResponder ScanWith(ScanMode mode, int dpi, const QString& source = {})
{
    // Captures by value, because the responder runs after the arguments of this call are gone.
    return [=](QDialog& dialog) {
        auto& settings = dynamic_cast<CScanSourceDialog&>(dialog);
        settings.SetMode(mode);
        settings.SetResolution(dpi);
        settings.SetSource(source);
        return static_cast<int>(IDOK);
    };
}

// Pixels top-down as R, G, B bytes, read straight from the stored rows and the colour table.
std::vector<std::uint8_t> DibRgb(const GlobalBlock& dib, int& width, int& height)
{
    std::int32_t w, h;
    std::uint16_t bits;
    std::uint32_t headerSize, colours;
    // Fields are copied out by offset instead of through PackedDib, which keeps this check
    // independent of the code that handles DIBs elsewhere. The offsets are header size 0, width 4,
    // height 8, bit count 14 and colours used 32.
    std::memcpy(&headerSize, dib.data(), 4);
    std::memcpy(&w, dib.data() + 4, 4);
    std::memcpy(&h, dib.data() + 8, 4);
    std::memcpy(&bits, dib.data() + 14, 2);
    std::memcpy(&colours, dib.data() + 32, 4);
    width = w;
    height = h;
    const std::uint8_t* table = dib.data() + headerSize;
    // Relies on the header's colour count: it must be 0 for 24-bit pictures and the real table
    // length for 1 and 8 bits, or the rows would be read from the wrong place.
    const std::uint8_t* rows = table + colours * 4;
    // Rows are padded to 4 bytes: 314 pixels of 24 bits take 942 bytes and are stored in 944.
    const std::size_t stride = (static_cast<std::size_t>(w) * bits + 31) / 32 * 4;
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < h; ++y) {
        // The last stored row is the top one, so y = 0 reads row h - 1.
        const std::uint8_t* row = rows + stride * static_cast<std::size_t>(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            if (bits == 24) {
                rgb.insert(rgb.end(), {row[x * 3 + 2], row[x * 3 + 1], row[x * 3]});
                continue;
            }
            // In 1-bit rows the leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
            const unsigned index = bits == 8 ? row[x] : (row[x / 8] >> (7 - x % 8)) & 1;
            rgb.insert(rgb.end(), {table[index * 4 + 2], table[index * 4 + 1], table[index * 4]});
        }
    }
    return rgb;
}

// Pixels of a P4, P5 or P6 file as R, G, B bytes (P4: 1 is black).
std::vector<std::uint8_t> PnmRgb(const QByteArray& pnm, int& width, int& height)
{
    int pos = 0;
    // Returns the next header word, skipping white space and comments that run from # to the end
    // of the line.
    const auto token = [&] {
        for (;;) {
            while (pos < pnm.size() && std::isspace(static_cast<unsigned char>(pnm[pos]))) ++pos;
            if (pos < pnm.size() && pnm[pos] == '#') {
                while (pos < pnm.size() && pnm[pos] != '\n') ++pos;
                continue;
            }
            break;
        }
        const int start = pos;
        while (pos < pnm.size() && !std::isspace(static_cast<unsigned char>(pnm[pos]))) ++pos;
        return pnm.mid(start, pos - start);
    };
    const QByteArray kind = token();
    width = token().toInt();
    height = token().toInt();
    // P4 has no maximum value in its header; for the other kinds it is read and dropped.
    if (kind != "P4") token();
    // Exactly one white-space byte ends the header. Skipping more could swallow pixel bytes that
    // happen to look like white space.
    ++pos;
    std::vector<std::uint8_t> rgb;
    const auto* data = reinterpret_cast<const std::uint8_t*>(pnm.constData()) + pos;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (kind == "P6") {
                const std::uint8_t* p = data + (static_cast<std::size_t>(y) * width + x) * 3;
                rgb.insert(rgb.end(), {p[0], p[1], p[2]});
            } else if (kind == "P5") {
                const std::uint8_t g = data[static_cast<std::size_t>(y) * width + x];
                rgb.insert(rgb.end(), {g, g, g});
            } else {
                // P4 rows fill whole bytes, so 314 pixels take 40 bytes.
                const std::uint8_t byte = data[static_cast<std::size_t>(y) * ((width + 7) / 8) + x / 8];
                const std::uint8_t level = (byte >> (7 - x % 8)) & 1 ? 0 : 255;
                rgb.insert(rgb.end(), {level, level, level});
            }
        }
    return rgb;
}

// For a 2-byte field the upper half of the zeroed value stays 0, which gives the right number on a
// little-endian machine.
std::int32_t HeaderField(const GlobalBlock& dib, int offset, int width = 4)
{
    std::int32_t value = 0;
    std::memcpy(&value, dib.data() + offset, static_cast<std::size_t>(width));
    return value;
}

class TwainAcquisition : public ::testing::Test {
protected:
    // The answer is queued before anything can open the dialog. State 5 is checked before the
    // posted events run, so it shows that enabling the source doesn't wait for the user.
    void Acquire(const DialogResponder& answer)
    {
        m_modal.AnswerDialog(answer);
        manager.SetDefaultWindow(&m_window);
        ASSERT_TRUE(manager.BeginAcquire());
        ASSERT_EQ(manager.GetState(), 5);
        DeliverPosted();
    }

    ModalResponder m_modal;
    // Declared before the manager, so the window still exists while the manager is destroyed.
    QWidget m_window;
    RecordingManager manager;
};

} // namespace

TEST(Fix32, TruncatesTowardZero)
{
    // The second part counts 65536ths, so this is 299.5. The next value is -1 + 0.5 = -0.5 and
    // must give 0, where taking the whole part alone would give -1.
    EXPECT_EQ(Fix32ToInt({299, 0x8000}), 299);
    EXPECT_EQ(Fix32ToInt({-1, 0x8000}), 0);
    EXPECT_EQ(Fix32ToInt({-3, 0}), -3);
}

TEST_F(TwainAcquisition, ScansEqualScanimageByteForByte)
{
    struct Case {
        const char* name;
        QByteArray conf;
        ScanMode mode;
        QStringList scanimage;
        int bitCount;
    };
    // Each case pairs a device configuration and scan mode with the scanimage options for the same
    // scan. The last two reach 24 bits by other routes: colours sent in separate passes, and a
    // height not known beforehand.
    const Case cases[] = {
        {"colour", "test-picture \"Grid\"\n", ScanMode::Colour, {"--mode", "Color", "--resolution", "100"}, 24},
        {"grey", "test-picture \"Color pattern\"\n", ScanMode::Grey, {"--mode", "Gray", "--resolution", "100"}, 8},
        {"line art", "test-picture \"Grid\"\n", ScanMode::LineArt, {"--mode", "Gray", "--depth", "1", "--resolution", "100"}, 1},
        {"three-pass", "test-picture \"Color pattern\"\nthree-pass true\nthree-pass-order GBR\n", ScanMode::Colour,
         {"--mode", "Color", "--resolution", "100"}, 24},
        {"unknown height", "test-picture \"Grid\"\nhand-scanner true\n", ScanMode::Colour,
         {"--mode", "Color", "--resolution", "100"}, 24},
    };
    for (const Case& c : cases) {
        SaneTestDevice device(c.conf);
        // A fresh manager for each case, so one picture is expected and earlier ones can't be
        // mistaken for it.
        RecordingManager scans;
        QWidget window;
        scans.SetDefaultWindow(&window);
        m_modal.AnswerDialog(ScanWith(c.mode, 100));
        ASSERT_TRUE(scans.BeginAcquire()) << c.name;
        DeliverPosted();
        ASSERT_EQ(scans.dibs.size(), 1u) << c.name;
        EXPECT_EQ(scans.GetState(), 5) << c.name;
        const GlobalBlock& dib = scans.dibs.front();
        EXPECT_EQ(HeaderField(dib, 14, 2), c.bitCount) << c.name;
        // 100 dpi in pixels per metre.
        EXPECT_EQ(HeaderField(dib, 24), 3937) << c.name;
        EXPECT_EQ(HeaderField(dib, 28), 3937) << c.name;
        int w = 0, h = 0, pw = 0, ph = 0;
        const std::vector<std::uint8_t> ours = DibRgb(dib, w, h);
        const std::vector<std::uint8_t> theirs = PnmRgb(device.ScanImage(c.scanimage), pw, ph);
        EXPECT_EQ(w, pw) << c.name;
        EXPECT_EQ(h, ph) << c.name;
        // Compared inside EXPECT_TRUE so that a mismatch doesn't print both whole pictures.
        EXPECT_TRUE(ours == theirs) << c.name;
        // Fixed numbers for one case, so the size isn't judged by scanimage's answer alone.
        if (c.mode == ScanMode::Colour && &c == &cases[0]) {
            EXPECT_EQ(w, 314);
            EXPECT_EQ(h, 393);
        }
        // Closes the session before the next case rewrites the configuration.
        scans.CloseSourceManager();
    }
}

TEST_F(TwainAcquisition, TheFeederDeliversItsTenSheetsThenTheSourceWaitsEnabled)
{
    SaneTestDevice device("test-picture \"Grid\"\n");
    Acquire(ScanWith(ScanMode::Grey, 50, QStringLiteral("Automatic Document Feeder")));
    // One picture per sheet, from a single acquisition.
    EXPECT_EQ(manager.dibs.size(), 10u);
    EXPECT_EQ(manager.GetState(), 5);
}

TEST_F(TwainAcquisition, AFailingReadIsResetAndACancelledOneEnded)
{
    {
        SaneTestDevice device("read-status-code \"SANE_STATUS_IO_ERROR\"\n");
        Acquire(ScanWith(ScanMode::Grey, 50));
        EXPECT_TRUE(manager.dibs.empty());
        EXPECT_EQ(manager.GetState(), 5);
        // Tries, each back to 6, then the reset.
        EXPECT_EQ(std::count(manager.states.begin(), manager.states.end(), 6), 4);
        manager.CloseSourceManager();
    }
    {
        SaneTestDevice device("read-status-code \"SANE_STATUS_CANCELLED\"\n");
        // Cleared after closing, so the states recorded by the first half and its closing don't
        // enter the exact sequence below.
        manager.states.clear();
        Acquire(ScanWith(ScanMode::Grey, 50));
        EXPECT_TRUE(manager.dibs.empty());
        // The transfer state is reached and ended.
        EXPECT_EQ(manager.states, (std::vector<int>{3, 4, 5, 6, 7, 5}));
        EXPECT_EQ(manager.GetState(), 5);
    }
}

TEST_F(TwainAcquisition, ClosingTheSourceDialogClosesTheSource)
{
    SaneTestDevice device("");
    Acquire([](QDialog&) { return static_cast<int>(IDCANCEL); });
    EXPECT_TRUE(manager.dibs.empty());
    // Cancelling closes the source but leaves the manager open.
    EXPECT_EQ(manager.GetState(), 3);
}

TEST_F(TwainAcquisition, NoDeviceReportsTheSourceAndDropsBack)
{
    SaneTestDevice device("", "");
    manager.SetDefaultWindow(&m_window);
    EXPECT_FALSE(manager.BeginAcquire());
    EXPECT_EQ(manager.errors, std::vector<int>{1});
    EXPECT_EQ(manager.GetState(), 1);
}

TEST_F(TwainAcquisition, ClosingStepsDownAndAMessageArrivingLateIsIgnored)
{
    SaneTestDevice device("");
    manager.SetDefaultWindow(&m_window);
    // No dialog answer is queued here, as the source is enabled without its own window.
    manager.SetShowUI(false);
    ASSERT_TRUE(manager.BeginAcquire());
    EXPECT_TRUE(manager.BeginAcquire()) << "already enabled";
    EXPECT_TRUE(manager.DropToState(5));
    EXPECT_TRUE(manager.CloseSourceManager());
    EXPECT_EQ(manager.GetState(), 2);
    // What the source posted while enabled is handed out now, after closing, and must deliver no
    // picture.
    DeliverPosted();
    EXPECT_TRUE(manager.dibs.empty());
}

TEST_F(TwainAcquisition, SelectingASourceMakesItTheDefault)
{
    SaneTestDevice device("number_of_devices 2\n");
    manager.SetDefaultWindow(&m_window);
    m_modal.AnswerDialog([](QDialog& dialog) {
        // The second of the two devices, so the final check can't pass just because the first is
        // the default.
        dynamic_cast<CScanDeviceSelectDialog&>(dialog).SelectDevice(QStringLiteral("test:1"));
        return static_cast<int>(IDOK);
    });
    EXPECT_TRUE(manager.SelectSource());
    EXPECT_EQ(manager.GetState(), 1);
    // A cancelled selection must keep the earlier choice, which the device name shown at the end
    // confirms.
    m_modal.AnswerDialog([](QDialog&) { return static_cast<int>(IDCANCEL); });
    EXPECT_FALSE(manager.SelectSource());
    EXPECT_EQ(manager.GetState(), 3);
    QString opened;
    m_modal.AnswerDialog([&](QDialog& dialog) {
        // `opened` is captured by reference, which works because the responder runs within
        // DeliverPosted() below.
        opened = dialog.findChild<QLabel*>()->text();
        return static_cast<int>(IDCANCEL);
    });
    ASSERT_TRUE(manager.BeginAcquire());
    DeliverPosted();
    EXPECT_EQ(opened, QStringLiteral("test:1"));
}
