#include "frame/service_info_window.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

#include "frame/font_map.h"

namespace sheet {

namespace {

const QColor ornament_background(238, 238, 236);

// A light grey fan of rays and arcs, like a developed cone, to lie behind the text.
QPixmap ornament_picture()
{
    QPixmap pm(285, 256);
    pm.fill(ornament_background);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF apex(142.5, -60);
    for (int i = 0; i < 6; ++i) {
        const double r = 120 + 36 * i;
        p.setPen(QPen(QColor(214, 214, 210), i % 2 == 0 ? 2.0 : 1.0));
        p.drawArc(QRectF(apex.x() - r, apex.y() - r, 2 * r, 2 * r), -150 * 16, 120 * 16);
    }
    p.setPen(QPen(QColor(222, 222, 218), 1));
    for (int i = 0; i <= 12; ++i) {
        const double angle = (-150 + 10.0 * i) * 3.1415926535 / 180;
        const QPointF dir(std::cos(angle), -std::sin(angle));
        p.drawLine(apex + dir * 120.0, apex + dir * 300.0);
    }
    return pm;
}

}  // namespace

QString ServiceInfoWindow::text()
{
    return QStringLiteral(
        "本软件对常见的钣金构件进行展开计算，求出放样所需的\n"
        "展开长度、素线长度、展开半径和角度等数据。\n"
        "\n"
        "使用方法：\n"
        "1. 在左侧菜单中点选构件，或用“图选”“图新”按图形\n"
        "    选择，双击图片即打开该构件的计算页；\n"
        "2. 在编辑框中输入各项尺寸，按“计算”；\n"
        "3. 计算结果列在结果框中，可按打印按钮打印成报表。\n"
        "\n"
        "“画弧”按半径、弦长和等分数算出弧上各点的弧高，\n"
        "便于逐点画出圆弧。");
}

ServiceInfoWindow::ServiceInfoWindow(QWidget* parent) : QDialog(parent), ornament_(ornament_picture())
{
    setObjectName(QStringLiteral("ServiceInfoWindow"));
    setWindowTitle(QStringLiteral("为您服务"));
    setModal(true);
    setGeometry(50, 50, 396, 270);
    setFixedSize(396, 270);

    auto* label = new QLabel(text(), this);
    label->setObjectName(QStringLiteral("透明标签1"));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setContentsMargins(12, 0, 4, 0);
    label->setGeometry(0, 5, 392, 230);
}

void ServiceInfoWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ornament_background);
    p.drawPixmap((width() - ornament_.width()) / 2, (height() - ornament_.height()) / 2, ornament_);
}

}  // namespace sheet
