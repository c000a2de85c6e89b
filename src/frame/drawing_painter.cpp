#include "frame/drawing_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "frame/qt_text.h"

namespace sheet {

namespace {

constexpr double deg = 3.14159265358979323846 / 180.0;

// The house style in pixels.
constexpr double row_step = 18;    // between dimension rows
constexpr double ext_gap = 2;      // extension line to the outline
constexpr double ext_over = 4;     // extension line past the dimension line
constexpr double arrow_length = 9;
constexpr double arrow_width = 3;
constexpr double narrow_dim = 24;  // arrows go outside below this
constexpr double letter_gap = 3;   // letter above a dimension line
constexpr double side_gap = 4;     // letter beside a vertical one
constexpr double knockout = 2;     // white box around every text
constexpr double chain_overrun = 6;
constexpr double short_chain = 40;
constexpr double min_angle_radius = 24;
constexpr double shoulder = 10;
const QColor ink(0, 0, 0);
const QColor projector_grey(0x9A, 0x9A, 0x9A);
const QColor accent(0x1F, 0x4E, 0x9A);

enum class Pen { thick, accent, thin, hidden, chain, phantom, projector };

struct PxStroke {
    Pen pen;
    QPolygonF points;
    bool closed = false;
};

struct PxText {
    QString text;
    int pixel_size;
    QPointF origin;  // baseline origin
    QRectF ink;      // the glyphs' box on the page
};

// A drawing resolved to pixels at one scale, before it is centred.
struct Scene {
    std::vector<PxStroke> strokes;
    std::vector<QPolygonF> fills;  // arrowheads, dots
    std::vector<QPolygonF> hatches;
    std::vector<PxText> texts;
    QRectF bounds;
};

QFont drawing_font(int pixel_size)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(pixel_size);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

const QFontMetricsF& metrics(int pixel_size)
{
    static const QFontMetricsF letters(drawing_font(15));
    static const QFontMetricsF numbers(drawing_font(12));
    return pixel_size == 12 ? numbers : letters;
}

QPointF unit(QPointF v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF();
}

QPointF normal(QPointF v) { return {-v.y(), v.x()}; }

class Builder {
public:
    Builder(double scale, DrawingSize size) : s_(scale), size_(size) {}

    QPointF map(Pt p) const { return {p.x * s_, -p.y * s_}; }
    // A direction in degrees (counterclockwise, y up) as a device vector.
    static QPointF dir(double degrees) { return {std::cos(degrees * deg), -std::sin(degrees * deg)}; }

    Scene take()
    {
        QRectF b;
        const auto grow = [&](const QRectF& r) { b = b.isNull() ? r : b.united(r); };
        for (const auto& st : scene_.strokes) {
            const double w = st.pen == Pen::thick || st.pen == Pen::accent ? 1.5 : 1;
            grow(st.points.boundingRect().adjusted(-w, -w, w, w));
        }
        for (const auto& f : scene_.fills)
            grow(f.boundingRect());
        for (const auto& h : scene_.hatches)
            grow(h.boundingRect());
        for (const auto& t : scene_.texts)
            grow(t.ink.adjusted(-knockout, -knockout, knockout, knockout));
        scene_.bounds = b;
        return std::move(scene_);
    }

    void add(const DrawingItem& item)
    {
        std::visit([this](const auto& x) { add_item(x); }, item);
    }

private:
    bool page() const { return size_ == DrawingSize::page; }

    void stroke(Pen pen, QPolygonF points, bool closed = false)
    {
        scene_.strokes.push_back({pen, std::move(points), closed});
    }
    void thin_line(QPointF a, QPointF b) { stroke(Pen::thin, QPolygonF{a, b}); }

    void arrow(QPointF tip, QPointF towards_tip)
    {
        const QPointF u = unit(towards_tip), n = normal(u) * (arrow_width / 2);
        const QPointF back = tip - u * arrow_length;
        scene_.fills.push_back(QPolygonF{tip, back + n, back - n});
    }

