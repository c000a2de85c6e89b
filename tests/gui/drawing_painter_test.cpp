// The drawing painter on small fixtures: what it paints, and where.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "core/part_drawing.h"
#include "frame/drawing_painter.h"

using namespace sheet;

namespace {

bool dark(QRgb c) { return qGray(c) < 128; }

// The box of every pixel that is not white.
QRect inked(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

QImage painted(const PartDrawing& d, QSize size, QRect target, DrawingSize kind = DrawingSize::page)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paint_drawing(p, target, d, kind);
    return image;
}

// The row holding the longest run of dark pixels, and that run's ends.
struct Run {
    int y = -1, left = 0, right = -1;
};
Run longest_run(const QImage& image)
{
    Run best;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width();) {
            if (!dark(image.pixel(x, y))) {
                ++x;
                continue;
            }
            int end = x;
            while (end + 1 < image.width() && dark(image.pixel(end + 1, y)))
                ++end;
            if (end - x > best.right - best.left)
                best = {y, x, end};
            x = end + 1;
        }
    return best;
}

int dark_count(const QImage& image, QRect area)
{
    int n = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(image.pixel(x, y)) < 200;
    return n;
}

}  // namespace

class DrawingPainterTest : public QObject {
    Q_OBJECT

private slots:
    // A lone dimension: its line spans the target's drawing area, an
    // arrowhead widens each end, its letter stands above the middle, and
    // nothing leaves the target rectangle.
    void linear_dimension_paints_arrows_and_letter_inside_target()
    {
        PartDrawing d;
        d.linear_dim({0, 0}, {100, 0}, Side::below, "H", 0);
        const QRect target(30, 20, 240, 120);
        const QImage image = painted(d, QSize(300, 160), target);

        const QRect ink = inked(image);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(target.adjusted(12, 12, -12, -12).contains(ink), "ink outside the target's margin");

        const Run line = longest_run(image);
        QVERIFY(line.y >= 0);
        QVERIFY2(line.right - line.left > 150, "the dimension line does not span the area");
        // Arrowheads: dark just above and below the line near each end, none
        // at the middle of the line.
        const int mid = (line.left + line.right) / 2;
        const auto beside_line = [&](int x) {
            return dark_count(image, QRect(x, line.y - 1, 5, 1)) + dark_count(image, QRect(x, line.y + 1, 5, 1));
        };
        QVERIFY(beside_line(line.left + 4) >= 4);
        QVERIFY(beside_line(line.right - 8) >= 4);
        QCOMPARE(beside_line(mid - 2), 0);
        // The letter: above the middle, clear of the line by its gap.
        QVERIFY(dark_count(image, QRect(mid - 8, line.y - 16, 16, 13)) >= 10);
        QCOMPARE(dark_count(image, QRect(mid - 8, line.y - 2, 16, 1)), 0);
    }

    // Geometry far larger than the rectangle is scaled down to fit it, aspect
    // kept: a 10 000 x 5 000 frame fills the width of a 200 x 200 box.
    void large_description_is_scaled_to_fit()
    {
        PartDrawing d;
        d.outline({{0, 0}, {10000, 0}, {10000, 5000}, {0, 5000}}, true);
        const QImage image = painted(d, QSize(200, 200), QRect(0, 0, 200, 200));
        const QRect ink = inked(image);
        QVERIFY(QRect(11, 11, 178, 178).contains(ink));
        QVERIFY2(ink.width() >= 174, "the outline does not fill the width");
        QVERIFY(std::abs(ink.width() - 2 * ink.height()) <= 4);  // aspect kept
        QVERIFY(std::abs(ink.center().y() - 100) <= 2);           // centred
    }

    // A thumbnail repaints outlines only: no dimension, letter or centre line.
    void thumbnail_leaves_out_dimensions_and_letters()
    {
        PartDrawing d;
        d.outline({{0, 0}, {100, 0}});
        d.centre_line({50, -40}, {50, 40});
        d.linear_dim({0, 0}, {100, 0}, Side::above, "D", 2);
        const QImage image = painted(d, QSize(100, 100), QRect(0, 0, 100, 100), DrawingSize::thumbnail);
        const QRect ink = inked(image);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.height() <= 3, "more than the outline was painted");
        QVERIFY(ink.width() >= 90);
    }
};

QTEST_MAIN(DrawingPainterTest)
#include "drawing_painter_test.moc"
