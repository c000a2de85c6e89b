/*
 * Builds a fixed-size dialog with input boxes, a drawn diagram and a result list, and runs the arc
 * calculation on demand. The constructor fills boxes_ and list_, which the other methods rely on.
 * A click on the compute button and a call of press() with its name both end in the member
 * arc_offsets(), which gathers the box texts, lets the free function of the same name append to
 * lines_, and copies the new lines into the list's model. Nothing here empties lines_, so the
 * results of successive presses pile up.
 */
#include "frame/arc_offset_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStringListModel>
#include <algorithm>
#include <cmath>

#include "core/arc_offsets.h"
#include "frame/font_map.h"
#include "frame/qt_text.h"

namespace sheet {

namespace {

constexpr std::string_view compute_button = "画弧线计算";
// The buttons beside 编辑框1, 编辑框2 and 编辑框4, in that order.
constexpr std::string_view label_buttons[] = {"按钮1", "按钮2", "按钮4"};

// The arc over its chord with the heights at equal steps from the midpoint,
// the quantities the window asks for and answers with.
QPixmap arc_picture()
{
    QPixmap pm(707, 517);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(layout_font("", 11));

    // The figure is fixed and does not follow the user's input. With these numbers the chord lies
    // at y = 470 - 180 = 290 and runs from x = 113 to x = 593, and the arc peaks at y = 170.
    const double radius = 300;
    const double half_chord = 240;
    const double centre_to_chord = std::sqrt(radius * radius - half_chord * half_chord);  // 180
    const QPointF centre(353, 470);
    const double chord_y = centre.y() - centre_to_chord;
    const QPointF left_end(centre.x() - half_chord, chord_y);
    const QPointF right_end(centre.x() + half_chord, chord_y);

    const QPen outline(QColor(30, 30, 30), 2);
    const QPen thin(QColor(60, 60, 60), 1);
    QPen dashed(QColor(110, 110, 110), 1, Qt::DashLine);

    // The arc and its chord.
    const double sweep = 2 * std::atan2(half_chord, centre_to_chord) * 180 / 3.1415926535;
    // Qt measures angles in degrees, counterclockwise from three o'clock. The sweep is about
    // 106.26, so the path starts at 143.13 on the left end of the chord and the negative sweep
    // takes it clockwise over the top to 36.87 on the right.
    QPainterPath arc;
    arc.arcMoveTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 90 + sweep / 2);
    arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 90 + sweep / 2, -sweep);
    p.setPen(outline);
    p.drawPath(arc);
    p.drawLine(left_end, right_end);

    // Heights h0, h1, ... at steps a either side of the midpoint.
    const int steps = 4;
    const double a = half_chord / steps;
    p.setPen(thin);
    // The loop leaves out k = -4 and k = 4, where arc and chord meet and the height is zero. At k
    // = 3 the offset is 180, the root is 240 and the line is 240 - 180 = 60 high, against 120 in
    // the middle.
    for (int k = -steps + 1; k < steps; ++k) {
        const double x = centre.x() + k * a;
        const double top = centre.y() - std::sqrt(radius * radius - (k * a) * (k * a));
        p.drawLine(QPointF(x, chord_y), QPointF(x, top));
        // The figure is symmetrical, so only the midpoint and the right half get names, h0 to h3.
        if (k >= 0)
            p.drawText(QPointF(x + 4, chord_y - 8), QStringLiteral("h%1").arg(k));
    }
    // The step a under the chord, between the first two heights.
    p.drawLine(QPointF(centre.x(), chord_y + 14), QPointF(centre.x() + a, chord_y + 14));
    p.drawText(QPointF(centre.x() + a / 2 - 4, chord_y + 32), QStringLiteral("a"));

    // R from the centre to the chord's end, H0 from the centre up to the chord.
    p.setPen(dashed);
    p.drawLine(centre, right_end);
    p.drawLine(centre, QPointF(centre.x(), chord_y));
    p.setPen(thin);
    p.drawText(QPointF(centre.x() + half_chord / 2 + 12, (centre.y() + chord_y) / 2 + 4), QStringLiteral("R"));
    p.drawText(QPointF(centre.x() - 30, (centre.y() + chord_y) / 2 + 4), QStringLiteral("H0"));
    // The brush is set only now because drawPath would have filled the arc with it. From here on
    // it fills the centre dot and the arrowheads.
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(centre, 3, 3);

