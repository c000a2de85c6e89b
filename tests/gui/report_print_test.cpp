// Result reports as a user meets them: each print button previews or prints
// as its window and page say, with the page's report title and lines; the
// print dialog comes first and a cancel prints nothing; a long report goes
// onto as many pages as it needs, every line whole and in order.
#include <QAbstractButton>
#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "calculators/window_registry.h"
#include "core/catalogue.h"
#include "core/page_description.h"
#include "core/print_settings.h"
#include "core/result_report.h"
#include "frame/category_window.h"
#include "frame/qt_text.h"
#include "report/print_handler.h"
#include "report/report_grid.h"

using namespace sheet;

// Checks result reports at three depths: the request a print button makes, the dialogs that open,
// and the finished PDF read back as text. The button test swaps the report output for a recorder,
// so its click opens no dialog and the grid's rows can be compared directly. The dialog tests arm
// a timer before the blocking call, and the timer acts on the dialog and rejects it from inside
// its event loop. The PDF tests run external programs and compare their output. PrintAction is
// registered as a metatype here because the test table carries it as a column.
Q_DECLARE_METATYPE(sheet::PrintAction)

namespace {

// One print request as the recorder saw it: preview or print, and the text of column 1 of each
// report row, from the top.
struct Asked {
    PrintAction action;
    QStringList rows;
};

// Records what a print button asked for instead of opening a dialog.
class RecordedOutput {
public:
    RecordedOutput()
    {
        // The handler captures this, so the recorder has to stay where it was built for as long as
        // it is installed. The output it replaces is kept for the destructor, which puts it back
        // even when a failed check leaves the test early.
        previous_ = set_report_output([this](const ReportGrid& grid, PrintAction action, QWidget*) {
            Asked a{action, {}};
            // Grid rows and columns count from 1, so the last row is row_count() itself.
            for (int r = 1; r <= grid.source().row_count(); ++r)
                a.rows << QString::fromStdString(grid.source().cell(r, 1).text);
            asked.push_back(a);
        });
    }
    ~RecordedOutput() { set_report_output(previous_); }
    std::vector<Asked> asked;

private:
    ReportOutput previous_;
};

std::vector<std::string> numbered_lines(int n)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back("所求的L(" + std::to_string(i) + ")＝" + std::to_string(1000 + i) + ".25");
    return lines;
}

// Runs `act` once the next modal dialog of type D is up, then closes it.
template <class D>
void when_modal(std::function<void(D*)> act)
{
    // Call this before the code that opens the dialog, since that code blocks until the dialog
    // closes. The timer then ticks in the dialog's own event loop and tries again every 20 ms
    // until a modal widget of type D is active.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            // Stopped before act runs, so that events handled inside act cannot start it a second
            // time. The timer is emitting this very signal, hence deleteLater and not delete.
            timer->stop();
            timer->deleteLater();
            act(d);
            // Ends the dialog's event loop as a cancel would, so the blocked caller gets control
            // back.
            d->reject();
        }
    });
    timer->start(20);
}

// Runs a program to its end and returns its standard output. If it cannot start or takes over 60
// seconds, the result is a marker text that no expected output equals, and exit_code keeps its old
// value.
QString run(const QString& program, const QStringList& args, int* exit_code = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return QStringLiteral("<%1 did not finish>").arg(program);
    if (exit_code)
        *exit_code = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a PDF file as pdftotext reads them in physical layout, each as
// its non-empty lines, trimmed.
std::vector<QStringList> pdf_pages(const QString& file)
{
    std::vector<QStringList> pages;
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. The check for empty lines below drops it, and would drop a blank page too: the result
    // counts pages that carry text.
    const QStringList texts = run("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"}).split(QChar('\f'));
    for (const QString& text : texts) {
        QStringList lines;
        for (const QString& line : text.split('\n'))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        if (!lines.isEmpty())
            pages.push_back(lines);
    }
    return pages;
}

}  // namespace

