/*
 * Divides the screen among the main window's parts: the menu fills the height between toolbar and
 * banner, and the picture takes the width beside it.
 */
#include "core/main_layout.h"

namespace sheet {

MainWindowLayout layout_main_window(int sw, int sh, int toolbar_height)
{
    MainWindowLayout l;
    l.window = {0, 0, sw, sh - 25};
    l.banner = {0, sh - 100, sw, 50};
    const int hl = l.banner.height;
    const int ht = toolbar_height;
    l.menu = {0, ht, 260, sh - 50 - hl - ht};
    const int ml = l.menu.left;
    const int mw = l.menu.width;
    l.picture = {ml + mw, 45, sw - mw, sh - hl - ht - 50};
    return l;
}

}  // namespace sheet
