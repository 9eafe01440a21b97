/*
 * Drives a scanner through the SANE C library: lists devices, opens one, reads and sets its
 * options by name, and scans a picture into a bitmap block. Options go through OptionIndex, which
 * gives -1 when the device is closed or lacks the option, and Descriptor turns that into null, so
 * the option methods need no check of their own for an open device. ReadPicture runs ReadFrames on
 * a worker thread and builds the bitmap afterwards in the calling thread. The open handle is the
 * state the methods share, and null means closed.
 */
#include "platform/sane_device.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstring>
#include <thread>

namespace {

// Index 0 is SANE's count of options and -1 means not found, so neither yields a descriptor.
const SANE_Option_Descriptor* Descriptor(SANE_Handle handle, int index)
{
    return index > 0 ? sane_get_option_descriptor(handle, index) : nullptr;
}

// A device may give resolution as a whole number or as 16.16 fixed point; the half added rounds
// the latter, so 299.99 gives 300.
int ToDpi(const SANE_Option_Descriptor& d, SANE_Word value)
{
    return d.type == SANE_TYPE_FIXED ? static_cast<int>(SANE_UNFIX(value) + 0.5) : value;
}

SANE_Word FromDpi(const SANE_Option_Descriptor& d, int dpi)
{
    return d.type == SANE_TYPE_FIXED ? SANE_FIX(dpi) : dpi;
}

// Runs `work` on a thread of its own while the calling thread goes on painting; user input waits,
// so no command can start while the device is read.
template <class Work>
SANE_Status OffTheUserInterfaceThread(Work work)
{
    SANE_Status status = SANE_STATUS_GOOD;
    QEventLoop loop;
    std::thread worker([&] {
        status = work();
        // Queued, so that a worker that finishes before exec() has begun still ends the loop: the
        // call waits until the loop handles events. A direct quit() would be lost then.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The join makes the worker's write to `status` visible here and keeps `loop` alive until the
    // worker has finished with it.
    worker.join();
    return status;
}

} // namespace

void ListSaneDevices(QStringList& names, QStringList& descriptions)
{
    // SANE owns this null-terminated array, so the texts are copied out. SANE_TRUE limits the
    // search to devices attached to this machine. Both lists grow together, so an index in one
    // fits the other.
    const SANE_Device** devices = nullptr;
    if (sane_get_devices(&devices, SANE_TRUE) != SANE_STATUS_GOOD || !devices) return;
    for (int i = 0; devices[i]; ++i) {
        names << QString::fromUtf8(devices[i]->name);
        descriptions << QStringLiteral("%1 %2 (%3)").arg(QString::fromUtf8(devices[i]->vendor),
                                                         QString::fromUtf8(devices[i]->model),
                                                         QString::fromUtf8(devices[i]->name));
    }
}

bool CSaneDevice::Open(const QString& name)
{
    Close();
    // On failure the handle is set back to null, whatever sane_open left in it, because the other
    // methods take a non-null handle as an open device.
    return sane_open(name.toUtf8().constData(), &m_handle) == SANE_STATUS_GOOD || (m_handle = nullptr, false);
}

void CSaneDevice::Close()
{
    if (!m_handle) return;
    // Ends a scan still under way, such as a feeder batch that ReadPicture left open.
    sane_cancel(m_handle);
    sane_close(m_handle);
    m_handle = nullptr;
}

// Searches afresh on each call, because setting one option can make others active or inactive. An
// inactive option counts as missing.
int CSaneDevice::OptionIndex(const char* name) const
{
    if (!m_handle) return -1;
    SANE_Int count = 0;
    // The value of option 0 is the number of options, itself included, so the named ones run from
    // 1 to count - 1.
    if (sane_control_option(m_handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD) return -1;
    for (int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(m_handle, i);
        if (d && d->name && std::strcmp(d->name, name) == 0 && SANE_OPTION_IS_ACTIVE(d->cap)) return i;
    }
    return -1;
}

int CSaneDevice::Resolution() const
{
    const int index = OptionIndex(SANE_NAME_SCAN_RESOLUTION);
    const SANE_Option_Descriptor* d = Descriptor(m_handle, index);
    SANE_Word value = 0;
    // SANE writes `size` bytes through the pointer, so an option larger than one word would
    // overrun `value`. The 0 returned here means unknown to Current and ReadPicture.
    if (!d || d->size != sizeof(SANE_Word) ||
        sane_control_option(m_handle, index, SANE_ACTION_GET_VALUE, &value, nullptr) != SANE_STATUS_GOOD)
        return 0;
    return ToDpi(*d, value);
}

void CSaneDevice::ResolutionRange(int& lowest, int& highest) const
{
    // These limits stand when the device has no resolution option or puts no range or list on it.
    lowest = 50;
    highest = 1200;
    const SANE_Option_Descriptor* d = Descriptor(m_handle, OptionIndex(SANE_NAME_SCAN_RESOLUTION));
    if (!d) return;
    if (d->constraint_type == SANE_CONSTRAINT_RANGE) {
        lowest = ToDpi(*d, d->constraint.range->min);
        highest = ToDpi(*d, d->constraint.range->max);
    } else if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list[0] > 0) {
        // Element 0 of a word list holds the number of values after it: {3, 75, 150, 300} gives 75
        // and 300.
        lowest = ToDpi(*d, d->constraint.word_list[1]);
        highest = ToDpi(*d, d->constraint.word_list[d->constraint.word_list[0]]);
    }
}

QStringList CSaneDevice::StringChoices(const char* name) const
{
    QStringList choices;
    const SANE_Option_Descriptor* d = Descriptor(m_handle, OptionIndex(name));
    // Only a string list has the null-terminated `string_list` member of the union; reading it for
    // another constraint type would follow a wrong pointer.
    if (!d || d->type != SANE_TYPE_STRING || d->constraint_type != SANE_CONSTRAINT_STRING_LIST) return choices;
    for (int i = 0; d->constraint.string_list[i]; ++i) choices << QString::fromUtf8(d->constraint.string_list[i]);
    return choices;
}

QStringList CSaneDevice::Sources() const { return StringChoices(SANE_NAME_SCAN_SOURCE); }

QString CSaneDevice::Source() const
{
    const int index = OptionIndex(SANE_NAME_SCAN_SOURCE);
    const SANE_Option_Descriptor* d = Descriptor(m_handle, index);
    if (!d || d->type != SANE_TYPE_STRING || d->size <= 0) return {};
    // One byte more than the option's size, so the text is terminated even if the device fills all
    // of it.
    std::vector<char> value(static_cast<std::size_t>(d->size) + 1, '\0');
    if (sane_control_option(m_handle, index, SANE_ACTION_GET_VALUE, value.data(), nullptr) != SANE_STATUS_GOOD) return {};
    return QString::fromUtf8(value.data());
}

bool CSaneDevice::IsFeeder() const
{
    // SANE has no flag for a feeder, so the name of the source decides, as in "Automatic Document
    // Feeder" or "ADF Duplex". With no source option the text is empty and the answer is false.
    const QString source = Source();
    return source.contains(QLatin1String("Feeder"), Qt::CaseInsensitive) ||
           source.contains(QLatin1String("ADF"), Qt::CaseInsensitive);
}

void CSaneDevice::SetString(const char* name, const QString& value)
{
    const int index = OptionIndex(name);
    const SANE_Option_Descriptor* d = Descriptor(m_handle, index);
    if (!d || d->type != SANE_TYPE_STRING || d->size <= 0) return;
    // Has the option's full size, since the device may read that much and may write back the value
    // it settled on.
    std::vector<char> buffer(static_cast<std::size_t>(d->size), '\0');
    const QByteArray bytes = value.toUtf8();
    // At most size - 1 bytes are copied, so the last zero stays as terminator; a longer text is
    // cut.
    std::memcpy(buffer.data(), bytes.constData(), std::min<std::size_t>(bytes.size(), buffer.size() - 1));
    sane_control_option(m_handle, index, SANE_ACTION_SET_VALUE, buffer.data(), nullptr);
}

void CSaneDevice::SetNumber(const char* name, int value)
{
    const int index = OptionIndex(name);
    const SANE_Option_Descriptor* d = Descriptor(m_handle, index);
    // The device reads exactly one word from `word`, so options of another type or size are left
    // alone.
    if (!d || (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED) || d->size != sizeof(SANE_Word)) return;
    SANE_Word word = FromDpi(*d, value);
    sane_control_option(m_handle, index, SANE_ACTION_SET_VALUE, &word, nullptr);
}

void CSaneDevice::Apply(const ScanSettings& settings)
{
    // Options the device lacks are skipped and refused values are not reported; Current tells what
    // the device really holds.
    const QStringList modes = StringChoices(SANE_NAME_SCAN_MODE);
    if (settings.mode == ScanMode::Colour) {
        SetString(SANE_NAME_SCAN_MODE, QString::fromLatin1(SANE_VALUE_SCAN_MODE_COLOR));
        SetNumber(SANE_NAME_BIT_DEPTH, 8);
    } else if (settings.mode == ScanMode::Grey) {
        SetString(SANE_NAME_SCAN_MODE, QString::fromLatin1(SANE_VALUE_SCAN_MODE_GRAY));
        SetNumber(SANE_NAME_BIT_DEPTH, 8);
    } else if (modes.contains(QString::fromLatin1(SANE_VALUE_SCAN_MODE_LINEART))) {
        SetString(SANE_NAME_SCAN_MODE, QString::fromLatin1(SANE_VALUE_SCAN_MODE_LINEART));
    } else {
        // Devices without a line-art mode give it as one-bit grey.
        SetString(SANE_NAME_SCAN_MODE, QString::fromLatin1(SANE_VALUE_SCAN_MODE_GRAY));
        SetNumber(SANE_NAME_BIT_DEPTH, 1);
    }
    SetNumber(SANE_NAME_SCAN_RESOLUTION, settings.resolution);
    if (!settings.source.isEmpty()) SetString(SANE_NAME_SCAN_SOURCE, settings.source);
}

ScanSettings CSaneDevice::Current() const
{
    ScanSettings settings;
    SANE_Parameters p{};
    // Any format but grey counts as colour, including devices that send red, green and blue as
    // separate frames. If the parameters cannot be read, the mode keeps the default of
    // ScanSettings.
    if (Parameters(p))
        settings.mode = p.format == SANE_FRAME_GRAY ? (p.depth == 1 ? ScanMode::LineArt : ScanMode::Grey) : ScanMode::Colour;
    if (const int dpi = Resolution(); dpi > 0) settings.resolution = dpi;
    settings.source = Source();
    return settings;
}

bool CSaneDevice::Parameters(SANE_Parameters& parameters) const
{
    return m_handle && sane_get_parameters(m_handle, &parameters) == SANE_STATUS_GOOD;
}

// Reads one picture, which is a single frame or, on devices that scan each colour separately,
// three, with a sane_start for each. It runs on the worker thread and does not cancel on failure;
// ReadPicture does that.
SANE_Status CSaneDevice::ReadFrames(std::vector<SaneFrame>& frames)
{
    for (;;) {
        SANE_Status status = sane_start(m_handle);
        if (status != SANE_STATUS_GOOD) return status;
        SaneFrame frame;
        status = sane_get_parameters(m_handle, &frame.parameters);
        if (status != SANE_STATUS_GOOD) return status;
        // SANE gives -1 lines when the height is not known in advance; the buffer then just grows
        // as data arrives.
        if (frame.parameters.lines > 0 && frame.parameters.bytes_per_line > 0)
            frame.bytes.reserve(static_cast<std::size_t>(frame.parameters.lines) *
                                static_cast<std::size_t>(frame.parameters.bytes_per_line));
        std::uint8_t buffer[64 * 1024];
        for (;;) {
            SANE_Int length = 0;
            status = sane_read(m_handle, buffer, sizeof buffer, &length);
            if (status == SANE_STATUS_EOF) break;
            if (status != SANE_STATUS_GOOD) return status;
            // A read may deliver fewer bytes than asked for, so only `length` of them count.
            frame.bytes.insert(frame.bytes.end(), buffer, buffer + length);
        }
        const bool last = frame.parameters.last_frame;
        frames.push_back(std::move(frame));
        // The limit of three ends the loop even if a device never marks its last frame.
        if (last || frames.size() >= 3) return SANE_STATUS_GOOD;
    }
}

SANE_Status CSaneDevice::ReadPicture(GlobalBlock& dib)
{
    // Cleared first, so that every failure leaves the caller with an empty block.
    dib.clear();
    if (!m_handle) return SANE_STATUS_INVAL;
    std::vector<SaneFrame> frames;
    // `frames` belongs to the worker until this returns. A feeder that has run out makes
    // sane_start fail with SANE_STATUS_NO_DOCS, which reaches the caller as the end of the batch.
    const SANE_Status status = OffTheUserInterfaceThread([&] { return ReadFrames(frames); });
    if (status != SANE_STATUS_GOOD) {
        sane_cancel(m_handle);
        return status;
    }
    // A sheet is done; the next sane_start begins the next one.
    if (!IsFeeder()) sane_cancel(m_handle);
    // Without a known resolution the picture is marked as 96 dpi.
    const int dpi = Resolution() > 0 ? Resolution() : 96;
    dib = DibFromSaneFrames(frames, dpi, dpi);
    return dib.empty() ? SANE_STATUS_INVAL : SANE_STATUS_GOOD;
}

void CSaneDevice::Cancel()
{
    // Also ends a feeder batch, which ReadPicture leaves open after each good sheet.
    if (m_handle) sane_cancel(m_handle);
}