    void dot_at(QPointF at)
    {
        QPolygonF disc;
        for (int i = 0; i < 12; ++i)
            disc << at + QPointF(std::cos(i * 30 * deg), std::sin(i * 30 * deg)) * 1.6;
        scene_.fills.push_back(disc);
    }

    // A text whose ink box is centred on `centre`.
    PxText text_at(const std::string& text, int pixel_size, QPointF centre)
    {
        const QString t = qs(text);
        const QRectF ink = metrics(pixel_size).tightBoundingRect(t);
        const QPointF origin = centre - ink.center();
        return {t, pixel_size, origin, ink.translated(origin)};
    }
    QSizeF text_size(const std::string& text, int pixel_size) const
    {
        return metrics(pixel_size).tightBoundingRect(qs(text)).size();
    }
    // Half the text box's extent along the unit vector v.
    double extent(QSizeF box, QPointF v) const
    {
        return (box.width() * std::fabs(v.x()) + box.height() * std::fabs(v.y())) / 2;
    }
    // A text set `gap` px off `at` in direction v.
    void text_off(const std::string& text, int pixel_size, QPointF at, QPointF v, double gap)
    {
        const QSizeF box = text_size(text, pixel_size);
        scene_.texts.push_back(text_at(text, pixel_size, at + v * (gap + extent(box, v))));
    }

    void add_item(const Stroke& st)
    {
        if (st.points.empty())
            return;
        QPolygonF points;
        for (const Pt& p : st.points)
            points << map(p);
        switch (st.line) {
        case Line::outline: stroke(Pen::thick, points, st.closed); break;
        case Line::development: stroke(Pen::accent, points, st.closed); break;
        case Line::hidden: if (page()) stroke(Pen::hidden, points, st.closed); break;
        case Line::thin: if (page()) stroke(Pen::thin, points, st.closed); break;
        case Line::phantom: if (page()) stroke(Pen::phantom, points, st.closed); break;
        case Line::projector: if (page()) stroke(Pen::projector, points, st.closed); break;
        case Line::centre:
            if (!page())
                break;
            if (points.size() == 2) {
                // Chains run a little past what they centre.
                const QPointF u = unit(points[1] - points[0]);
                points[0] -= u * chain_overrun;
                points[1] += u * chain_overrun;
            }
            stroke(Pen::chain, points, st.closed);
            break;
        }
    }

    void add_item(const GeneratorSet& set)
    {
        if (set.lines.empty())
            return;
        if (!page()) {
            // In a thumbnail only when they stay apart.
            for (std::size_t i = 1; i < set.lines.size(); ++i) {
                const QPointF a = (map(set.lines[i - 1].first) + map(set.lines[i - 1].second)) / 2;
                const QPointF b = (map(set.lines[i].first) + map(set.lines[i].second)) / 2;
                if (std::hypot(a.x() - b.x(), a.y() - b.y()) < 3)
                    return;
            }
        }
        for (const auto& [a, b] : set.lines)
            thin_line(map(a), map(b));
    }

    // The dimension line between A and B (on its extension lines) with its
    // letter on the side `out` (a unit vector), arrows inside or outside.
    void dimension_line(QPointF a, QPointF b, const std::string& letter, QPointF out, bool beside)
    {
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF u = unit(b - a);
        const QSizeF box = text_size(letter, 15);
        if (len >= narrow_dim) {
            thin_line(a, b);
            arrow(a, -u);
            arrow(b, u);
        } else {
            thin_line(a - u * (arrow_length + 5), b + u * (arrow_length + 5));
            arrow(a, u);
            arrow(b, -u);
        }
        if (letter.empty())
            return;
        const QPointF mid = (a + b) / 2;
        const double along = extent(box, u) * 2;
        if (len < along + 2 * letter_gap + (beside ? 0 : 4)) {
            // No room between the extension lines: the letter goes past B.
            text_off(letter, 15, b + u * (arrow_length + 5), u, letter_gap);
            return;
        }
        text_off(letter, 15, mid, out, beside ? side_gap : letter_gap);
    }

