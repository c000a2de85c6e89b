// The category window frame as a user meets it: every control of every page
// inside its page and clear of the others, window buttons over no page
// control, and the category menu opening the right window on the right page.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <set>
#include <tuple>

#include "calculators/window_registry.h"
#include "core/catalogue.h"
#include "frame/category_menu.h"
#include "frame/category_window.h"
#include "frame/main_window.h"

using namespace sheet;

namespace {

// Overlaps that the designed layouts themselves contain, kept as designed:
// (window class, page, control, control).
const std::set<std::tuple<QString, int, QString, QString>> designed_overlaps = {
    {QStringLiteral("ElbowAndTeeWindow"), 1, QStringLiteral("编辑框4"), QStringLiteral("图片框2")},
    {QStringLiteral("ElbowAndTeeWindow"), 3, QStringLiteral("编辑框9"), QStringLiteral("图片框4")},
    {QStringLiteral("ElbowAndTeeWindow"), 8, QStringLiteral("编辑框28"), QStringLiteral("图片框9")},
};

// Controls the designed layouts place partly outside their page.
const std::set<std::tuple<QString, int, QString>> designed_outside = {
    {QStringLiteral("ElbowAndTeeWindow"), 2, QStringLiteral("图片框3")},  // past the tab control's right edge
    {QStringLiteral("ElbowAndTeeWindow"), 6, QStringLiteral("图片框7")},  // out to the tab control's edge
    {QStringLiteral("SerpentinePipeWindow"), 0, QStringLiteral("图片框1")},  // down to the tab control's edge
    {QStringLiteral("SingleSectionPipeWindow"), 1, QStringLiteral("图片框6")},  // out to the tab control's edge
    {QStringLiteral("SquareToRoundConnectorWindow"), 7, QStringLiteral("图片框8")},  // down to the tab control's edge
    {QStringLiteral("SquareToRoundConnectorWindow"), 8, QStringLiteral("图片框9")},  // out to the tab control's edge
    {QStringLiteral("SquareToRoundConnectorWindow"), 10, QStringLiteral("图片框11")},  // down to the tab control's edge
};

// Page controls the designed layouts place beneath a window button:
// (window class, page, button, control).
const std::set<std::tuple<QString, int, QString, QString>> designed_under_window_buttons = {
    {QStringLiteral("ElbowAndTeeWindow"), 4, QStringLiteral("按钮2"), QStringLiteral("图片框5")},
    {QStringLiteral("ElbowAndTeeWindow"), 4, QStringLiteral("按钮3"), QStringLiteral("图片框5")},
    {QStringLiteral("ElbowAndTeeWindow"), 7, QStringLiteral("按钮2"), QStringLiteral("图片框8")},
    {QStringLiteral("ElbowAndTeeWindow"), 7, QStringLiteral("按钮3"), QStringLiteral("图片框8")},
    {QStringLiteral("NonDevelopableSurfaceWindow"), 0, QStringLiteral("按钮10"), QStringLiteral("图片框8")},
    {QStringLiteral("NonDevelopableSurfaceWindow"), 1, QStringLiteral("按钮10"), QStringLiteral("图片框7")},
    {QStringLiteral("NonDevelopableSurfaceWindow"), 3, QStringLiteral("按钮10"), QStringLiteral("图片框1")},
    {QStringLiteral("NonDevelopableSurfaceWindow"), 4, QStringLiteral("按钮10"), QStringLiteral("图片框2")},
    {QStringLiteral("NonDevelopableSurfaceWindow"), 5, QStringLiteral("按钮10"), QStringLiteral("图片框3")},
    {QStringLiteral("NonDevelopableSurfaceWindow"), 7, QStringLiteral("按钮10"), QStringLiteral("图片框5")},
};

// Looks the pair up in both orders. The caller passes controls in the order the page holds them,
// which need not be the order written in the table.
bool exempt_overlap(const QString& window, int page, const QString& a, const QString& b)
{
    return designed_overlaps.count({window, page, a, b}) || designed_overlaps.count({window, page, b, a});
}

// Collects the direct child widgets of a page. Children that are not widgets, such as layouts, and
// those that are windows of their own are left out, since neither takes up room on the page.
QList<QWidget*> page_controls(QWidget* page)
{
    QList<QWidget*> controls;
    for (QObject* child : page->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            controls.push_back(w);
    return controls;
}

}  // namespace

// The tests build the real windows and menus and read their geometry or send them mouse clicks.
// Wherever a click opens something that blocks, a single-shot timer set beforehand looks at it and
// closes it.
class WindowFrame : public QObject {
    Q_OBJECT

private slots:
    // Takes each window page by page and makes three checks: every control within its page, no two
    // controls overlapping, and no window button over a control. An exception passes only if its
    // exact window class, page and control names are in the tables above, so renaming a control
    // means changing its entry as well.
    void every_control_inside_its_page_and_clear_of_the_others()
    {
        // Counts the windows really examined. Groups without a description are skipped, so without
        // the count the test would pass even if no group had a window.
        int windows = 0;
        for (int g = 0; g < catalogue_group_count; ++g) {
            const WindowDesc* desc = window_description(g);
            if (!desc)
                continue;
            ++windows;
            CategoryWindow w(*desc, -1, 0);
            w.show();
            QApplication::processEvents();
            // The length is passed along because a string view need not end in a null character.
            const QString cls = QString::fromUtf8(desc->class_name.data(), qsizetype(desc->class_name.size()));
            QTabWidget* tabs = w.tab_control();
            QCOMPARE(tabs->count(), int(desc->pages.size()));
            for (int k = 0; k < tabs->count(); ++k) {
                // A tab widget sizes only its current page, so each page is brought to the front,
                // and pending events handled, before its geometry is read.
                tabs->setCurrentIndex(k);
                QApplication::processEvents();
                QWidget* page = tabs->widget(k);
                const auto controls = page_controls(page);
                QVERIFY(!controls.isEmpty());
                for (QWidget* c : controls) {
                    // Both rectangles are in the page's coordinates: a child's geometry is
                    // relative to its parent. Touching the page's edge still counts as inside.
                    const bool inside = page->rect().contains(c->geometry());
                    QVERIFY2(inside || designed_outside.count({cls, k, c->objectName()}),
                             qPrintable(QStringLiteral("%1 page %2: %3 outside its page").arg(cls).arg(k).arg(c->objectName())));
                }
                // Starting j at i + 1 visits each pair once and never compares a control with
                // itself.
                for (qsizetype i = 0; i < controls.size(); ++i)
                    for (qsizetype j = i + 1; j < controls.size(); ++j) {
                        QWidget* a = controls[i];
                        QWidget* b = controls[j];
                        // Controls that merely touch do not intersect: one at x = 16 with width 64
                        // covers 16 to 79, and a neighbour may begin at 80.
                        if (!a->geometry().intersects(b->geometry()))
                            continue;
                        QVERIFY2(exempt_overlap(cls, k, a->objectName(), b->objectName()),
                                 qPrintable(QStringLiteral("%1 page %2: %3 overlaps %4")
                                                .arg(cls).arg(k).arg(a->objectName(), b->objectName())));
                    }
                // Window-level buttons stand over no control of the page.
                for (QObject* child : w.children()) {
                    // Only direct children of the window are looked at here, so buttons that
                    // belong to a page are not among them.
                    auto* button = qobject_cast<QAbstractButton*>(child);
                    if (!button)
                        continue;
                    for (QWidget* c : controls) {
                        // A control's position is relative to its page and a window button's to
                        // the window, so the control is mapped into window coordinates before the
                        // two are compared.
                        const QRect in_window(c->mapTo(&w, QPoint(0, 0)), c->size());
                        // Unlike the overlaps between controls, this table is looked up in one
                        // order only: button first, then control.
                        QVERIFY2(!in_window.intersects(button->geometry())
                                     || designed_under_window_buttons.count({cls, k, button->objectName(), c->objectName()}),
                                 qPrintable(QStringLiteral("%1 page %2: %3 over %4")
                                                .arg(cls).arg(k).arg(button->objectName(), c->objectName())));
                    }
                }
            }
        }
        QVERIFY(windows >= 5);
    }

