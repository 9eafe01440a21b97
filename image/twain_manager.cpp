/*
 * Drives a TWAIN source through the numbered states of the protocol, from 1 (nothing loaded) to 7
 * (a transfer to be acknowledged). Requests go through CallManager and CallSource, which move
 * m_nState by the outcome, and the other methods check that state before and after a request.
 * BeginAcquire climbs to 5; from there the source's window messages arrive through EventTap and
 * FilterEvent, and OnXferReady fetches the images. DropToState leads back down one level at a
 * time. The entry flag, the availability and the source's identity are shared by the whole
 * process.
 */
#include "image/twain_manager.h"

#include "platform/frame_wnd.h"
#include "platform/win_app.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// A source that keeps failing its transfer is given up after this many tries in a row.
constexpr int kTransferTries = 3;

// The source manager is our own, in the program: once it is "loaded" its entry is known for the
// rest of the process.
bool g_entryKnown = false;
// 0 means not asked yet, a positive value available.
int g_availability = 0;
TW_IDENTITY g_sourceId;

TW_IDENTITY ApplicationIdentity()
{
    TW_IDENTITY id;
    id.Version.MajorNum = 1;
    id.Version.MinorNum = 0;
    id.Version.Language = 13;
    id.Version.Country = 1;
    id.Version.Info = QStringLiteral("<?>");
    id.ProtocolMajor = 1;
    id.ProtocolMinor = 6;
    id.SupportedGroups = DG_CONTROL | DG_IMAGE;
    id.Manufacturer = id.ProductFamily = id.ProductName = QStringLiteral("<?>");
    return id;
}

} // namespace

// The fraction counts in 65536ths and the result is cut toward zero: Whole 2 with Frac 32768 is
// 2.5 and gives 2.
int Fix32ToInt(TW_FIX32 value)
{
    return static_cast<int>(static_cast<float>(value.Whole) + static_cast<float>(value.Frac) / 65536.0f);
}

// Hands the source's messages posted to the parent window to the manager before anything else.
class CTwainManager::EventTap : public QObject {
public:
    explicit EventTap(CTwainManager& manager) : m_manager(manager) {}
    void Watch(QWidget* window)
    {
        if (m_window == window) return;
        // m_window is a QPointer and turns null when the window is destroyed, so the filter is
        // never removed from a dead window.
        if (m_window) m_window->removeEventFilter(this);
        m_window = window;
        if (window) window->installEventFilter(this);
    }
    ~EventTap() override { Watch(nullptr); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const TwainWindowMessage* message = TwainMessageOf(*event);
        if (!message) return QObject::eventFilter(watched, event);
        m_manager.FilterEvent(message);
        // A TWAIN message stops here whatever FilterEvent returns, since it means nothing to the
        // window itself.
        return true;
    }

private:
    CTwainManager& m_manager;
    QPointer<QWidget> m_window;
};

CTwainManager::CTwainManager() : m_appId(ApplicationIdentity()), m_tap(std::make_unique<EventTap>(*this))
{
    SetState(1);
}

CTwainManager::~CTwainManager()
{
    // The order matters: UnloadSourceManager acts only in state 2, which closing the manager has
    // to reach first. A derived object's part is already gone, so the hooks called from here are
    // this class's own.
    CloseSourceManager();
    UnloadSourceManager();
}

bool CTwainManager::IsAvailable()
{
    if (g_entryKnown) return true;
    // SANE is linked into the program, so the manager can always be loaded.
    if (g_availability == 0) g_availability = 1;
    return g_availability > 0;
}

void CTwainManager::SetState(int state)
{
    m_nState = state;
    OnStateChange(state);
}

