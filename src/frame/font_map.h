// The one place where the layouts' font names become installed font families.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

namespace sheet {

// The installed family standing in for a layout font name (宋体, 楷体_GB2312,
// 隶书, 华文中宋, 华文新魏); an empty name gives the program's default family.
QString font_family(std::string_view layout_font);

// A font of that family at the given point size (0: the default size).
QFont layout_font(std::string_view layout_font, int point_size = 0);

}  // namespace sheet