    // Group 13 is designed to open on page 17. Its own item 16 opens page 16 instead, but the same
    // item under group 12 gives 17, and so do the items 18 and -1. Item 0 has to open page 0,
    // which shows that zero is taken as a real item and not as none.
    void opens_on_designed_page_unless_its_own_group_is_current()
    {
        const WindowDesc* desc = window_description(13);
        QVERIFY(desc);
        struct {
            int group, item, page;
        } const rows[] = {{13, 16, 16}, {12, 16, 17}, {13, 18, 17}, {13, -1, 17}, {13, 0, 0}};
        for (const auto& r : rows) {
            CategoryWindow w(*desc, r.group, r.item);
            QCOMPARE(w.current_page(), r.page);
        }
    }

    // Builds a small window by hand with one disabled box holding 12. The box is not offered for
    // typing, yet its text must show and must reach the compute function.
    void a_disabled_box_keeps_its_text_and_still_feeds_the_compute()
    {
        // Static, so the compute lambda can write to it without a capture.
        static std::string seen;
        WindowDesc desc{"TestWindow", "test", 4, {50, 50, 400, 300}, "tabs", {0, 0, 400, 300}, {}, 0, {}};
        PageDesc page{"test_page", {"图片框1", {300, 40, 80, 80}}, {}, {}};
        page.inputs.push_back({"等分数n", "编辑框110", "12", {16, 40, 64, 24}, {88, 40, 64, 24}, {}, false});
        page.buttons.push_back({"按钮1", "计算", {160, 40, 64, 24}, ButtonRole::Compute,
                                [](const BoxTexts& boxes, ResultList& out) {
                                    // Keeps the raw text the function was given, while the next
                                    // line reads the same box as a number; the two checks at the
                                    // end cover both ways of reading.
                                    seen = std::string(boxes.text("编辑框110"));
                                    out.add("n=", boxes.number("编辑框110"));
                                }});
        page.list = ListDesc{"列表框1", {16, 80, 200, 200}};
        // push_back stores a copy of the page, so its inputs, buttons and list have to be complete
        // by this point.
        desc.pages.push_back(page);
        CategoryWindow w(desc, -1, 0);
        // box() gives null for the disabled box, so the edit field is looked up by its object name
        // instead.
        QCOMPARE(w.box("编辑框110"), nullptr);  // not typed into
        auto* edit = w.findChild<QLineEdit*>(QStringLiteral("编辑框110"));
        QVERIFY(edit && !edit->isEnabled());
        QCOMPARE(edit->text(), QStringLiteral("12"));
        w.press_first_compute();
        QCOMPARE(QString::fromStdString(seen), QStringLiteral("12"));
        QCOMPARE(w.result_lines(), QStringList{QStringLiteral("n=12")});
    }

