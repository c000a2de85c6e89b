// The program entry: floating-point environment, print settings, main window,
// event loop.
#include <QApplication>
#include <cstdlib>

#include "core/conventions.h"
#include "core/print_settings.h"
#include "frame/font_map.h"
#include "frame/main_window.h"
#include "report/print_handler.h"

int main(int argc, char** argv)
{
    sheet::set_default_floating_point_environment();
    // The one print settings record exists before any window and goes at exit.
    sheet::init_print_settings();
    std::atexit(sheet::release_print_settings);
    QApplication app(argc, argv);
    app.setFont(sheet::layout_font("", 9));
    sheet::install_print_handler();
    sheet::MainWindow window;
    window.show();
    // The program ends with exit code 0 whatever the event loop returns.
    app.exec();
    return 0;
}
