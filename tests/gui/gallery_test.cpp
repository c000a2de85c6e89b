// The picture galleries as a user meets them: a double-click on a tile opens
// its part's window on its page over the gallery, the first gallery fits its
// tiles to the main window, and the wheel scrolls it notch by notch.
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "frame/category_menu.h"
#include "frame/category_window.h"
#include "frame/main_window.h"
#include "frame/quick_select_window.h"

using namespace sheet;

namespace {

void wheel(QWidget* target, int angle_delta)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle_delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

// The first gallery over a stand-in main window of the given size.
struct FirstGallery {
    QWidget main;
    CategoryMenu menu;
    QuickSelectWindow gallery{menu, main};

    explicit FirstGallery(QSize main_size)
    {
        main.resize(main_size);
        gallery.show();
        QApplication::processEvents();
    }
};

// What a double-click on a tile's picture opened, read while the modal
// window is up, which is then closed.
struct Opened {
    QString window_class, tab;
    int page = -1;
    QWidget* over = nullptr;
};

Opened double_click(QWidget* picture)
{
    Opened o;
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<CategoryWindow*>(QApplication::activeModalWidget())) {
            o.window_class = w->objectName();
            o.page = w->current_page();
            o.tab = w->tab_control()->tabText(o.page);
            o.over = w->parentWidget();
            w->close();
        }
    });
    QTest::mouseDClick(picture, Qt::LeftButton);
    return o;
}

}  // namespace

class Galleries : public QObject {
    Q_OBJECT

private slots:
    void toolbar_opens_the_galleries_and_tool_windows_modal()
    {
        MainWindow main;
        main.show();
        QApplication::processEvents();
        const QRect before = main.geometry();
        struct {
            int position;
            const char* window_class;
            const char* title;
        } const rows[] = {
            {0, "QuickSelectWindow", "图形快选窗口"},
            {1, "QuickSelectWindow2", "图形快选2"},
            {4, "ServiceInfoWindow", "为您服务"},
            {5, "ArcOffsetWindow", "    画弧线计算"},
        };
        for (const auto& r : rows) {
            QString opened_class, opened_title;
            QTimer::singleShot(0, [&] {
                if (QWidget* w = QApplication::activeModalWidget()) {
                    opened_class = w->objectName();
                    opened_title = w->windowTitle();
                    w->close();
                }
            });
            main.toolbar_button(r.position)->click();
            QCOMPARE(opened_class, QString::fromUtf8(r.window_class));
            QCOMPARE(opened_title, QString::fromUtf8(r.title));
            QCOMPARE(main.geometry(), before);
        }
    }

    void double_click_opens_the_tiles_window_on_its_page_over_the_gallery()
    {
        MainWindow main;
        main.show();
        CategoryMenu* menu = main.category_menu();
        QSignalSpy clicked(menu, &CategoryMenu::item_clicked);
        QuickSelectWindow2 gallery(*menu, &main);
        gallery.show();
        QApplication::processEvents();

        QCOMPARE(gallery.tile_caption(44)->text(), QStringLiteral("方矩管迂回成任意角螺旋管2"));
        const Opened opened = double_click(gallery.tile_picture(44));
        QCOMPARE(opened.window_class, QStringLiteral("HelixWindow"));
        QCOMPARE(opened.page, 5);
        QCOMPARE(opened.over, &gallery);
        QCOMPARE(menu->current_group(), 15);
        QCOMPARE(menu->current_item(), 5);
        QCOMPARE(clicked.count(), 0);  // the window opened once, from the gallery
        QVERIFY(gallery.isVisible());
    }

    void first_gallery_tile_opens_its_page_under_the_pages_own_tab_title()
    {
        // The catalogue item is named 四节横拱形弯管, its page and tile 两节横拱形弯管.
        FirstGallery f(QSize(1024, 743));
        const Opened opened = double_click(f.gallery.tile_picture(77));
        QCOMPARE(opened.window_class, QStringLiteral("PlaneCurvedPlateCombinationWindow"));
        QCOMPARE(opened.page, 5);
        QCOMPARE(opened.tab, QStringLiteral("两节横拱形弯管"));
        QCOMPARE(opened.over, &f.gallery);
        QCOMPARE(f.menu.current_group(), 6);
        QCOMPARE(f.menu.current_item(), 5);
    }

    void first_gallery_widens_a_narrow_main_window_and_fits_its_tiles()
    {
        FirstGallery f(QSize(700, 500));
        const QuickSelectWindow& gallery = f.gallery;
        // 800 / 11.5 = 69.57: tiles 69 wide, columns 68 apart from 9.
        QCOMPARE(f.main.size(), QSize(800, 500));
        QCOMPARE(gallery.tile_count(), 127);
        QCOMPARE(gallery.tile_picture(0)->geometry(), QRect(9, 9, 69, 100));
        QCOMPARE(gallery.tile_picture(12)->geometry(), QRect(9 + 68, 9 + 130, 69, 100));
        QCOMPARE(gallery.tile_caption(12)->geometry(), QRect(9 + 68, 9 + 130 + 99, 69, 32));
        QCOMPARE(gallery.tile_picture(126)->geometry(), QRect(9 + 5 * 68, 9 + 11 * 130, 69, 100));
        QCOMPARE(gallery.tile_caption(77)->text(), QStringLiteral("两节横拱形弯管"));
        QVERIFY(!gallery.tile_picture(20)->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(gallery.tile_picture(21)->cursor().shape(), Qt::PointingHandCursor);
    }

    void wheel_scrolls_ten_a_notch_and_bounces_back_from_the_end()
    {
        FirstGallery f(QSize(1024, 743));
        QuickSelectWindow& gallery = f.gallery;
        QScrollBar* bar = gallery.scroll_bar();
        QWidget* canvas = gallery.canvas();
        QCOMPARE(bar->value(), 0);

        // A notch towards the user: the canvas takes the position read before
        // the move, the bar moves 10 and no more.
        wheel(bar, -120);
        QCOMPARE(canvas->y(), 8);
        QCOMPARE(bar->value(), 10);
        // Over the tiles (which ignore it) the wheel reaches the gallery and does the same.
        wheel(&gallery, -120);
        QCOMPARE(canvas->y(), -2);
        QCOMPARE(bar->value(), 20);

        bar->setValue(870);  // dragging the bar moves the canvas with it
        QCOMPARE(canvas->y(), 8 - 870);
        wheel(bar, -120);
        QCOMPARE(bar->value(), 860);
        QCOMPARE(canvas->y(), 8 - 870);
    }
};

QTEST_MAIN(Galleries)
#include "gallery_test.moc"
