// The picture a page's picture box shows, and a gallery tile's thumbnail.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <string_view>

class QPainter;

namespace sheet {

// A neutral frame with the part's title in it; it stands in wherever a part
// has no drawing.
void paint_part_picture(QPainter& painter, const QRect& area, const QString& title);
QPixmap part_picture(int width, int height, const QString& title);

// The part's drawing on white when it has one, else the frame: at page size,
// or as the tile's thumbnail.
void paint_part_drawing(QPainter& painter, const QRect& area, std::string_view part_id, const QString& title);
void paint_part_thumbnail(QPainter& painter, const QRect& area, std::string_view part_id, const QString& title);
// Thumbnails are drawn once per part and size and kept; this forgets them
// (for measuring a first opening).
void clear_thumbnail_cache();

// A picture box that paints its part picture (top-left, at most the picture's
// own size) only when it is shown, so opening a many-page window stays cheap.
class PartPictureBox : public QWidget {
public:
    PartPictureBox(const QString& title, std::string_view part_id, QSize picture_size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    std::string_view part_id_;
    QSize picture_size_;
};

}  // namespace sheet