    // Clicks the button twice, near its left edge and on the arrow at its right edge, and notes
    // whether a popup came up each time.
    void accessory_menu_pops_up_from_the_arrow_only()
    {
        MainWindow main;
        main.show();
        QToolButton* accessories = main.toolbar_button(2);
        QVERIFY(accessories);
        QCOMPARE(accessories->text(), QStringLiteral("附加"));
        QWidget* popped = nullptr;
        // Has to be called before the click: an open menu can hold the click in its own event
        // loop, and the zero timer then fires inside that loop. It notes the popup and closes it,
        // which lets the click return.
        const auto watch = [&] {
            QTimer::singleShot(0, [&] {
                popped = QApplication::activePopupWidget();
                if (popped)
                    popped->close();
            });
        };
        watch();
        QTest::mouseClick(accessories, Qt::LeftButton, {}, QPoint(4, accessories->height() / 2));
        // If no popup opened, nothing has run the timer yet. Handling events here makes it fire,
        // so the null below means that it looked and found none, and it cannot linger into the
        // second click.
        QApplication::processEvents();
        QCOMPARE(popped, nullptr);
        watch();
        // Three pixels in from the right edge falls on the arrow part of the button.
        QTest::mouseClick(accessories, Qt::LeftButton, {}, QPoint(accessories->width() - 3, accessories->height() / 2));
        QApplication::processEvents();
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(popped, static_cast<QWidget*>(main.accessory_menu()));
        const QStringList items = {QStringLiteral("计算器"), QStringLiteral("画板"), QStringLiteral("记事本")};
        QStringList shown;
        for (QAction* a : main.accessory_menu()->actions())
            shown << a->text();
        QCOMPARE(shown, items);
    }

    void menu_click_opens_the_group_window_on_the_item_page()
    {
        MainWindow main;
        main.show();
        CategoryMenu* menu = main.category_menu();
        menu->setCurrentIndex(13);
        auto* list = menu->findChild<QListWidget*>(QStringLiteral("group13"));
        QVERIFY(list);
        // Lets the list be shown and laid out before item positions are used. This must come
        // before the timer below is set; otherwise the timer would fire here, find no window and
        // leave the one opened by the click waiting.
        QApplication::processEvents();
        QString opened_class, opened_tab;
        int opened_page = -1;
        // The click opens a modal window and does not return until it closes. This timer fires in
        // that window's event loop, copies what is to be checked and closes it; the copies are
        // needed because the window may be gone by the time of the checks.
        QTimer::singleShot(0, [&] {
            if (auto* w = qobject_cast<CategoryWindow*>(QApplication::activeModalWidget())) {
                opened_class = w->objectName();
                opened_page = w->current_page();
                opened_tab = w->tab_control()->tabText(opened_page);
                w->close();
            }
        });
        QListWidgetItem* item = list->item(16);
        QCOMPARE(item->text(), QStringLiteral("平煨工字钢圈料"));
        // Item 16 may lie below the visible part of the list, and a click at its position would
        // then miss the viewport.
        list->scrollToItem(item);
        // The viewport, not the list itself, receives the mouse events, and visualItemRect gives
        // its rectangle in viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCOMPARE(opened_class, QStringLiteral("SectionSteelWindow"));
        QCOMPARE(opened_page, 16);
        QCOMPARE(opened_tab, QStringLiteral("平煨工字钢麇料"));
        // The menu has to keep the clicked group and item after the window has closed.
        QCOMPARE(menu->current_group(), 13);
        QCOMPARE(menu->current_item(), 16);
    }
};

QTEST_MAIN(WindowFrame)
#include "window_frame_test.moc"
