// The one painter of part drawings: renders any PartDrawing into a rectangle,
// scaled to fit with its aspect kept and centred, in the house style (line
// widths, dashes, arrowheads, letter font and gaps are decided here, in px).
#pragma once

#include <QImage>
#include <QRectF>

#include "core/part_drawing.h"

class QPainter;

namespace sheet {

enum class DrawingSize {
    page,       // everything, 12 px margin
    thumbnail,  // outlines and generators only, 4 px margin, 1.5 px lines
};

// Paints `drawing` into `target` on a ground the caller has already filled.
void paint_drawing(QPainter& painter, const QRectF& target, const PartDrawing& drawing,
                   DrawingSize size = DrawingSize::page);

// The drawing alone on white, at `size` pixels.
QImage render_drawing(const PartDrawing& drawing, QSize size, DrawingSize kind = DrawingSize::page);

}  // namespace sheet
