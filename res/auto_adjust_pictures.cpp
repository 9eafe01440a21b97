#include "res/auto_adjust_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kCaptionHeight = 56;
const QColor kInk(0, 0, 0);
const QColor kRed(220, 30, 30);
const QColor kCase(200, 204, 212);
const QColor kCaseEdge(90, 96, 110);
const QColor kGlass(150, 190, 215);

// An A4 sheet `width` pixels wide at `topLeft` with the test page's figure: the 2 by 3 inch
// frame 2 inches from the corner and the arrow whose tip is 1 inch from both edges.
void DrawTestSheet(QPainter& painter, QPointF topLeft, double width)
{
    const double inch = width / 8.27;
    const QRectF sheet(topLeft, QSizeF(width, inch * 11.69));
    painter.setPen(QPen(kCaseEdge, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, 2));
    painter.drawRect(QRectF(topLeft + QPointF(2 * inch, 2 * inch), QSizeF(2 * inch, 3 * inch)));
    const QPointF tip = topLeft + QPointF(inch, inch);
    painter.drawLine(topLeft + QPointF(1.7 * inch, 1.7 * inch), tip);
    painter.drawLine(tip, tip + QPointF(0.15 * inch, 0.08 * inch));
    painter.drawLine(tip, tip + QPointF(0.08 * inch, 0.15 * inch));
}

// The corner the arrow points at, ringed.
void MarkCorner(QPainter& painter, QPointF corner)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kRed, 3));
    painter.drawEllipse(corner, 14, 14);
}

void DrawCaption(QPainter& painter, const QString& caption)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(kInk);
    const QRect area(8, kAutoAdjustPictureHeight - kCaptionHeight, kAutoAdjustPictureWidth - 16, kCaptionHeight - 4);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

// A machine's grey body.
void DrawCase(QPainter& painter, const QRectF& body)
{
    painter.setPen(QPen(kCaseEdge, 2));
    painter.setBrush(kCase);
    painter.drawRoundedRect(body, 10, 10);
}

QImage BlankPicture()
{
    QImage picture(kAutoAdjustPictureWidth, kAutoAdjustPictureHeight, QImage::Format_RGB32);
    picture.fill(QColor(245, 246, 248));
    return picture;
}

QImage DrawPrintPicture()
{
    QImage picture = BlankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The printer, its output tray open towards the sheet.
    DrawCase(painter, QRectF(20, 70, 150, 90));
    painter.setBrush(QColor(60, 64, 74));
    painter.drawRect(QRectF(40, 92, 110, 8));
    painter.setBrush(QColor(120, 200, 120));
    painter.drawEllipse(QPointF(150, 140), 5, 5);
    // The sheet it prints.
    const QPointF sheet(250, 20);
    const double width = 130;
    DrawTestSheet(painter, sheet, width);
    MarkCorner(painter, sheet);
    painter.setPen(QPen(kCaseEdge, 3));
    painter.drawLine(QPointF(180, 110), QPointF(232, 110));
    QPainterPath head;
    head.moveTo(240, 110);
    head.lineTo(228, 103);
    head.lineTo(228, 117);
    head.closeSubpath();
    painter.fillPath(head, kCaseEdge);
    DrawCaption(painter, QStringLiteral("A4の用紙をﾌﾟﾘﾝﾀにセットして、テスト用紙を印刷してください。"
                                        "印刷済みのテスト用紙があるときは「スキップ」を押してください。"));
    return picture;
}

QImage DrawScanPicture()
{
    QImage picture = BlankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The flatbed seen from above, lid open: the glass and its reference corner.
    const QRectF body(60, 8, 280, 190);
    DrawCase(painter, body);
    painter.setBrush(kGlass);
    const QRectF glass = body.adjusted(16, 16, -16, -16);
    painter.drawRect(glass);
    // The printed sheet on the glass, turned so that its arrow corner lies in the glass's corner.
    painter.save();
    painter.translate(glass.topLeft());
    painter.rotate(-90);
    painter.translate(-glass.height(), 0);
    DrawTestSheet(painter, QPointF(0, 0), glass.height());
    painter.restore();
    MarkCorner(painter, glass.bottomLeft());
    DrawCaption(painter, QStringLiteral("印刷したテスト用紙を、矢印の角をｽｷｬﾅの原点に合わせてまっすぐセットして、スキャンしてください。"));
    return picture;
}

} // namespace

const QImage& AutoAdjustPrintPicture()
{
    static const QImage picture = DrawPrintPicture();
    return picture;
}

const QImage& AutoAdjustScanPicture()
{
    static const QImage picture = DrawScanPicture();
    return picture;
}
