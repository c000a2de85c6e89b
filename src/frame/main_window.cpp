#include "frame/main_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "core/main_layout.h"
#include "frame/arc_offset_window.h"
#include "frame/category_menu.h"
#include "frame/font_map.h"
#include "frame/qt_text.h"
#include "frame/quick_select_window.h"
#include "frame/service_info_window.h"
#include "frame/toolbar_icons.h"

namespace sheet {

namespace {

struct ToolbarButton {
    const char* caption;
    const char* tooltip;
    int icon;
};

constexpr ToolbarButton toolbar_buttons[6] = {
    {"图选", "图形快选1", 5}, {"图新", "图形快选2", 4}, {"附加", "附加工具", 1},
    {"说明", "使用说明", 3}, {"服务", "展开服务", 0}, {"画弧", "画弧线计算", 2},
};

void start_first_found(std::initializer_list<const char*> programs)
{
    for (const char* name : programs) {
        const QString path = QStandardPaths::findExecutable(QString::fromUtf8(name));
        if (!path.isEmpty()) {
            QProcess::startDetached(path, {});
            return;
        }
    }
}

}  // namespace

void run_calculator() { start_first_found({"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk"}); }
void run_paint() { start_first_found({"kolourpaint", "pinta", "gimp", "mtpaint"}); }
void run_notepad() { start_first_found({"gnome-text-editor", "gedit", "kate", "mousepad", "pluma", "kwrite"}); }

void open_user_manual()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/使用手册.html");
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("    鸿矩钣金展开计算软件"));
    setGeometry(0, 50, 1035, 738);

    accessory_menu_ = new QMenu(QStringLiteral("辅助功能"), this);
    accessory_menu_->addAction(QStringLiteral("计算器"), this, [] { run_calculator(); });
    accessory_menu_->addAction(QStringLiteral("画板"), this, [] { run_paint(); });
    accessory_menu_->addAction(QStringLiteral("记事本"), this, [] { run_notepad(); });

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("工具条1"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(32, 32));
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(toolbar_);
        b->setText(QString::fromUtf8(toolbar_buttons[i].caption));
        b->setToolTip(QString::fromUtf8(toolbar_buttons[i].tooltip));
        b->setIcon(toolbar_icon(toolbar_buttons[i].icon));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (i == 2) {
            // Only the arrow pops the menu up; the body does nothing.
            b->setMenu(accessory_menu_);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        connect(b, &QToolButton::clicked, this, [this, i] { on_toolbar_button(i); });
        toolbar_->addWidget(b);
        buttons_[i] = b;
    }
    toolbar_->setGeometry(0, 0, 1025, std::max(41, toolbar_->sizeHint().height()));

    menu_ = new CategoryMenu(this);
    menu_->setGeometry(0, 45, 260, 587);
    connect(menu_, &CategoryMenu::item_clicked, this, [this] { open_category_window(*menu_, this); });

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("图片框1"));
    picture_->setPixmap(title_picture());
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture_->setGeometry(260, 45, 768, 587);

    banner_ = new QLabel(QStringLiteral("欢迎使用鸿矩钣金展开计算软件") + QString(21, QLatin1Char(' ')), this);
    banner_->setObjectName(QStringLiteral("标签1"));
    banner_->setFont(layout_font("楷体_GB2312", 16));
    banner_->setGeometry(0, 632, 1032, 51);

    // Never shown: the toolbar reaches their handlers.
    quick_select_ = new QPushButton(QStringLiteral("图形快选"), this);
    quick_select_->setObjectName(QStringLiteral("按钮1"));
    quick_select_->setGeometry(264, 56, 88, 24);
    quick_select_->hide();
    connect(quick_select_, &QPushButton::clicked, this, &MainWindow::open_quick_select);
    quick_select2_ = new QPushButton(QStringLiteral("图形快选2"), picture_);
    quick_select2_->setObjectName(QStringLiteral("按钮2"));
    quick_select2_->setGeometry(4, 32, 88, 24);
    quick_select2_->hide();
    connect(quick_select2_, &QPushButton::clicked, this, &MainWindow::open_quick_select2);

    layout_main_window();
}

QToolButton* MainWindow::toolbar_button(int position) const
{
    return position >= 0 && position < 6 ? buttons_[position] : nullptr;
}

void MainWindow::layout_main_window()
{
    const QScreen* s = screen();
    const QSize size = s ? s->size() : QSize(1024, 768);
    const MainWindowLayout l = sheet::layout_main_window(size.width(), size.height(), toolbar_->height());
    apply(this, l.window);
    apply(banner_, l.banner);
    apply(menu_, l.menu);
    apply(picture_, l.picture);
}

void MainWindow::on_toolbar_button(int position)
{
    switch (position) {
    case 0:
        open_quick_select();
        break;
    case 1:
        open_quick_select2();
        break;
    case 3:
        open_user_manual();
        break;
    case 4: {
        ServiceInfoWindow service(this);
        service.exec();
        break;
    }
    case 5: {
        ArcOffsetWindow arc(this);
        arc.exec();
        break;
    }
    default:
        break;
    }
}

void MainWindow::on_toolbar_dropdown(int position)
{
    if (position == 2)
        accessory_menu_->popup(buttons_[2]->mapToGlobal(QPoint(0, buttons_[2]->height())));
}

void MainWindow::open_quick_select()
{
    QuickSelectWindow gallery(*menu_, *this);
    gallery.exec();
}

void MainWindow::open_quick_select2()
{
    QuickSelectWindow2 gallery(*menu_, this);
    gallery.exec();
}

}  // namespace sheet
