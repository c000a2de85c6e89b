#include "frame/part_picture.h"

#include <QPainter>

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

PartPictureBox::PartPictureBox(const QString& title, QSize picture_size, QWidget* parent)
    : QWidget(parent), title_(title), picture_size_(picture_size)
{
}

void PartPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paint_part_picture(p, QRect(QPoint(0, 0), picture_size_.boundedTo(size())), title_);
}

}  // namespace sheet
