#include "frame/main_window.h"

namespace sheet {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {}
void MainWindow::layout_main_window() {}
void MainWindow::on_toolbar_button(int) {}
void MainWindow::on_toolbar_dropdown(int) {}

}  // namespace sheet
