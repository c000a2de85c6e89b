// The program entry: floating-point environment, print settings, main window,
// event loop.
#include <QApplication>

#include "frame/conventions.h"
#include "frame/font_map.h"
#include "frame/main_window.h"

int main(int argc, char** argv)
{
    sheet::set_default_floating_point_environment();
    QApplication app(argc, argv);
    app.setFont(sheet::layout_font("", 9));
    // The print settings record is created here, before the main window, and
    // released at exit, once the report code exists.
    sheet::MainWindow window;
    window.show();
    const int code = app.exec();
    (void)code;
    return 0;
}
