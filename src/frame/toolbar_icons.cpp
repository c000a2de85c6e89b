#include "frame/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "frame/font_map.h"

namespace sheet {

namespace {

void draw_grid_of_tiles(QPainter& p, QColor c)
{
    p.setBrush(c);
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 2; ++col)
            p.drawRect(5 + col * 12, 5 + r * 12, 10, 10);
}

}  // namespace

QIcon toolbar_icon(int index)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 90), 1.5));
    switch (index) {
    case 0:  // service: a speech bubble
        p.setBrush(QColor(250, 210, 90));
        p.drawRoundedRect(QRectF(3, 5, 26, 18), 5, 5);
        p.drawLine(QPointF(10, 23), QPointF(8, 29));
        p.drawLine(QPointF(8, 29), QPointF(16, 23));
        break;
    case 1:  // accessories: a wrench-like cross of tools
        p.setPen(QPen(QColor(90, 90, 100), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(7, 25, 25, 7);
        p.setPen(QPen(QColor(200, 80, 60), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(7, 7, 25, 25);
        break;
    case 2: {  // arc drawing: an arc over its chord with offsets
        p.setBrush(Qt::NoBrush);
        p.drawLine(4, 26, 28, 26);
        p.setPen(QPen(QColor(30, 110, 180), 2));
        p.drawArc(QRectF(4, 10, 24, 32), 0, 180 * 16);
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
        for (int x : {10, 16, 22})
            p.drawLine(x, 26, x, 13);
        break;
    }
    case 3:  // manual: an open book
        p.setBrush(QColor(240, 240, 250));
        p.drawRect(QRectF(4, 6, 12, 20));
        p.drawRect(QRectF(16, 6, 12, 20));
        p.drawLine(7, 11, 13, 11);
        p.drawLine(7, 15, 13, 15);
        p.drawLine(19, 11, 25, 11);
        p.drawLine(19, 15, 25, 15);
        break;
    case 4:  // second gallery
        draw_grid_of_tiles(p, QColor(120, 180, 120));
        break;
    default:  // first gallery
        draw_grid_of_tiles(p, QColor(110, 150, 210));
        break;
    }
    return QIcon(pm);
}

QPixmap title_picture()
{
    QPixmap pm(768, 583);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 583);
    sky.setColorAt(0, QColor(226, 234, 244));
    sky.setColorAt(1, QColor(180, 198, 220));
    p.fillRect(pm.rect(), sky);

    // A developed oblique-cut cylinder: the flat pattern bounded by a cosine curve.
    QPainterPath pattern;
    const double left = 60, right = 460, base = 470, mid = 330, amp = 70;
    pattern.moveTo(left, base);
    for (int i = 0; i <= 200; ++i) {
        const double x = left + (right - left) * i / 200.0;
        pattern.lineTo(x, mid - amp * std::cos(6.283185307 * i / 200.0));
    }
    pattern.lineTo(right, base);
    pattern.closeSubpath();
    p.setPen(QPen(QColor(40, 60, 90), 2));
    p.setBrush(QColor(250, 250, 245, 220));
    p.drawPath(pattern);
    p.setPen(QPen(QColor(90, 110, 140), 1, Qt::DashLine));
    for (int i = 1; i < 12; ++i) {
        const double x = left + (right - left) * i / 12.0;
        p.drawLine(QPointF(x, base), QPointF(x, mid - amp * std::cos(6.283185307 * i / 12.0)));
    }

    // A Y-shaped pipe fitting in outline.
    p.setPen(QPen(QColor(50, 70, 100), 2));
    p.setBrush(QColor(205, 215, 228));
    p.drawRect(QRectF(600, 330, 60, 170));
    p.save();
    p.translate(630, 335);
    p.rotate(-35);
    p.drawRect(QRectF(-30, -150, 60, 150));
    p.restore();
    p.save();
    p.translate(630, 335);
    p.rotate(35);
    p.drawRect(QRectF(-30, -150, 60, 150));
    p.restore();

    p.setPen(QColor(30, 45, 80));
    p.setFont(layout_font("楷体_GB2312", 30));
    p.drawText(QRect(0, 40, 768, 60), Qt::AlignCenter, QStringLiteral("钣金展开计算"));
    return pm;
}

}  // namespace sheet