    void add_item(const Dimension& d)
    {
        if (!page())
            return;
        const QPointF p1 = map(d.p1), p2 = map(d.p2);
        const double off = row_step * d.row;
        const auto extension = [&](QPointF from, QPointF to, QPointF v) {
            if (std::hypot(to.x() - from.x(), to.y() - from.y()) > ext_gap)
                thin_line(from + v * ext_gap, to + v * ext_over);
        };
        switch (d.shape) {
        case Dimension::Shape::horizontal: {
            const double sgn = d.left ? -1 : 1;
            double y0 = d.left ? std::min(p1.y(), p2.y()) : std::max(p1.y(), p2.y());
            if (d.clear_of)
                y0 = d.left ? std::min(y0, -*d.clear_of * s_) : std::max(y0, -*d.clear_of * s_);
            const double y = y0 + sgn * off;
            const QPointF a(p1.x(), d.row > 0 ? y : p1.y()), b(p2.x(), d.row > 0 ? y : p1.y());
            if (d.row > 0) {
                extension(p1, a, {0, sgn});
                extension(p2, b, {0, sgn});
            }
            dimension_line(a.x() <= b.x() ? a : b, a.x() <= b.x() ? b : a, d.letter, {0, -1}, false);
            break;
        }
        case Dimension::Shape::vertical: {
            const double sgn = d.left ? -1 : 1;
            double x0 = d.left ? std::min(p1.x(), p2.x()) : std::max(p1.x(), p2.x());
            if (d.clear_of)
                x0 = d.left ? std::min(x0, *d.clear_of * s_) : std::max(x0, *d.clear_of * s_);
            const double x = x0 + sgn * off;
            const QPointF a(d.row > 0 ? x : p1.x(), p1.y()), b(d.row > 0 ? x : p1.x(), p2.y());
            if (d.row > 0) {
                extension(p1, a, {sgn, 0});
                extension(p2, b, {sgn, 0});
            }
            dimension_line(a.y() >= b.y() ? a : b, a.y() >= b.y() ? b : a, d.letter, {sgn, 0}, true);
            break;
        }
        case Dimension::Shape::aligned: {
            const Pt up = sheet::perpendicular(sheet::unit(d.p2 - d.p1)) * (d.left ? 1.0 : -1.0);
            const QPointF n(up.x, -up.y);
            const double start = d.clear_of ? std::max(0.0, *d.clear_of * s_) : 0.0;
            const QPointF a = p1 + n * (start + off), b = p2 + n * (start + off);
            if (d.row > 0) {
                extension(p1, a, n);
                extension(p2, b, n);
            }
            dimension_line(a, b, d.letter, n, false);
            break;
        }
        case Dimension::Shape::radius: {
            const QPointF u = unit(p2 - p1);
            thin_line(p1, p2);
            arrow(p2, u);
            QPointF n = normal(u);
            if (n.y() > 0 || (n.y() == 0 && n.x() < 0))
                n = -n;
            text_off(d.letter, 15, (p1 + p2) / 2, n, letter_gap);
            break;
        }
        case Dimension::Shape::through: {
            const QPointF u = unit(p2 - p1);
            const QPointF elbow = p2 + u * 12;
            const QPointF end = elbow + QPointF(u.x() >= 0 ? shoulder : -shoulder, 0);
            stroke(Pen::thin, QPolygonF{p1, elbow, end});
            arrow(p1, -u);
            arrow(p2, u);
            const QSizeF box = text_size(d.letter, 15);
            scene_.texts.push_back(text_at(d.letter, 15,
                                           QPointF((elbow.x() + end.x()) / 2, end.y() - letter_gap - box.height() / 2)));
            break;
        }
        }
    }

