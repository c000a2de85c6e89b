// The picture a page's picture box shows.
#pragma once

#include <QPixmap>
#include <QString>

namespace sheet {

// A neutral frame of the given size with the part's title in it; it stands in
// for the part drawing.
QPixmap part_picture(int width, int height, const QString& title);

}  // namespace sheet
