#include "res/toolbar_icons.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <iterator>

namespace res {
namespace {

struct ButtonPicture {
    unsigned id;
    const char8_t* glyph;
    unsigned rgb;
    const char8_t* tip = u8"";
};

constexpr unsigned kFile = 0x2f5f9f, kEdit = 0x3f7f3f, kImage = 0x8f4f1f, kData = 0x1f7f7f, kObject = 0x5f3f9f,
                   kAlign = 0x7f2f5f, kFont = 0x202020;

constexpr ButtonPicture kPictures[] = {
    {57600, u8"新", kFile}, {57601, u8"開", kFile}, {57603, u8"保", kFile}, {32800, u8"調", kFile},
    {32956, u8"背", kFile}, {32895, u8"プ", kFile}, {57607, u8"印", kFile}, {32989, u8"定", kFile},
    {32980, u8"#", kFile}, {32771, u8"◧", kFile}, {32773, u8"◫", kFile}, {32772, u8"◨", kFile},
    {57643, u8"↶", kEdit}, {57644, u8"↷", kEdit}, {57635, u8"✂", kEdit}, {57634, u8"写", kEdit},
    {57637, u8"貼", kEdit}, {57632, u8"✕", kEdit}, {57636, u8"検", kEdit}, {57641, u8"置", kEdit},
    {32781, u8"ス", kImage}, {32984, u8"読", kImage}, {32985, u8"存", kImage}, {118, u8"＋", kImage},
    {119, u8"－", kImage}, {32860, u8"1", kImage}, {32968, u8"全", kImage}, {32787, u8"傾", kImage},
    {32917, u8"↺", kImage}, {32918, u8"⟲", kImage}, {32919, u8"↻", kImage},
    {32777, u8"表", kData}, {32981, u8"読", kData}, {32986, u8"存", kData}, {32776, u8"自", kData},
    {32778, u8"手", kData},
    {32951, u8"認", kObject, u8"自動表認識"}, {32979, u8"範", kObject, u8"表範囲指定"}, {32789, u8"↖", kObject},
    {33067, u8"ガ", kObject}, {32788, u8"A", kObject}, {33075, u8"括", kObject}, {32801, u8"i", kObject},
    {32949, u8"□", kObject}, {32958, u8"画", kObject}, {32998, u8"バ", kObject}, {33055, u8"▦", kObject, u8"表オブジェクトの作成"},
    {33009, u8"属", kObject}, {32946, u8"透", kObject, u8"オブジェクトの一括透過"},
    {32926, u8"透", kAlign, u8"オブジェクトの透過表示"}, {32940, u8"固", kObject, u8"オブジェクトの一括固定"},
    {32936, u8"固", kAlign, u8"オブジェクトの選択固定"}, {32790, u8"前", kObject}, {32791, u8"後", kObject},
    {32794, u8"⊤", kAlign}, {32795, u8"⊥", kAlign}, {32796, u8"⊢", kAlign}, {32797, u8"⊣", kAlign},
    {32994, u8"≡", kAlign}, {32995, u8"‖", kAlign}, {32996, u8"☰", kAlign}, {32997, u8"Ⅲ", kAlign},
    {32935, u8"↔", kAlign}, {32934, u8"↕", kAlign}, {32987, u8"⤢", kAlign}, {32991, u8"↺", kAlign},
    {32993, u8"⟲", kAlign}, {32992, u8"↻", kAlign},
    {59395, u8"A▲", kFont, u8"文字サイズ"}, {59394, u8"A▼", kFont, u8"文字サイズ"},
    {59396, u8"自", kFont, u8"自動サイズ"}, {59397, u8"B", kFont, u8"太字"}, {59398, u8"I", kFont, u8"斜体"},
    {59400, u8"U", kFont, u8"下線"}, {59399, u8"色", 0xc02020, u8"文字色"},
    {33094, u8"PDF", 0xb02020},
};

const ButtonPicture* FindPicture(unsigned id)
{
    const auto found = std::find_if(std::begin(kPictures), std::end(kPictures), [id](const ButtonPicture& p) { return p.id == id; });
    return found == std::end(kPictures) ? nullptr : found;
}

QString Utf8(const char8_t* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

QPixmap DrawPicture(const ButtonPicture& picture, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor ink = QColor::fromRgb(picture.rgb);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(ink.lighter(185));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
    const QString glyph = Utf8(picture.glyph);
    QFont font(QStringLiteral("IPAGothic"));
    font.setBold(true);
    font.setPixelSize(glyph.size() > 1 ? size * 4 / 10 : size * 7 / 10);
    painter.setFont(font);
    painter.setPen(ink.darker(130));
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
    return pixmap;
}

} // namespace

QIcon ToolBarIcon(unsigned commandId)
{
    const ButtonPicture* picture = FindPicture(commandId);
    if (!picture) return {};
    QIcon icon;
    icon.addPixmap(DrawPicture(*picture, 16));
    icon.addPixmap(DrawPicture(*picture, 24));
    return icon;
}

QString ToolBarTip(unsigned commandId)
{
    const ButtonPicture* picture = FindPicture(commandId);
    return picture ? Utf8(picture->tip) : QString();
}

} // namespace res
