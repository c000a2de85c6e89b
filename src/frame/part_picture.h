// The picture a page's picture box shows.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

namespace sheet {

// A neutral frame with the part's title in it; it stands in for the part drawing.
void paint_part_picture(QPainter& painter, const QRect& area, const QString& title);
QPixmap part_picture(int width, int height, const QString& title);

// A picture box that paints its part picture (top-left, at most the picture's
// own size) only when it is shown, so opening a many-page window stays cheap.
class PartPictureBox : public QWidget {
public:
    PartPictureBox(const QString& title, QSize picture_size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QSize picture_size_;
};

}  // namespace sheet
