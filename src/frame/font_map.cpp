#include "frame/font_map.h"

#include <QApplication>

namespace sheet {

namespace {

// Debian's fonts-noto-cjk and fonts-arphic-ukai carry these families.
constexpr auto sans = "Noto Sans CJK SC";
constexpr auto serif = "Noto Serif CJK SC";
constexpr auto kai = "AR PL UKai CN";

}  // namespace

QString font_family(std::string_view name)
{
    if (name == "宋体" || name == "华文中宋")
        return QString::fromUtf8(serif);
    if (name == "楷体_GB2312" || name == "隶书" || name == "华文新魏" || name == "楷体")
        return QString::fromUtf8(kai);
    return QString::fromUtf8(sans);
}

QFont layout_font(std::string_view name, int point_size)
{
    QFont f(font_family(name));
    f.setPointSize(point_size > 0 ? point_size : QApplication::font().pointSize() > 0 ? QApplication::font().pointSize() : 9);
    return f;
}

}  // namespace sheet
