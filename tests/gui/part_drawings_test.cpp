// Every page of the windows whose drawings are made: the drawing exists,
// carries the letter of each of its boxes on a primitive of the right kind,
// marks no letter that neither a box nor a result line has, and renders at
// its picture size and as a thumbnail inside its margins.
#include <QImage>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <vector>

#include "calculators/drawing_registry.h"
#include "calculators/window_registry.h"
#include "core/catalogue.h"
#include "core/page_description.h"
#include "frame/drawing_painter.h"
#include "frame/qt_text.h"

using namespace sheet;

namespace {

bool letter_char(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           (c.unicode() >= 0x0370 && c.unicode() <= 0x03FF) || c == u'′';
}

QString trailing_letters(const QString& s)
{
    qsizetype i = s.size();
    while (i > 0 && letter_char(s[i - 1]))
        --i;
    return s.mid(i);
}

QString leading_letters(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && letter_char(s[i]))
        ++i;
    return s.left(i);
}

// Captions that end in no letter take the letter the workshop writes for them.
const QHash<QString, QString>& caption_letters()
{
    static const QHash<QString, QString> letters{
        {QStringLiteral("多少等分"), QStringLiteral("n")},
        {QStringLiteral("弯头节数"), QStringLiteral("N")},
        {QStringLiteral("小管材料厚度"), QStringLiteral("t′")},
        {QStringLiteral("斜度"), QStringLiteral("i")},
        {QStringLiteral("两腿中心距"), QStringLiteral("C")},
    };
    return letters;
}

// The letter a box's label ends in (trailing blanks dropped, CR LF joined).
QString label_letter(std::string_view label)
{
    QString caption = qs(label).remove(QStringLiteral("\r\n")).trimmed();
    const QString letter = trailing_letters(caption);
    return letter.isEmpty() ? caption_letters().value(caption) : letter;
}

// The kinds of primitive that may carry a box's letter, read from its caption.
// 角钢, 角（槽）钢 and 圆角 name a steel or a rounded corner, not an angle; a
// rounded corner is marked by its radius.
// Words naming the size come before 角 and the Greek letters, so 圆角半径r is a
// radius and 板厚δ a thickness; a count (…数) is marked on what it counts (a
// leader, or a divided circle where it divides one); a bare letter names no
// kind of size, so any primitive may carry it; an inner diameter (内径) may
// also be marked as a length.
QSet<QString> allowed_marks(std::string_view label, const QString& letter)
{
    const QString caption = qs(label)
                                .remove(QStringLiteral("\r\n"))
                                .trimmed()
                                .remove(QStringLiteral("角（槽）钢"))
                                .remove(QStringLiteral("角钢"))
                                .remove(QStringLiteral("圆角"));
    const QString words = caption.endsWith(letter) ? caption.chopped(letter.size()) : caption;
    static const QString angle_letters = QStringLiteral("φβαθλγ");
    // A rounded corner (圆角) is given by its radius.
    if (qs(label).contains(QStringLiteral("圆角")) && !caption.contains(QStringLiteral("半径")))
        return {QStringLiteral("radius_dim")};
    if (caption.contains(QStringLiteral("直径")) || caption.contains(QStringLiteral("外径")))
        return {QStringLiteral("diameter_dim")};
    if (caption.contains(QStringLiteral("半径")))
        return {QStringLiteral("radius_dim")};
    if (caption.contains(u'厚') || letter.startsWith(u'δ') || (words.isEmpty() && letter == QStringLiteral("t")))
        return {QStringLiteral("thickness")};
    if (caption.contains(QStringLiteral("等分")))
        return {QStringLiteral("divided_circle")};
    if (caption.contains(QStringLiteral("节数")) || caption.contains(QStringLiteral("斜度")))
        return {QStringLiteral("leader")};
    if (words.contains(u'数'))
        return {QStringLiteral("leader"), QStringLiteral("divided_circle")};
    if (words.isEmpty()) {
        QSet<QString> any;
        for (int m = 0; m <= static_cast<int>(Mark::fan); ++m)
            any.insert(qs(mark_name(static_cast<Mark>(m))));
        return any;
    }
    if (caption.contains(QStringLiteral("内径")))
        return {QStringLiteral("diameter_dim"), QStringLiteral("linear_dim"), QStringLiteral("aligned_dim")};
    if (caption.contains(u'角') || (!letter.isEmpty() && angle_letters.contains(letter[0])))
        return {QStringLiteral("angle_dim")};
    return {QStringLiteral("linear_dim"), QStringLiteral("aligned_dim")};
}

// The letter a result line names: its label up to the first bracket or
// equals sign, less "所求的"/"所求", at its end (or, failing that, its start).
QString result_letter(const std::string& line)
{
    QString label = qs(line);
    qsizetype cut = label.size();
    for (const QChar c : {u'(', u'（', u'=', u'＝'})
        if (const qsizetype at = label.indexOf(c); at >= 0)
            cut = std::min(cut, at);
    label = label.left(cut);
    for (const auto& prefix : {QStringLiteral("所求的"), QStringLiteral("所求")})
        if (label.startsWith(prefix)) {
            label = label.mid(prefix.size());
            break;
        }
    const QString letter = trailing_letters(label);
    return letter.isEmpty() ? leading_letters(label) : letter;
}