    void add_item(const AngleDim& a)
    {
        if (!page())
            return;
        const QPointF v = map(a.vertex);
        const double r = std::max(min_angle_radius, a.radius * s_);
        const bool narrow = std::fabs(a.sweep) < 25;
        // Outside arrows need a little arc beyond each end.
        const double over = narrow ? (arrow_length + 5) / r / deg * (a.sweep < 0 ? -1 : 1) : 0;
        QPolygonF arc;
        const int steps = std::max(6, static_cast<int>(std::fabs(a.sweep + 2 * over) / 3));
        for (int i = 0; i <= steps; ++i)
            arc << v + dir(a.from - over + (a.sweep + 2 * over) * i / steps) * r;
        stroke(Pen::thin, arc);
        const double sense = a.sweep < 0 ? -1 : 1;
        // The tangent at an angle, in the direction the angle grows.
        const auto tangent = [&](double degrees) { return dir(degrees + 90 * sense); };
        const QPointF start = v + dir(a.from) * r, end = v + dir(a.from + a.sweep) * r;
        if (!narrow) {
            arrow(start, -tangent(a.from));
            arrow(end, tangent(a.from + a.sweep));
        } else {
            arrow(start, tangent(a.from));
            arrow(end, -tangent(a.from + a.sweep));
        }
        if (!a.letter.empty())
            text_off(a.letter, 15, v + dir(a.from + a.sweep / 2) * r, dir(a.from + a.sweep / 2), letter_gap);
    }

    void add_item(const Leader& l)
    {
        if (!page())
            return;
        const QPointF t = map(l.target), u = dir(l.degrees);
        const QPointF elbow = t + u * l.length;
        const double sx = u.x() >= -1e-9 ? 1 : -1;
        const QPointF end = elbow + QPointF(sx * shoulder, 0);
        stroke(Pen::thin, QPolygonF{t, elbow, end});
        if (l.arrow)
            arrow(t, -u);
        else
            dot_at(t);
        text_off(l.letter, 15, end, {sx, 0}, 2);
    }

    void add_item(const Label& l)
    {
        if (!page())
            return;
        const int size = l.role == Label::Role::number ? 12 : 15;
        const QPointF at = map(l.at);
        if (l.role == Label::Role::caption)
            scene_.texts.push_back(text_at(l.text, size, at));
        else
            text_off(l.text, size, at, dir(l.degrees), l.gap);
    }

    void add_item(const Tick& t)
    {
        if (!page())
            return;
        const QPointF at = map(t.at);
        thin_line(at, at + dir(t.degrees) * 4);
    }

    void add_item(const Hatch& h)
    {
        QPolygonF poly;
        for (const Pt& p : h.polygon)
            poly << map(p);
        scene_.hatches.push_back(poly);
    }

