#include "frame/part_picture.h"

#include <QPainter>

#include "frame/font_map.h"

namespace sheet {

QPixmap part_picture(int width, int height, const QString& title)
{
    QPixmap pm(std::max(width, 1), std::max(height, 1));
    pm.fill(QColor(246, 246, 242));
    QPainter p(&pm);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawRect(0, 0, pm.width() - 1, pm.height() - 1);
    p.setPen(QColor(90, 90, 90));
    p.setFont(layout_font("", 12));
    p.drawText(QRect(8, 8, pm.width() - 16, pm.height() - 16), Qt::AlignCenter | Qt::TextWordWrap, title);
    return pm;
}

}  // namespace sheet
