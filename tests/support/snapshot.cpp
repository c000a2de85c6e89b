// Renders a window offscreen to a PNG file, to look at it as a user would.
//   snapshot main FILE
//   snapshot gallery FILE | gallery2 FILE   the two picture galleries
//   snapshot arc FILE       the arc-height calculator after R=100 L=120 N=3
//   snapshot service FILE   the service window
//   snapshot GROUP PAGE FILE
//   snapshot picture GROUP PAGE FILE   the page's drawing alone at its picture size
//   snapshot thumb GROUP PAGE FILE     the same drawing as its 100 x 100 gallery thumbnail
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <iostream>

#include "calculators/window_registry.h"
#include "core/conventions.h"
#include "calculators/drawing_registry.h"
#include "frame/arc_offset_window.h"
#include "frame/category_window.h"
#include "frame/drawing_painter.h"
#include "frame/font_map.h"
#include "frame/main_window.h"
#include "frame/quick_select_window.h"
#include "frame/service_info_window.h"

namespace {

int save(QWidget& w, const QString& file)
{
    w.show();
    QApplication::processEvents();
    return w.grab().save(file) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    sheet::set_default_floating_point_environment();
    QApplication app(argc, argv);
    app.setFont(sheet::layout_font("", 9));
    const QStringList a = app.arguments();
    if (a.size() == 3 && a[1] == QStringLiteral("main")) {
        sheet::MainWindow w;
        w.show();
        app.processEvents();
        return w.grab().save(a[2]) ? 0 : 1;
    }
    if (a.size() == 3 && (a[1] == QStringLiteral("gallery") || a[1] == QStringLiteral("gallery2"))) {
        sheet::MainWindow main;
        main.show();
        if (a[1] == QStringLiteral("gallery")) {
            sheet::QuickSelectWindow w(*main.category_menu(), main);
            return save(w, a[2]);
        }
        sheet::QuickSelectWindow2 w(*main.category_menu(), &main);
        return save(w, a[2]);
    }
    if (a.size() == 3 && a[1] == QStringLiteral("arc")) {
        sheet::ArcOffsetWindow w;
        for (const auto& [box, text] : {std::pair{"编辑框1", "100"}, std::pair{"编辑框2", "120"}, std::pair{"编辑框4", "3"}})
            w.box(box)->setText(QString::fromUtf8(text));
        w.arc_offsets();
        return save(w, a[2]);
    }
    if (a.size() == 3 && a[1] == QStringLiteral("service")) {
        sheet::ServiceInfoWindow w;
        return save(w, a[2]);
    }
    if (a.size() == 5 && (a[1] == QStringLiteral("picture") || a[1] == QStringLiteral("thumb"))) {
        const sheet::WindowDesc* desc = sheet::window_description(a[2].toInt());
        const int page = a[3].toInt();
        if (!desc || page < 0 || static_cast<std::size_t>(page) >= desc->pages.size())
            return 2;
        const sheet::PageDesc& p = desc->pages[static_cast<std::size_t>(page)];
        const sheet::PartDrawing* drawing = sheet::part_drawing(p.part_id);
        if (!drawing) {
            std::cerr << "snapshot: no drawing for " << p.part_id << '\n';
            return 2;
        }
        const bool thumb = a[1] == QStringLiteral("thumb");
        const QSize size = thumb ? QSize(100, 100)
                                 : QSize(p.picture.picture_width > 0 ? p.picture.picture_width : p.picture.rect.width,
                                         p.picture.picture_height > 0 ? p.picture.picture_height : p.picture.rect.height);
        const QImage image =
            sheet::render_drawing(*drawing, size, thumb ? sheet::DrawingSize::thumbnail : sheet::DrawingSize::page);
        return image.save(a[4]) ? 0 : 1;
    }
    if (a.size() == 4) {
        const sheet::WindowDesc* desc = sheet::window_description(a[1].toInt());
        if (!desc)
            return 2;
        sheet::CategoryWindow w(*desc, desc->group, a[2].toInt());
        w.show();
        app.processEvents();
        return w.grab().save(a[3]) ? 0 : 1;
    }
    std::cerr << "usage: snapshot main|gallery|gallery2|arc|service FILE | snapshot GROUP PAGE FILE"
                 " | snapshot picture|thumb GROUP PAGE FILE\n";
    return 2;
}
