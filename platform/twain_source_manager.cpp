// The source manager behind DSM_Entry: SANE devices as TWAIN sources, each with our own dialog.

#include "platform/twain.h"

#include "platform/modal_seam.h"
#include "platform/sane_device.h"
#include "platform/scan_source_dialog.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSettings>
#include <QWidget>

namespace {

const QString kDefaultSourceKey = QStringLiteral("Scanner/DefaultSource");

// Carries the message by value, so it lives as long as the queued event does.
class TwainMessageEvent : public QEvent {
public:
    explicit TwainMessageEvent(TW_UINT16 message) : QEvent(static_cast<QEvent::Type>(TwainEventType()))
    {
        m_message.message = message;
    }
    const TwainWindowMessage& Message() const { return m_message; }

private:
    TwainWindowMessage m_message;
};

struct SourceManager {
    // Managers that opened us; each form view keeps one open while it lives.
    int openCount = 0;
    // SANE starts when a device is first asked for, so that an open manager costs nothing.
    bool saneStarted = false;
    CSaneDevice device;
    QString deviceName;
    TW_USERINTERFACE ui;
    ScanSettings settings;
    // Tells whether settings hold a choice accepted in the dialog for the open source; cleared at
    // each open, so that one device's settings are not offered for another.
    bool settingsChosen = false;
    // Set by a transfer until the end of it tells the application whether more sheets wait.
    bool morePending = false;
};

// One state for the whole process: every caller of DSM_Entry shares the same open count, device
// and pending flag.
SourceManager& Manager()
{
    static SourceManager manager;
    return manager;
}

QWidget* ParentWidget(QObject* parent)
{
    return qobject_cast<QWidget*>(parent);
}

// Posting queues the message, so the window gets it after the current call has returned. Qt's
// queue owns the event and deletes it; without a parent the message is dropped.
void PostToApplication(QObject* parent, TW_UINT16 message)
{
    if (parent) QCoreApplication::postEvent(parent, new TwainMessageEvent(message));
}

bool StartSane()
{
    SourceManager& m = Manager();
    SANE_Int version = 0;
    // After a failed sane_init the flag stays false, so the next request tries again.
    if (!m.saneStarted) m.saneStarted = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
    return m.saneStarted;
}

// The name stored by the user's selection wins while that device is still listed; otherwise the
// first device found is taken. Empty means that SANE did not start or listed nothing.
QString DefaultSourceName()
{
    if (!StartSane()) return {};
    QStringList names, descriptions;
    ListSaneDevices(names, descriptions);
    const QString remembered = QSettings().value(kDefaultSourceKey).toString();
    if (names.contains(remembered)) return remembered;
    return names.isEmpty() ? QString() : names.front();
}

// The source's own dialog; Scan announces a transfer, Cancel asks to be closed.
void ShowSourceDialog(QPointer<QObject> parent)
{
    SourceManager& m = Manager();
    // This runs from a queued call, so the source may have been closed or the window destroyed
    // since it was enabled; then no dialog appears and no message goes out.
    if (!m.device.IsOpen() || !parent) return;
    int lowest = 0, highest = 0;
    m.device.ResolutionRange(lowest, highest);
    // A second scan from the same open source starts from the settings accepted last, the first
    // one from what the device reports.
    const ScanSettings initial = m.settingsChosen ? m.settings : m.device.Current();
    CScanSourceDialog dialog(ParentWidget(parent), m.deviceName, lowest, highest,
                             m.device.Sources(), initial);
    if (RunModalDialog(dialog) != IDOK) {
        PostToApplication(parent, MSG_CLOSEDSREQ);
        return;
    }
    m.settings = dialog.Settings();
    m.settingsChosen = true;
    m.device.Apply(m.settings);
    PostToApplication(parent, MSG_XFERREADY);
}

// Opening the manager is the one request accepted while the count is zero. The rest either change
// the count or read and fill the caller's identity.
TW_INT16 CallToManager(TW_UINT32 group, TW_UINT16 dat, TW_UINT16 msg, void* data)
{
    SourceManager& m = Manager();
    if (group != DG_CONTROL) return TWRC_FAILURE;
    if (dat == DAT_PARENT && msg == MSG_OPENDSM) {
        ++m.openCount;
        return TWRC_SUCCESS;
    }
    if (m.openCount == 0) return TWRC_FAILURE;
    if (dat == DAT_PARENT && msg == MSG_CLOSEDSM) {
        // With two managers open, the first close passes even while a source is open, taking the
        // count from 2 to 1. The last one is refused until the source is closed, so that SANE is
        // not shut down under an open device.
        if (m.openCount == 1 && m.device.IsOpen()) return TWRC_FAILURE;
        if (--m.openCount == 0 && m.saneStarted) {
            sane_exit();
            m.saneStarted = false;
        }
        return TWRC_SUCCESS;
    }
    if (dat != DAT_IDENTITY || !data) return TWRC_FAILURE;
    auto& identity = *static_cast<TW_IDENTITY*>(data);
    if (msg == MSG_GETDEFAULT) {
        identity.ProductName = DefaultSourceName();
        return identity.ProductName.isEmpty() ? TWRC_FAILURE : TWRC_SUCCESS;
    }
    if (msg == MSG_OPENDS) {
        if (m.device.IsOpen()) return TWRC_FAILURE;
        const QString name = identity.ProductName.isEmpty() ? DefaultSourceName() : identity.ProductName;
        if (name.isEmpty() || !m.device.Open(name)) return TWRC_FAILURE;
        identity.Id = 1;
        // The caller may have passed an empty name, so it gets back the name of the device that
        // was really opened.
        identity.ProductName = name;
        m.deviceName = name;
        m.settingsChosen = false;
        return TWRC_SUCCESS;
    }
    if (msg == MSG_USERSELECT) {
        if (!StartSane()) return TWRC_FAILURE;
        QStringList names, descriptions;
        ListSaneDevices(names, descriptions);
        if (names.isEmpty()) return TWRC_FAILURE;
        CScanDeviceSelectDialog dialog(QApplication::activeWindow(), names, descriptions, identity.ProductName);
        // Cancelling leaves both the caller's identity and the remembered default as they were.
        if (RunModalDialog(dialog) != IDOK || dialog.SelectedDevice().isEmpty()) return TWRC_CANCEL;
        identity.ProductName = dialog.SelectedDevice();
        QSettings().setValue(kDefaultSourceKey, identity.ProductName);
        return TWRC_SUCCESS;
    }
    return TWRC_FAILURE;
}

// Handles requests to the open source. In a scan they come in this order: enable, the posted ready
// message, image info, native transfer, end of transfer, and the last two again while sheets may
// remain.
TW_INT16 CallToSource(TW_UINT32 group, TW_UINT16 dat, TW_UINT16 msg, void* data)
{
    SourceManager& m = Manager();
    if (m.openCount == 0 || !m.device.IsOpen()) return TWRC_FAILURE;
    if (group == DG_CONTROL && dat == DAT_EVENT && msg == MSG_PROCESSEVENT && data) {
        auto& event = *static_cast<TW_EVENT*>(data);
        // A null pEvent means that the event was not the source's; the caller then gets MSG_NULL
        // and goes on handling it itself.
        event.TWMessage = event.pEvent ? event.pEvent->message : TW_UINT16{MSG_NULL};
        return event.pEvent ? TWRC_DSEVENT : TWRC_NOTDSEVENT;
    }
    if (group == DG_CONTROL && dat == DAT_USERINTERFACE && data) {
        auto& ui = *static_cast<TW_USERINTERFACE*>(data);
        if (msg == MSG_DISABLEDS) return TWRC_SUCCESS;
        if (msg != MSG_ENABLEDS) return TWRC_FAILURE;
        m.ui = ui;
        QPointer<QObject> parent(ui.hParent);
        // Queued, so that enabling returns before the modal dialog starts its own event loop.
        // Without the dialog the transfer is announced at once, with the settings the device
        // already has.
        if (ui.ShowUI)
            QMetaObject::invokeMethod(QCoreApplication::instance(), [parent] { ShowSourceDialog(parent); },
                                      Qt::QueuedConnection);
        else
            PostToApplication(ui.hParent, MSG_XFERREADY);
        return TWRC_SUCCESS;
    }
    if (group == DG_CONTROL && dat == DAT_IDENTITY && msg == MSG_CLOSEDS) {
        m.device.Close();
        return TWRC_SUCCESS;
    }
    if (group == DG_CONTROL && dat == DAT_PENDINGXFERS && data) {
        auto& pending = *static_cast<TW_PENDINGXFERS*>(data);
        if (msg == MSG_RESET) {
            m.morePending = false;
            m.device.Cancel();
            pending.Count = 0;
            return TWRC_SUCCESS;
        }
        if (msg != MSG_ENDXFER) return TWRC_FAILURE;
        // After a good sheet from a feeder this gives 0xFFFF and the device is not cancelled, so
        // the batch can go on. After a flatbed page, or once the feeder has reported no more
        // sheets, it gives 0 and the scan is ended.
        pending.Count = m.morePending ? 0xFFFF : 0;
        if (!m.morePending) m.device.Cancel();
        m.morePending = false;
        return TWRC_SUCCESS;
    }
    if (group == DG_IMAGE && dat == DAT_IMAGEINFO && msg == MSG_GET && data) {
        auto& info = *static_cast<TW_IMAGEINFO*>(data);
        info = {};
        const int dpi = m.device.Resolution();
        info.XResolution.Whole = info.YResolution.Whole = static_cast<TW_INT16>(dpi);
        SANE_Parameters p{};
        // On failure the caller's record holds the resolution, with the size and depth left at
        // zero.
        if (!m.device.Parameters(p)) return TWRC_FAILURE;
        info.ImageWidth = p.pixels_per_line;
        info.ImageLength = p.lines;
        info.SamplesPerPixel = static_cast<TW_INT16>(p.format == SANE_FRAME_GRAY ? 1 : 3);
        // SANE's depth counts bits per sample: at depth 8, gray gives 1 * 8 = 8 and colour 3 * 8 =
        // 24.
        info.BitsPerPixel = static_cast<TW_INT16>(info.SamplesPerPixel * p.depth);
        return TWRC_SUCCESS;
    }
    if (group == DG_IMAGE && dat == DAT_IMAGENATIVEXFER && msg == MSG_GET && data) {
        auto& dib = *static_cast<GlobalBlock*>(data);
        const SANE_Status status = m.device.ReadPicture(dib);
        if (status == SANE_STATUS_GOOD) {
            // A feeder cannot tell here whether another sheet waits, so more is assumed; the next
            // transfer finds out.
            m.morePending = m.device.IsFeeder();
            return TWRC_XFERDONE;
        }
        m.morePending = false;
        // An empty feeder ends the batch as a user's cancel does.
        return status == SANE_STATUS_CANCELLED || status == SANE_STATUS_NO_DOCS ? TWRC_CANCEL : TWRC_FAILURE;
    }
    return TWRC_FAILURE;
}

} // namespace

int TwainEventType()
{
    // registerEventType hands out a new number on each call, so the first is kept; posting and
    // recognising must agree on it.
    static const int type = QEvent::registerEventType();
    return type;
}

TW_INT16 DSM_Entry(const TW_IDENTITY* origin, const TW_IDENTITY* destination, TW_UINT32 group, TW_UINT16 dat,
                   TW_UINT16 msg, void* data)
{
    if (!origin) return TWRC_FAILURE;
    // The identities are not read: origin must merely be present, and destination just selects the
    // handler.
    return destination ? CallToSource(group, dat, msg, data) : CallToManager(group, dat, msg, data);
}

const TwainWindowMessage* TwainMessageOf(const QEvent& event)
{
    // The pointer leads into the event itself and is valid no longer than the event.
    return event.type() == TwainEventType() ? &static_cast<const TwainMessageEvent&>(event).Message() : nullptr;
}