class ReportPrint : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so every test finds the print settings and the
    // print handler in place.
    void initTestCase()
    {
        init_print_settings();
        install_print_handler();
    }
    void cleanupTestCase() { release_print_settings(); }

    // Rows give group and page, both counted from 0, and the expected action. An empty title
    // stands for the page's tab title in the catalogue; the others are compared exactly, down to a
    // trailing blank.
    void print_button_previews_or_prints_its_page_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("page");
        QTest::addColumn<PrintAction>("action");
        QTest::addColumn<QString>("title");
        const auto P = PrintAction::Print;
        const auto V = PrintAction::Preview;
        QTest::newRow("single-section page 0") << 0 << 0 << V << QString();
        QTest::newRow("single-section page 3") << 0 << 3 << P << QString();
        QTest::newRow("single-section page 6") << 0 << 6 << P << QString();
        QTest::newRow("elbow and tee page 0") << 1 << 0 << V << QString();
        QTest::newRow("elbow and tee page 8") << 1 << 8 << V << QString();
        QTest::newRow("flat-plate component page 0") << 2 << 0 << P << QString();
        QTest::newRow("flat-plate component page 10") << 2 << 10 << P << QString("上口扭转45度的方锥管");
        QTest::newRow("flat-plate component page 11") << 2 << 11 << P << QString("上口扭转45度的连接管");
        QTest::newRow("flat-plate component page 14") << 2 << 14 << P << QString("方口直角偏心连接管 ");
        QTest::newRow("flat-plate fitting page 5") << 3 << 5 << V << QString();
        QTest::newRow("cylinder and cone page 20") << 4 << 20 << P << QString("圆柱主管接三锥支管四通管");
        QTest::newRow("serpentine page 1") << 5 << 1 << P << QString();
        QTest::newRow("plane and curved combination page 0") << 6 << 0 << P << QString();
        QTest::newRow("plane and curved intersection page 1") << 7 << 1 << P << QString("小圆柱管直叉V形顶大圆柱管");
        QTest::newRow("square-to-round page 11") << 8 << 11 << P << QString();
        QTest::newRow("round-to-round page 0") << 9 << 0 << P << QString();
        QTest::newRow("non-developable page 7") << 10 << 7 << P << QString();
    }

    void print_button_previews_or_prints_its_page()
    {
        QFETCH(int, group);
        QFETCH(int, page);
        QFETCH(PrintAction, action);
        QFETCH(QString, title);
        if (title.isEmpty())
            title = qs(catalogue_item(group, page)->tab_title);

        const WindowDesc* desc = window_description(group);
        QVERIFY(desc);
        CategoryWindow w(*desc, -1, 0);
        w.show();
        QVERIFY(w.set_current_page(page));
        w.press_first_compute();
        // Read before the click, as these lines serve twice: as the body of the expected report,
        // and to show afterwards that printing left the list unchanged.
        const QStringList lines = w.result_lines();

        // The print button is described per group, not per page, so one description has to hold on
        // whichever page is current.
        const ButtonDesc& b = print_table_row(group)->button;
        auto* button = w.findChild<QAbstractButton*>(qs(b.name));
        QVERIFY(button);
        QCOMPARE(button->text(), qs(b.caption));
        QCOMPARE(button->geometry(), QRect(b.rect.left, b.rect.top, b.rect.width, b.rect.height));

        RecordedOutput out;
        button->click();
        QCOMPARE(out.asked.size(), std::size_t(1));
        QCOMPARE(out.asked[0].action, action);
        // The report opens with title, date and an empty row; the result lines follow from row 4.
        QCOMPARE(out.asked[0].rows, QStringList({title, report_date_text(), ""}) + lines);
        QCOMPARE(w.result_lines(), lines);
    }

    void print_asks_the_dialog_first_and_cancel_prints_nothing()
    {
        ReportDataSource source;
        build_result_report(numbered_lines(3), "斜截圆柱管", "1/1/24", source);
        const ReportGrid grid(source);
        QString job;
        // The job name is copied while the dialog is up. If no dialog came, job would stay empty
        // and the last comparison would fail, so that comparison also proves the dialog was shown.
        when_modal<QPrintDialog>([&](QPrintDialog* d) { job = d->printer()->docName(); });
        QVERIFY(!grid.print(nullptr));
        QCOMPARE(job, QStringLiteral("打印报表"));
    }

    void preview_shows_every_page()
    {
        ReportDataSource source;
        build_result_report(numbered_lines(150), "斜截圆柱管", "1/1/24", source);
        const ReportGrid grid(source);
        // Stays -1 if the preview never opens or holds no preview widget, so neither case can pass
        // for a page count.
        int pages = -1;
        when_modal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
            if (auto* view = d->findChild<QPrintPreviewWidget*>())
                pages = view->pageCount();
        });
        grid.preview(nullptr);
        // With 62 lines on the first page and 65 on the second, 127 of the 150 are placed; the
        // other 23 need a third page.
        QCOMPARE(pages, 3);
    }

    void long_report_reaches_the_pdf_whole_and_in_order()
    {
        // A4 with 15 mm and 22 mm margins leaves 260 mm, 650 row units: the
        // first page holds the 28 units of title, date and empty row and 62
        // lines, the next ones 65 lines each.
        const std::vector<std::string> lines = numbered_lines(150);
        ReportDataSource source;
        build_result_report(lines, "上口扭转45度的方锥管", "2024/5/6", source);
        QTemporaryDir dir;
        const QString file = dir.filePath("report.pdf");
        QVERIFY(ReportGrid(source).write_pdf(file));

        const std::vector<QStringList> pages = pdf_pages(file);
        QCOMPARE(pages.size(), std::size_t(3));
        QCOMPARE(pages[0].mid(0, 2), QStringList({"上口扭转45度的方锥管", "2024/5/6"}));
        // The first line number on each page, closed by one past the last line: 1, then 1 + 62 =
        // 63, then 63 + 65 = 128, then 151. Page p holds the lines from its entry up to, but not
        // including, the next.
        const int first_line[] = {1, 63, 128, 151};
        for (int p = 0; p < 3; ++p) {
            QStringList expected;
            for (int i = first_line[p]; i < first_line[p + 1]; ++i)
                expected << QString::fromStdString(lines[std::size_t(i - 1)]);
            // The first page starts with title and date, which are skipped here. The empty row
            // under them needs no skipping, because pdf_pages drops empty lines.
            QCOMPARE(pages[std::size_t(p)].mid(p == 0 ? 2 : 0), expected);
        }
        QVERIFY(run("pdffonts", {file}).contains("UKai"));
    }

    void run_page_writes_the_current_page_report()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("page.pdf");
        int code = -1;
        // Group 11 has to be refused with exit code 2, nothing on standard output and no file left
        // behind.
        QCOMPARE(run(RUN_PAGE, {"11", "pdf=" + file}, &code), QString());
        QCOMPARE(code, 2);
        QVERIFY(!QFile::exists(file));

        // Takes the first group from 0 to 10 that has a window, so the test is not tied to a
        // particular one.
        std::optional<int> group;
        for (int g = 0; g <= 10 && !group; ++g)
            if (window_description(g))
                group = g;
        QVERIFY(group);
        const QString g = QString::number(*group);
        // Two separate runs make the same click: this one lists the result lines, the next writes
        // them to the PDF, and the two must agree.
        const QStringList lines = run(RUN_PAGE, {g, "click", "list"}).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(run(RUN_PAGE, {g, "click", "pdf=" + file}, &code), QString());
        QCOMPARE(code, 0);
        const std::vector<QStringList> pages = pdf_pages(file);
        QVERIFY(!pages.empty());
        QStringList text;
        for (const auto& p : pages)
            text += p;
        const int designed = window_description(*group)->designed_page;
        // No page is named on the command line, so the title expected is that of the group's
        // designed page. It is trimmed because pdf_pages trims every line it reads.
        QCOMPARE(text, QStringList({qs(report_title(*group, designed)).trimmed(), report_date_text()}) + lines);

        // A file in a directory that does not exist cannot be written, which must end in exit code
        // 1, distinct from the 2 for a refused group.
        run(RUN_PAGE, {g, "pdf=" + dir.filePath("no/such/dir/page.pdf")}, &code);
        QCOMPARE(code, 1);
    }
};

QTEST_MAIN(ReportPrint)
#include "report_print_test.moc"
