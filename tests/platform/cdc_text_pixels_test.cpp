// Text drawn straight through the device context keeps every pixel of the picture recorded in
// the fixtures: an opaque background, character extra, centred and broken lines, an underlined
// prefix, a character the face lacks and text turned by its escapement.

#include "platform/cdc.h"

#include "platform/scoped_font.h"
#include "tests/support/canvas.h"
#include "tests/support/pixel_fixture.h"

#include <gtest/gtest.h>

namespace {

LOGFONT Font(const char16_t* face, int height, int escapement = 0)
{
    LOGFONT font = MakeLogFont(QString::fromUtf16(face), height);
    font.lfEscapement = escapement;
    return font;
}

} // namespace

TEST(CdcTextPixels, DeviceContextTextKeepsItsPixels)
{
    QImage page = WhiteCanvas(390, 260);
    {
        CDC dc(page);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(100, 100);
        dc.SetViewportExt(130, 130);
        {
            const ScopedFont font(dc, Font(u"ＭＳ Ｐゴシック", 14));
            dc.SetBkColor(RGB(255, 255, 192));
            dc.TextOut(4, 4, QStringLiteral("Opaque 背景 AVATAR"));
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextCharacterExtra(2);
            dc.TextOut(4, 22, QStringLiteral("Extra 字間 Wo, 𠀋"));
            dc.SetTextCharacterExtra(0);
            dc.SetTextColor(RGB(0, 0, 255));
            CRect box(4, 44, 150, 110);
            dc.DrawText(QStringLiteral("中央に寄せて折り返す長い文章 and words"), &box, DT_CENTER | DT_WORDBREAK);
            CRect prefix(4, 112, 150, 130);
            dc.DrawText(QStringLiteral("&File && 保存(&S)"), &prefix, DT_LEFT);
            CRect clipped(4, 132, 60, 140);
            dc.DrawText(QStringLiteral("Clipped 切り取り"), &clipped, DT_LEFT | DT_SINGLELINE);
        }
        {
            const ScopedFont font(dc, Font(u"ＭＳ 明朝", 16, 450));
            dc.TextOut(200, 120, QStringLiteral("Turned 斜め"));
        }
    }
    ExpectSamePixelsAsFixture(page, QStringLiteral(CORVANE_TEST_FIXTURES "/platform/device_context_text.png"));
}
