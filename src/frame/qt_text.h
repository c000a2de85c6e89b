// What the Qt windows need between the core's plain data and Qt: its UTF-8
// text as a QString and its designed rectangles as widget geometry.
#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

#include "core/page_description.h"

namespace sheet {

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Places a widget at its designed rectangle.
inline void apply(QWidget* w, const Rect& r) { w->setGeometry(r.left, r.top, r.width, r.height); }

}  // namespace sheet
