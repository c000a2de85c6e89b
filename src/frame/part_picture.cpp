#include "frame/part_picture.h"

#include <QPainter>
#include <string>
#include <unordered_map>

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

namespace {

// Thumbnails drawn so far, by part and size: a gallery opened again, or
// scrolled, blits them instead of painting every drawing anew.
std::unordered_map<std::string, QPixmap>& thumbnail_cache()
{
    static std::unordered_map<std::string, QPixmap> cache;
    return cache;
}

}  // namespace

void paint_part_thumbnail(QPainter& p, const QRect& area, std::string_view part_id, const QString& title)
{
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    std::string key(part_id);
    key += ' ' + std::to_string(area.width()) + 'x' + std::to_string(area.height()) + '@' + std::to_string(ratio);
    if (part_id.empty())
        key += title.toStdString();
    auto& cache = thumbnail_cache();
    auto it = cache.find(key);
    if (it == cache.end()) {
        QPixmap pm(area.size() * ratio);
        pm.setDevicePixelRatio(ratio);
        QPainter tp(&pm);
        paint_drawing_or_frame(tp, QRect(QPoint(0, 0), area.size()), part_id, title, DrawingSize::thumbnail);
        tp.end();
        it = cache.emplace(std::move(key), std::move(pm)).first;
    }
    p.drawPixmap(area.topLeft(), it->second);
}

void clear_thumbnail_cache() { thumbnail_cache().clear(); }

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