    // The chord length L above the arc.
    const double dim_y = centre.y() - radius - 30;
    p.drawLine(QPointF(left_end.x(), chord_y - 6), QPointF(left_end.x(), dim_y - 6));
    p.drawLine(QPointF(right_end.x(), chord_y - 6), QPointF(right_end.x(), dim_y - 6));
    p.drawLine(QPointF(left_end.x(), dim_y), QPointF(right_end.x(), dim_y));
    // Each arrowhead has its tip on the end of the dimension line, and dir points its base
    // inwards: +1 at the left end, -1 at the right.
    for (const auto& [x, dir] : {std::pair{left_end.x(), 1.0}, std::pair{right_end.x(), -1.0}}) {
        const QPointF tip(x, dim_y);
        p.drawPolygon(QPolygonF({tip, tip + QPointF(10 * dir, -4), tip + QPointF(10 * dir, 4)}));
    }
    p.drawText(QPointF(centre.x() - 5, dim_y - 8), QStringLiteral("L"));
    return pm;
}

}  // namespace

ArcOffsetWindow::ArcOffsetWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ArcOffsetWindow"));
    setWindowTitle(QStringLiteral("    画弧线计算"));
    setModal(true);
    setGeometry(50, 50, 998, 646);
    setFixedSize(998, 646);

    // Buttons without a handler serve as the labels of the boxes to their right.
    const auto inputs = arc_offset_inputs();
    // label_buttons is indexed in step with the inputs, so it needs an entry for each of them, in
    // the same order.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const InputBox& in = inputs[i];
        auto* label = new QPushButton(qs(in.label), this);
        label->setObjectName(qs(label_buttons[i]));
        apply(label, in.label_rect);
        auto* edit = new QLineEdit(qs(in.text), this);
        edit->setObjectName(qs(in.box));
        apply(edit, in.box_rect);
        // This has to run before the new box is appended, while back() is still the previous one.
        // It chains the boxes directly, past the label buttons created between them.
        if (!boxes_.empty())
            QWidget::setTabOrder(boxes_.back().second, edit);
        // Only a view of the name is stored, so its characters must outlive the window.
        boxes_.emplace_back(in.box, edit);
    }

    auto* note = new QLabel(QStringLiteral("注意：N为弧的一半的等分数。一定是整数。即N*a＝L/2。"), this);
    note->setObjectName(QStringLiteral("标签3"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    apply(note, {208, 16, 104, 112});

    auto* compute = new QPushButton(qs(compute_button), this);
    // The caption doubles as the object name, and press() compares against the same constant.
    compute->setObjectName(qs(compute_button));
    apply(compute, {240, 136, 72, 30});
    connect(compute, &QPushButton::clicked, this, &ArcOffsetWindow::arc_offsets);

    auto* motto = new QLabel(QStringLiteral("细 心       勤 奋"), this);
    motto->setObjectName(QStringLiteral("标签2"));
    motto->setFont(layout_font("隶书", 28));
    motto->setAlignment(Qt::AlignCenter);
    apply(motto, {319, 0, 689, 80});

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("图片框1"));
    picture->setPixmap(arc_picture());
    // The pixmap is 707 wide and the label 672, so top-left alignment cuts off only the right
    // margin; the drawing itself ends near x = 593.
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    apply(picture, {320, 96, 672, 520});

    auto* list = new QListView(this);
    list->setObjectName(QStringLiteral("列表框1"));
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_ = new QStringListModel(list);
    list->setModel(list_);
    apply(list, {8, 176, 304, 432});
}

QLineEdit* ArcOffsetWindow::box(std::string_view name) const
{
    for (const auto& [box_name, edit] : boxes_)
        if (box_name == name)
            return edit;
    return nullptr;
}

bool ArcOffsetWindow::press(std::string_view name)
{
    if (name == compute_button) {
        arc_offsets();
        return true;
    }
    // The label buttons exist but have no action, so their names give true without any effect.
    return std::ranges::find(label_buttons, name) != std::end(label_buttons);
}

void ArcOffsetWindow::arc_offsets()
{
    BoxTexts texts;
    for (const auto& [name, edit] : boxes_)
        texts.set(std::string(name), edit->text().toStdString());
    // The count taken before the call marks where this press's lines begin. If the calculation
    // adds none, the list shows what it did before.
    const std::size_t before = lines_.lines().size();
    // The qualification is needed because the member of the same name hides the free function.
    sheet::arc_offsets(texts, lines_);
    QStringList shown = list_->stringList();
    for (std::size_t i = before; i < lines_.lines().size(); ++i)
        shown.push_back(QString::fromStdString(lines_.lines()[i]));
    list_->setStringList(shown);
}

QStringList ArcOffsetWindow::result_lines() const { return list_->stringList(); }

}  // namespace sheet
