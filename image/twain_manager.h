#pragma once

// The application side of scanning: the TWAIN states from nothing loaded (1) to transferring (7),
// the calls that move between them, and the transfer of every picture a source has ready.

#include "platform/twain.h"

#include <memory>

class QWidget;

// Whole + Frac / 65536 in single precision, truncated toward zero.
int Fix32ToInt(TW_FIX32 value);

class CTwainManager {
public:
    CTwainManager();
    CTwainManager(const CTwainManager&) = delete;
    CTwainManager& operator=(const CTwainManager&) = delete;
    ~CTwainManager();

    static bool IsAvailable();
    void SetDefaultWindow(QWidget* window) { m_pDefaultWindow = window; }
    int GetState() const { return m_nState; }
    TW_INT16 GetLastReturnCode() const { return m_nLastReturnCode; }
    const TW_IMAGEINFO& GetImageInfoRecord() const { return m_imageInfo; }
    void SetShowUI(bool show) { m_bShowUI = show; }

    bool LoadSourceManager();
    bool OpenSourceManager(QWidget* window = nullptr);
    bool OpenDefaultSource();
    bool EnableSource(QWidget* window = nullptr);
    bool DisableSource();
    bool CloseSource();
    bool CloseSourceManager(QWidget* window = nullptr);
    bool UnloadSourceManager();
    bool EndXfer();
    bool ResetXfers();
    bool DropToState(int target, QWidget* window = nullptr);
    bool BeginAcquire(QWidget* window = nullptr);
    bool SelectSource(QWidget* window = nullptr);
    // True when the message came from the open source and is dealt with.
    bool FilterEvent(const TwainWindowMessage* message);
    void GetImageInfo();

protected:
    virtual void OnXferReady(const TwainWindowMessage& message);
    virtual void OnCloseDsRequest();
    // The receiver owns the packed bitmap.
    virtual void OnDibReceived(GlobalBlock dib);
    virtual void OnStateChange(int state);
    // 0: the source manager did not open; 1: the default source did not open.
    virtual void OnError(int code);

    void SetState(int state);
    bool CallManager(TW_UINT32 group, TW_UINT16 dat, TW_UINT16 msg, void* data);
    bool CallSource(TW_UINT32 group, TW_UINT16 dat, TW_UINT16 msg, void* data);

private:
    class EventTap;
    QWidget* ResolveWindow(QWidget* window) const;
    void WatchWindow(QWidget* window);

    int m_nState = 1;
    int m_nEntryState = 1;
    TW_INT16 m_nLastReturnCode = TWRC_SUCCESS;
    TW_IDENTITY m_appId;
    TW_IMAGEINFO m_imageInfo;
    TW_USERINTERFACE m_ui;
    bool m_bShowUI = true;
    TW_PENDINGXFERS m_pending;
    QWidget* m_pDefaultWindow = nullptr;
    std::unique_ptr<EventTap> m_tap;
};
