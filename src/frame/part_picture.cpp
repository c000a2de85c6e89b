#include "frame/part_picture.h"

#include <QPainter>

#include "calculators/drawing_registry.h"
#include "frame/drawing_painter.h"
#include "frame/font_map.h"

namespace sheet {

void paint_part_picture(QPainter& p, const QRect& area, const QString& title)
{
    p.fillRect(area, QColor(246, 246, 242));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawRect(area.adjusted(0, 0, -1, -1));
    p.setPen(QColor(90, 90, 90));
    p.setFont(layout_font("", area.width() < 200 ? 9 : 12));
    p.drawText(area.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, title);
}

QPixmap part_picture(int width, int height, const QString& title)
{
    QPixmap pm(std::max(width, 1), std::max(height, 1));
    QPainter p(&pm);
    paint_part_picture(p, pm.rect(), title);
    return pm;
}

namespace {

void paint_drawing_or_frame(QPainter& p, const QRect& area, std::string_view part_id, const QString& title,
                            DrawingSize size)
{
    if (const PartDrawing* drawing = part_drawing(part_id)) {
        p.fillRect(area, Qt::white);
        paint_drawing(p, QRectF(area), *drawing, size);
    } else {
        paint_part_picture(p, area, title);
    }
}

}  // namespace

void paint_part_drawing(QPainter& p, const QRect& area, std::string_view part_id, const QString& title)
{
    paint_drawing_or_frame(p, area, part_id, title, DrawingSize::page);
}

void paint_part_thumbnail(QPainter& p, const QRect& area, std::string_view part_id, const QString& title)
{
    paint_drawing_or_frame(p, area, part_id, title, DrawingSize::thumbnail);
}

PartPictureBox::PartPictureBox(const QString& title, std::string_view part_id, QSize picture_size, QWidget* parent)
    : QWidget(parent), title_(title), part_id_(part_id), picture_size_(picture_size)
{
}

void PartPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paint_part_drawing(p, QRect(QPoint(0, 0), picture_size_.boundedTo(size())), part_id_, title_);
}

}  // namespace sheet
