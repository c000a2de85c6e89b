// The six toolbar icons, drawn in code.
#pragma once

#include <QIcon>

namespace sheet {

// Icon by index of the toolbar's image list: 0 service, 1 accessories,
// 2 arc drawing, 3 manual, 4 second gallery, 5 first gallery.
QIcon toolbar_icon(int index);

// The 768x583 title picture of the main window.
QPixmap title_picture();

}  // namespace sheet
