// Where the main window's parts go on a screen of a given size.
#pragma once

#include "core/page_description.h"

namespace sheet {

struct MainWindowLayout {
    Rect window;   // MainWindow
    Rect banner;   // 标签1
    Rect menu;     // 卷帘式菜单1
    Rect picture;  // 图片框1
};

// Screen width and height and the toolbar's height as laid out. The banner's
// height and the menu's left and width are the values the earlier steps set.
MainWindowLayout layout_main_window(int screen_width, int screen_height, int toolbar_height);

}  // namespace sheet
