// A small window with a fixed text: what the program does and how to use it.
#pragma once

#include <QDialog>

namespace sheet {

class ServiceInfoWindow : public QDialog {
    Q_OBJECT

public:
    explicit ServiceInfoWindow(QWidget* parent = nullptr);

    // The text the window shows.
    static QString text();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap ornament_;
};

}  // namespace sheet
