#include <QApplication>

#include "frame/conventions.h"
#include "frame/main_window.h"

int main(int argc, char** argv)
{
    sheet::set_default_floating_point_environment();
    QApplication app(argc, argv);
    sheet::MainWindow window;
    window.show();
    return app.exec();
}