// The letters of the page's result lines, computed with 12 in every box.
QSet<QString> result_letters(const PageDesc& page)
{
    QSet<QString> letters;
    const ButtonDesc* button = first_compute_button(page);
    if (!button || !button->compute)
        return letters;
    BoxTexts boxes;
    for (const auto& in : page.inputs)
        boxes.set(std::string(in.box), "12");
    ResultList out;
    button->compute(boxes, out);
    for (const auto& line : out.lines())
        if (const QString l = result_letter(line); !l.isEmpty())
            letters.insert(l);
    return letters;
}

const PageDesc& page_of(int group, int page)
{
    return window_description(group)->pages[static_cast<std::size_t>(page)];
}

QSize picture_size(const PageDesc& page)
{
    return {page.picture.picture_width > 0 ? page.picture.picture_width : page.picture.rect.width,
            page.picture.picture_height > 0 ? page.picture.picture_height : page.picture.rect.height};
}

// Whether every pixel within `margin` of the edge is white.
bool margin_clear(const QImage& image, int margin)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= margin && y >= margin && x < image.width() - margin && y < image.height() - margin;
            if (!inside && qGray(image.pixel(x, y)) < 245)
                return false;
        }
    return true;
}

int inked_pixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

}  // namespace

class PartDrawingsTest : public QObject {
    Q_OBJECT

private slots:
    void page_drawing_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("page");
        // Every page of every window has its drawing.
        for (int g = 0; g < catalogue_group_count; ++g) {
            const WindowDesc* w = window_description(g);
            QVERIFY(w);
            for (std::size_t k = 0; k < w->pages.size(); ++k)
                QTest::addRow("%d/%zu %s", g, k, w->pages[k].part_id.data()) << g << static_cast<int>(k);
        }
    }

    void page_drawing()
    {
        QFETCH(int, group);
        QFETCH(int, page);
        const PageDesc& desc = page_of(group, page);
        const PartDrawing* drawing = part_drawing(desc.part_id);
        QVERIFY2(drawing, "the page has no drawing");

        QHash<QString, QSet<QString>> marks;  // letter -> kinds carrying it
        for (const auto& l : drawing->letters())
            marks[qs(l.letter)].insert(qs(mark_name(l.mark)));

        QSet<QString> box_letters;
        for (const auto& in : desc.inputs) {
            const QString letter = label_letter(in.label);
            QVERIFY2(!letter.isEmpty(), qPrintable(QStringLiteral("no letter for the label ") + qs(in.label)));
            box_letters.insert(letter);
            QVERIFY2(marks.contains(letter), qPrintable(QStringLiteral("the drawing lacks ") + letter));
            const QSet<QString> allowed = allowed_marks(in.label, letter);
            QVERIFY2(marks[letter].intersects(allowed),
                     qPrintable(letter + QStringLiteral(" is not on a ") + QStringList(allowed.values()).join('/')));
        }
        const QSet<QString> results = result_letters(desc);
        for (auto it = marks.cbegin(); it != marks.cend(); ++it)
            QVERIFY2(box_letters.contains(it.key()) || results.contains(it.key()),
                     qPrintable(it.key() + QStringLiteral(" is neither a box's letter nor a result's")));

        bool outline = false, dimension = false;
        for (const auto& item : drawing->items()) {
            if (const auto* s = std::get_if<Stroke>(&item))
                outline = outline || s->line == Line::outline;
            dimension = dimension || std::holds_alternative<Dimension>(item) || std::holds_alternative<AngleDim>(item);
        }
        QVERIFY2(outline, "no outline");
        QVERIFY2(dimension, "no dimension");

        const QImage full = render_drawing(*drawing, picture_size(desc));
        QVERIFY2(inked_pixels(full) > 500, "the page picture is (nearly) blank");
        QVERIFY2(margin_clear(full, 11), "ink in the page picture's margin");
        const QImage thumb = render_drawing(*drawing, QSize(100, 100), DrawingSize::thumbnail);
        QVERIFY2(inked_pixels(thumb) > 60, "the thumbnail is (nearly) blank");
        QVERIFY2(margin_clear(thumb, 3), "ink in the thumbnail's margin");
    }

    // Every part identifier finds at most one drawing: no two pages share one.
    void part_identifiers_are_unique()
    {
        QSet<QString> seen;
        for (int g = 0; g < 16; ++g)
            if (const WindowDesc* w = window_description(g))
                for (const auto& p : w->pages) {
                    QVERIFY2(!seen.contains(qs(p.part_id)), p.part_id.data());
                    seen.insert(qs(p.part_id));
                }
    }
};

QTEST_MAIN(PartDrawingsTest)
#include "part_drawings_test.moc"