    double s_;
    DrawingSize size_;
    Scene scene_;
};

Scene build(const PartDrawing& d, double scale, DrawingSize size)
{
    Builder b(scale, size);
    for (const auto& item : d.items())
        b.add(item);
    return b.take();
}

// The part-unit box of everything the drawing places.
QRectF part_bounds(const PartDrawing& d, DrawingSize size)
{
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    const auto grow = [&](Pt p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    };
    for (const auto& item : d.items()) {
        if (const auto* s = std::get_if<Stroke>(&item)) {
            if (size == DrawingSize::page || s->line == Line::outline || s->line == Line::development)
                for (const Pt& p : s->points)
                    grow(p);
        } else if (const auto* g = std::get_if<GeneratorSet>(&item)) {
            for (const auto& [a, b] : g->lines) {
                grow(a);
                grow(b);
            }
        } else if (const auto* h = std::get_if<Hatch>(&item)) {
            for (const Pt& p : h->polygon)
                grow(p);
        } else if (size == DrawingSize::page) {
            if (const auto* d = std::get_if<Dimension>(&item)) {
                grow(d->p1);
                grow(d->p2);
            } else if (const auto* a = std::get_if<AngleDim>(&item)) {
                grow(a->vertex);
            } else if (const auto* l = std::get_if<Leader>(&item)) {
                grow(l->target);
            } else if (const auto* t = std::get_if<Label>(&item)) {
                grow(t->at);
            } else if (const auto* k = std::get_if<Tick>(&item)) {
                grow(k->at);
            }
        }
    }
    if (!(x1 >= x0))
        return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Half-pixel placement of axis-parallel lines, so antialiasing keeps them crisp.
void snap(QPolygonF& points, double width)
{
    const auto at = [width](double c) { return width < 1.5 ? std::floor(c) + 0.5 : std::round(c); };
    for (qsizetype i = 1; i < points.size(); ++i) {
        QPointF& a = points[i - 1];
        QPointF& b = points[i];
        if (std::fabs(a.x() - b.x()) < 0.01)
            a.rx() = b.rx() = at(a.x());
        else if (std::fabs(a.y() - b.y()) < 0.01)
            a.ry() = b.ry() = at(a.y());
    }
}

QPen pen_for(Pen pen, DrawingSize size, double length)
{
    const double outline_width = size == DrawingSize::page ? 2 : 1.5;
    // Round joins cost much stroking and show nothing at a thumbnail's 1.5 px;
    // bevels, unlike mitres, never reach past the pen's half width at a sharp
    // corner, where the fit does not look.
    const Qt::PenCapStyle cap = size == DrawingSize::page ? Qt::RoundCap : Qt::SquareCap;
    const Qt::PenJoinStyle join = size == DrawingSize::page ? Qt::RoundJoin : Qt::BevelJoin;
    switch (pen) {
    case Pen::thick: return QPen(ink, outline_width, Qt::SolidLine, cap, join);
    case Pen::accent: return QPen(accent, outline_width, Qt::SolidLine, cap, join);
    case Pen::thin: return QPen(ink, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    case Pen::projector: return QPen(projector_grey, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    case Pen::hidden: {
        QPen p(ink, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        p.setDashPattern({8, 3});
        return p;
    }
    case Pen::chain:
    case Pen::phantom: {
        if (length < short_chain)
            return QPen(ink, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        // Long dashes stretched so the line begins and ends on one, with an
        // even count of gaps so its middle (where centre lines cross) is one too.
        const double gaps = pen == Pen::chain ? 6 : 12;  // short dashes and gaps of one period
        const double period = 18 + gaps;
        const double n = std::max(0.0, 2 * std::round((length - 18) / (2 * period)));
        const double long_dash = (length - n * gaps) / (n + 1);
        QPen p(ink, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        if (pen == Pen::chain)
            p.setDashPattern({long_dash, 3, 3, 3});
        else
            p.setDashPattern({long_dash, 3, 3, 3, 3, 3});
        return p;
    }
    }
    return QPen(ink, 1);
}

double polyline_length(const QPolygonF& points)
{
    double l = 0;
    for (qsizetype i = 1; i < points.size(); ++i)
        l += std::hypot(points[i].x() - points[i - 1].x(), points[i].y() - points[i - 1].y());
    return l;
}

void paint_hatch(QPainter& p, const QPolygonF& poly)
{
    const QRectF b = poly.boundingRect();
    // A section thinner than the hatch spacing is filled.
    double area = 0, perimeter = 0;
    for (qsizetype i = 0; i < poly.size(); ++i) {
        const QPointF a = poly[i], c = poly[(i + 1) % poly.size()];
        area += a.x() * c.y() - c.x() * a.y();
        perimeter += std::hypot(c.x() - a.x(), c.y() - a.y());
    }
    const double width = perimeter > 0 ? 2 * std::fabs(area / 2) / perimeter : 0;
    if (width < 5) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(poly);
        return;
    }
    p.save();
    QPainterPath clip;
    clip.addPolygon(poly);
    clip.closeSubpath();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(QPen(ink, 1, Qt::SolidLine, Qt::FlatCap));
    const double spacing = 5 * std::sqrt(2.0);
    for (double c = b.left() - b.height(); c <= b.right(); c += spacing)
        p.drawLine(QPointF(c, b.bottom()), QPointF(c + b.height(), b.top()));
    p.restore();
}

}  // namespace

void paint_drawing(QPainter& p, const QRectF& target, const PartDrawing& drawing, DrawingSize size)
{
    const double margin = size == DrawingSize::page ? 12 : 4;
    const QRectF area = target.adjusted(margin, margin, -margin, -margin);
    const QRectF geometry = part_bounds(drawing, size);
    if (area.width() <= 1 || area.height() <= 1 || !(geometry.width() > 0 || geometry.height() > 0))
        return;
    // The scale at which `extent` part units take `room` px (a flat drawing
    // sets no bound across).
    const auto fit = [](double room, double extent) { return extent > 0 ? room / extent : INFINITY; };

    // One uniform scale: the geometry grows until the geometry and the pixel
    // sized annotations around it fill the area.
    double scale = std::min(fit(area.width(), geometry.width()), fit(area.height(), geometry.height()));
    Scene scene;
    // A thumbnail has nothing sized in pixels but its lines' widths: one pass fits it.
    const int passes = size == DrawingSize::page ? 6 : 0;
    if (passes == 0) {
        scale = std::min(fit(area.width() - 2, geometry.width()), fit(area.height() - 2, geometry.height()));
        scene = build(drawing, scale, size);
    }
    for (int i = 0; i < passes; ++i) {
        scene = build(drawing, scale, size);
        const double extra_w = scene.bounds.width() - scale * geometry.width();
        const double extra_h = scene.bounds.height() - scale * geometry.height();
        const double next = std::min(fit(area.width() - extra_w, geometry.width()),
                                     fit(area.height() - extra_h, geometry.height()));
        if (!(next > 0) || std::fabs(next - scale) < 1e-4 * scale)
            break;
        scale = next;
    }
    for (int i = 0; i < 4 && (scene.bounds.width() > area.width() + 0.5 || scene.bounds.height() > area.height() + 0.5); ++i) {
        scale *= std::min(area.width() / scene.bounds.width(), area.height() / scene.bounds.height()) * 0.995;
        scene = build(drawing, scale, size);
    }
    const QPointF shift = area.center() - scene.bounds.center();
    const QPointF offset(std::round(shift.x()), std::round(shift.y()));

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (QPolygonF h : scene.hatches) {
        h.translate(offset);
        paint_hatch(p, h);
    }
    p.setBrush(Qt::NoBrush);
    for (auto& st : scene.strokes) {
        st.points.translate(offset);
        const bool wide = st.pen == Pen::thick || st.pen == Pen::accent;
        snap(st.points, wide && size == DrawingSize::page ? 2 : 1);
        p.setPen(pen_for(st.pen, size, polyline_length(st.points)));
        if (st.closed)
            p.drawPolygon(st.points);
        else
            p.drawPolyline(st.points);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (QPolygonF f : scene.fills)
        p.drawPolygon(f.translated(offset));
    // Every text on a white box, so no line runs through a letter.
    for (const auto& t : scene.texts)
        p.fillRect(t.ink.translated(offset).adjusted(-knockout, -knockout, knockout, knockout), Qt::white);
    p.setPen(ink);
    for (const auto& t : scene.texts) {
        p.setFont(drawing_font(t.pixel_size));
        p.drawText(t.origin + offset, t.text);
    }
    p.restore();
}

QImage render_drawing(const PartDrawing& drawing, QSize size, DrawingSize kind)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paint_drawing(p, QRectF(QPointF(0, 0), QSizeF(size)), drawing, kind);
    return image;
}

}  // namespace sheet
