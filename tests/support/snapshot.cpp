// Renders a window offscreen to a PNG file, to look at it as a user would.
//   snapshot main FILE
//   snapshot GROUP PAGE FILE
#include <QApplication>
#include <QPixmap>
#include <iostream>

#include "frame/category_window.h"
#include "frame/conventions.h"
#include "frame/font_map.h"
#include "frame/main_window.h"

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
    if (a.size() == 4) {
        const sheet::WindowDesc* desc = sheet::window_description(a[1].toInt());
        if (!desc)
            return 2;
        sheet::CategoryWindow w(*desc, desc->group, a[2].toInt());
        w.show();
        app.processEvents();
        return w.grab().save(a[3]) ? 0 : 1;
    }
    std::cerr << "usage: snapshot main FILE | snapshot GROUP PAGE FILE\n";
    return 2;
}