// The window given comes first, then the default window, then the main window of the application;
// the result can still be null.
QWidget* CTwainManager::ResolveWindow(QWidget* window) const
{
    if (window) return window;
    if (m_pDefaultWindow) return m_pDefaultWindow;
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

void CTwainManager::WatchWindow(QWidget* window) { m_tap->Watch(window); }

bool CTwainManager::LoadSourceManager()
{
    if (m_nState >= 2) return true;
    g_entryKnown = true;
    g_availability = 1;
    SetState(2);
    return m_nState >= 2;
}

bool CTwainManager::CallManager(TW_UINT32 group, TW_UINT16 dat, TW_UINT16 msg, void* data)
{
    if (!g_entryKnown) return false;
    // The null source addresses the request to the manager itself. Only a successful request moves
    // the state.
    m_nLastReturnCode = DSM_Entry(&m_appId, nullptr, group, dat, msg, data);
    if (m_nLastReturnCode != TWRC_SUCCESS) return false;
    if (group == DG_CONTROL && dat == DAT_PARENT && msg == MSG_OPENDSM) SetState(3);
    else if (group == DG_CONTROL && dat == DAT_PARENT && msg == MSG_CLOSEDSM) SetState(2);
    else if (group == DG_CONTROL && dat == DAT_IDENTITY && msg == MSG_OPENDS) SetState(4);
    return true;
}

bool CTwainManager::CallSource(TW_UINT32 group, TW_UINT16 dat, TW_UINT16 msg, void* data)
{
    if (!g_entryKnown) return false;
    m_nLastReturnCode = DSM_Entry(&m_appId, &g_sourceId, group, dat, msg, data);
    const bool success = m_nLastReturnCode == TWRC_SUCCESS;
    // Here the state follows the message and not the return code, because a handled event is
    // answered with TWRC_DSEVENT and not with TWRC_SUCCESS.
    if (group == DG_CONTROL && dat == DAT_EVENT && msg == MSG_PROCESSEVENT) {
        const TW_UINT16 event = static_cast<TW_EVENT*>(data)->TWMessage;
        if (event == MSG_XFERREADY) SetState(6);
        else if (event == MSG_CLOSEDSREQ) SetState(5);
    } else if (group == DG_CONTROL && dat == DAT_PENDINGXFERS) {
        // After an ended transfer, Count tells how many are left: with 1 left the state is 6 and
        // the next can start, with 0 it is back to 5.
        if (success && msg == MSG_RESET) SetState(5);
        else if (success && msg == MSG_ENDXFER) SetState(static_cast<TW_PENDINGXFERS*>(data)->Count != 0 ? 6 : 5);
    } else if (group == DG_CONTROL && dat == DAT_USERINTERFACE) {
        if (success && msg == MSG_DISABLEDS) SetState(4);
        else if (success && msg == MSG_ENABLEDS) SetState(5);
    } else if (group == DG_CONTROL && dat == DAT_IDENTITY && msg == MSG_CLOSEDS) {
        if (success) SetState(3);
    } else if (group == DG_IMAGE && dat == DAT_IMAGENATIVEXFER && msg == MSG_GET) {
        // A cancelled transfer also goes to 7, as it must be acknowledged with MSG_ENDXFER like a
        // finished one. Any other result leaves it pending in 6.
        SetState(m_nLastReturnCode == TWRC_XFERDONE || m_nLastReturnCode == TWRC_CANCEL ? 7 : 6);
    }
    return success;
}

bool CTwainManager::OpenSourceManager(QWidget* window)
{
    if (!LoadSourceManager()) return false;
    QWidget* parent = ResolveWindow(window);
    if (m_nState < 3) CallManager(DG_CONTROL, DAT_PARENT, MSG_OPENDSM, parent);
    return m_nState >= 3;
}

bool CTwainManager::OpenDefaultSource()
{
    if (m_nState != 3) return false;
    // Clears what an earlier open left behind, so that the default source is asked for and not the
    // previous one.
    g_sourceId.Id = 0;
    g_sourceId.ProductName.clear();
    CallManager(DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, &g_sourceId);
    return m_nState == 4;
}

bool CTwainManager::EnableSource(QWidget* window)
{
    if (m_nState != 4) return false;
    QWidget* parent = ResolveWindow(window);
    m_ui.ShowUI = m_bShowUI;
    m_ui.ModalUI = false;
    m_ui.hParent = parent;
    // Watched before the source is enabled, so that no message posted during the call is missed.
    WatchWindow(parent);
    CallSource(DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDS, &m_ui);
    return m_nState == 5;
}

bool CTwainManager::DisableSource()
{
    if (m_nState == 5) CallSource(DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, &m_ui);
    // The watch must last as long as the source is enabled, so it ends only once the state has
    // really dropped.
    if (m_nState < 5) WatchWindow(nullptr);
    return m_nState < 5;
}

bool CTwainManager::CloseSource()
{
    m_nLastReturnCode = TWRC_SUCCESS;
    // Transfers still pending are ended and reset first, so the source is never closed mid-way.
    if (m_nState > 5) DropToState(5);
    // Each step needs the state the one before it reached: from 5, disabling gives 4 and closing
    // gives 3. If one fails, the later ones are skipped and the result is false.
    if (m_nState == 5) DisableSource();
    if (m_nState == 4) CallSource(DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, &g_sourceId);
    return m_nState < 4;
}

bool CTwainManager::CloseSourceManager(QWidget* window)
{
    CloseSource();
    if (m_nState >= 3) CallManager(DG_CONTROL, DAT_PARENT, MSG_CLOSEDSM, ResolveWindow(window));
    return m_nState < 3;
}

bool CTwainManager::UnloadSourceManager()
{
    m_nLastReturnCode = TWRC_SUCCESS;
    if (m_nState == 2) {
        g_entryKnown = false;
        SetState(1);
    }
    return m_nState == 1;
}

bool CTwainManager::EndXfer()
{
    if (m_nState == 7) CallSource(DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, &m_pending);
    return m_nState < 7;
}

bool CTwainManager::ResetXfers()
{
    // Ending the current transfer can leave others pending in state 6; the reset then discards
    // them all.
    EndXfer();
    if (m_nState == 6) CallSource(DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, &m_pending);
    return m_nState < 6;
}

bool CTwainManager::DropToState(int target, QWidget* window)
{
    // A step returns true only once its level is left, so the loop moves on or stops with false.
    // The target must be at least 1, because in state 1 there is nothing lower to reach. A target
    // at or above the present state does nothing.
    while (m_nState > target) {
        bool stepped = false;
        switch (m_nState) {
        case 7: stepped = EndXfer(); break;
        case 6: stepped = ResetXfers(); break;
        case 5: stepped = DisableSource(); break;
        case 4: stepped = CloseSource(); break;
        case 3: stepped = CloseSourceManager(window); break;
        default: stepped = UnloadSourceManager(); break;
        }
        if (!stepped) return false;
    }
    return true;
}

bool CTwainManager::BeginAcquire(QWidget* window)
{
    // Remembered so that a failure puts back the state the caller had, and does not close a
    // manager that was already open.
    m_nEntryState = m_nState;
    QWidget* parent = ResolveWindow(window);
    if (m_nState < 3 && !OpenSourceManager(parent)) {
        OnError(0);
        DropToState(m_nEntryState, parent);
        return false;
    }
    if (m_nState < 4 && !OpenDefaultSource()) {
        OnError(1);
        DropToState(m_nEntryState, parent);
        return false;
    }
    if (m_nState >= 5) return true;
    // True means only that the source is enabled; the images come later, through FilterEvent.
    if (EnableSource(parent)) return true;
    DropToState(m_nEntryState, parent);
    return false;
}

bool CTwainManager::SelectSource(QWidget* window)
{
    const int remembered = m_nState;
    QWidget* parent = ResolveWindow(window);
    if (!OpenSourceManager(parent)) {
        OnError(0);
        return false;
    }
    TW_IDENTITY chosen;
    CallManager(DG_CONTROL, DAT_IDENTITY, MSG_GETDEFAULT, &chosen);
    if (!CallManager(DG_CONTROL, DAT_IDENTITY, MSG_USERSELECT, &chosen)) return false;
    // Started from state 1, the selection opens the manager up to 3 and drops back to 1 here.
    DropToState(remembered, parent);
    return true;
}

bool CTwainManager::FilterEvent(const TwainWindowMessage* message)
{
    if (m_nState < 5) return false;
    TW_EVENT event;
    event.pEvent = message;
    CallSource(DG_CONTROL, DAT_EVENT, MSG_PROCESSEVENT, &event);
    // Read before the handlers below run, since their own requests overwrite m_nLastReturnCode.
    const bool consumed = m_nLastReturnCode == TWRC_DSEVENT;
    if (event.TWMessage == MSG_XFERREADY) OnXferReady(*message);
    else if (event.TWMessage == MSG_CLOSEDSREQ) OnCloseDsRequest();
    return consumed;
}

void CTwainManager::GetImageInfo() { CallSource(DG_IMAGE, DAT_IMAGEINFO, MSG_GET, &m_imageInfo); }

// Fetches images until none is pending. With two waiting, the state goes 6, 7, 6, 7, 5 and the
// loop ends.
void CTwainManager::OnXferReady(const TwainWindowMessage&)
{
    GetImageInfo();
    int failures = 0;
    do {
        GlobalBlock dib;
        CallSource(DG_IMAGE, DAT_IMAGENATIVEXFER, MSG_GET, &dib);
        if (m_nLastReturnCode != TWRC_XFERDONE) dib.clear();
        // State 6 after the request means that the transfer failed. The third failure in a row
        // resets all pending transfers; a transfer that reaches 7 starts the count again.
        if (m_nState == 6 && ++failures >= kTransferTries) {
            ResetXfers();
            break;
        }
        if (m_nState == 7) failures = 0;
        // Acknowledged before the image is handed over, so OnDibReceived runs outside state 7. If
        // it closes the source, the state is no longer 6 and the loop stops.
        EndXfer();
        if (!dib.empty()) OnDibReceived(std::move(dib));
    } while (m_nState == 6);
}

// Leaves the manager open in state 3 when closing succeeds.
void CTwainManager::OnCloseDsRequest() { CloseSource(); }

void CTwainManager::OnDibReceived(GlobalBlock) {}

void CTwainManager::OnStateChange(int) {}

// BeginAcquire and SelectSource pass 0 when the manager cannot be opened; BeginAcquire passes 1
// when the default source cannot.
void CTwainManager::OnError(int) {}
