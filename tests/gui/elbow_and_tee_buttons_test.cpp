// The two buttons that leave the elbow and tee window, opened from the main
// window the way the category menu opens it: 关闭本软件 ends the program's
// event loop at once with exit code 0, modal window and all; 返回主界面
// closes only the window and leaves the program running.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "frame/category_menu.h"
#include "frame/category_window.h"
#include "frame/main_window.h"

using namespace sheet;

namespace {

constexpr int elbow_and_tee_group = 1;

CategoryWindow* modal_window() { return qobject_cast<CategoryWindow*>(QApplication::activeModalWidget()); }

QAbstractButton* window_button(const CategoryWindow* w, const char* name)
{
    return w ? w->findChild<QAbstractButton*>(QString::fromUtf8(name)) : nullptr;
}

}  // namespace

class ElbowAndTeeButtons : public QObject {
    Q_OBJECT

private slots:
    void quit_ends_the_program_from_over_the_main_window()
    {
        MainWindow main;
        main.show();
        main.category_menu()->set_current(elbow_and_tee_group, 0);
        QObject scope;  // timers still pending when the test ends die with it
        QString opened;
        bool clicked = false;
        bool modal_call_returned = false;
        QTimer::singleShot(0, &scope, [&] {
            // Runs inside the window's modal loop.
            QTimer::singleShot(0, &scope, [&] {
                const CategoryWindow* w = modal_window();
                opened = w ? w->objectName() : QString();
                if (QAbstractButton* quit = window_button(w, "按钮3")) {
                    QCOMPARE(quit->text(), QStringLiteral("关闭本软件"));
                    clicked = true;
                    QTest::mouseClick(quit, Qt::LeftButton);
                }
            });
            open_category_window(*main.category_menu(), &main);
            modal_call_returned = true;
        });
        // Only if the button failed to end the loops: end them with another code.
        QTimer::singleShot(10000, &scope, [] { QCoreApplication::exit(3); });

        const int code = QApplication::exec();
        QCOMPARE(opened, QStringLiteral("ElbowAndTeeWindow"));
        QVERIFY(clicked);
        QVERIFY(modal_call_returned);
        QCOMPARE(code, 0);
    }

    void return_to_main_closes_only_this_window()
    {
        MainWindow main;
        main.show();
        main.category_menu()->set_current(elbow_and_tee_group, 0);
        QObject scope;
        QString opened;
        bool ignored = false;
        bool main_visible_after = false;
        QTimer::singleShot(0, &scope, [&] {
            QTimer::singleShot(0, &scope, [&] {
                CategoryWindow* w = modal_window();
                if (!w)
                    return;
                opened = w->objectName();
                if (QAbstractButton* back = window_button(w, "按钮2")) {
                    QCOMPARE(back->text(), QStringLiteral("返回主界面"));
                    QTest::mouseClick(back, Qt::LeftButton);
                }
                // Still shown a turn later: the button did nothing; close it so the test ends.
                QTimer::singleShot(0, w, [&ignored, w] {
                    if (w->isVisible()) {
                        ignored = true;
                        w->close();
                    }
                });
            });
            open_category_window(*main.category_menu(), &main);
            main_visible_after = main.isVisible() && QApplication::activeModalWidget() == nullptr;
            // The main loop still runs: this timer fires and sets the code.
            QTimer::singleShot(0, &scope, [] { QCoreApplication::exit(5); });
        });

        const int code = QApplication::exec();
        QCOMPARE(opened, QStringLiteral("ElbowAndTeeWindow"));
        QVERIFY(!ignored);
        QVERIFY(main_visible_after);
        QCOMPARE(code, 5);
    }
};

QTEST_MAIN(ElbowAndTeeButtons)
#include "elbow_and_tee_buttons_test.moc"
