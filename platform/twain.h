#pragma once

// The TWAIN protocol as the acquisition code speaks it: the records, triplets and return codes it
// uses, and the source manager's one entry. Our source manager's sources are SANE devices.

#include "platform/global_block.h"

#include <QString>

#include <cstdint>

class QEvent;
class QObject;

using TW_UINT16 = std::uint16_t;
using TW_UINT32 = std::uint32_t;
using TW_INT16 = std::int16_t;
using TW_INT32 = std::int32_t;

struct TW_FIX32 {
    TW_INT16 Whole = 0;
    TW_UINT16 Frac = 0;
};

struct TW_VERSION {
    TW_UINT16 MajorNum = 0;
    TW_UINT16 MinorNum = 0;
    TW_UINT16 Language = 0;
    TW_UINT16 Country = 0;
    QString Info;
};

struct TW_IDENTITY {
    TW_UINT32 Id = 0;
    TW_VERSION Version;
    TW_UINT16 ProtocolMajor = 0;
    TW_UINT16 ProtocolMinor = 0;
    TW_UINT32 SupportedGroups = 0;
    QString Manufacturer;
    QString ProductFamily;
    // The SANE device name for a source.
    QString ProductName;
};

struct TW_IMAGEINFO {
    TW_FIX32 XResolution;
    TW_FIX32 YResolution;
    TW_INT32 ImageWidth = 0;
    TW_INT32 ImageLength = 0;  // -1 while the height is not known before the scan
    TW_INT16 SamplesPerPixel = 0;
    TW_INT16 BitsPerPixel = 0;
};

struct TW_USERINTERFACE {
    bool ShowUI = true;
    bool ModalUI = false;
    // The window the source's dialog belongs to and its events go to.
    QObject* hParent = nullptr;
};

struct TW_PENDINGXFERS {
    TW_UINT16 Count = 0;  // 0xFFFF: more may follow, the source does not know how many
    TW_UINT32 EOJ = 0;
};

// What the source posts to the application's window: the messages the acquisition filters.
struct TwainWindowMessage {
    TW_UINT16 message = 0;  // MSG_XFERREADY or MSG_CLOSEDSREQ
};

struct TW_EVENT {
    const TwainWindowMessage* pEvent = nullptr;
    TW_UINT16 TWMessage = 0;
};

enum : TW_UINT32 { DG_CONTROL = 0x0001, DG_IMAGE = 0x0002 };
enum : TW_UINT16 {
    DAT_EVENT = 0x0002,
    DAT_IDENTITY = 0x0003,
    DAT_PARENT = 0x0004,
    DAT_PENDINGXFERS = 0x0005,
    DAT_USERINTERFACE = 0x0009,
    DAT_IMAGEINFO = 0x0101,
    DAT_IMAGENATIVEXFER = 0x0104,
};
enum : TW_UINT16 {
    MSG_NULL = 0x0000,
    MSG_GET = 0x0001,
    MSG_GETDEFAULT = 0x0003,
    MSG_RESET = 0x0007,
    MSG_XFERREADY = 0x0101,
    MSG_CLOSEDSREQ = 0x0102,
    MSG_OPENDSM = 0x0301,
    MSG_CLOSEDSM = 0x0302,
    MSG_OPENDS = 0x0401,
    MSG_CLOSEDS = 0x0402,
    MSG_USERSELECT = 0x0403,
    MSG_DISABLEDS = 0x0501,
    MSG_ENABLEDS = 0x0502,
    MSG_PROCESSEVENT = 0x0601,
    MSG_ENDXFER = 0x0701,
};
enum : TW_INT16 {
    TWRC_SUCCESS = 0,
    TWRC_FAILURE = 1,
    TWRC_CANCEL = 3,
    TWRC_DSEVENT = 4,
    TWRC_NOTDSEVENT = 5,
    TWRC_XFERDONE = 6,
};

// The Qt event type under which a source posts a TwainWindowMessage to its parent window.
int TwainEventType();

// The message a source posted, when `event` carries one.
const TwainWindowMessage* TwainMessageOf(const QEvent& event);

// The source manager's entry. `destination` is null for calls to the manager and the open
// source's identity for calls to it. For DAT_IMAGENATIVEXFER the data is a GlobalBlock that
// receives the packed bitmap.
TW_INT16 DSM_Entry(const TW_IDENTITY* origin, const TW_IDENTITY* destination, TW_UINT32 group, TW_UINT16 dat,
                   TW_UINT16 msg, void* data);
