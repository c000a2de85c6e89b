// Costs a user feels: building the main window, opening the largest category
// window and showing a 100,000-line result list, each beside a bare Qt program
// that builds the same number of widgets; painting the largest part drawing,
// and opening the first gallery with its drawn thumbnails beside the same
// tiles showing plain frames.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>

#include "calculators/drawing_registry.h"
#include "calculators/window_registry.h"
#include "core/catalogue.h"
#include "core/conventions.h"
#include "core/gallery_layout.h"
#include "core/page_description.h"
#include "core/part_drawing.h"
#include "core/result_lines.h"
#include "frame/category_menu.h"
#include "frame/category_window.h"
#include "frame/drawing_painter.h"
#include "frame/main_window.h"
#include "frame/part_picture.h"
#include "frame/quick_select_window.h"

namespace {

// Scans the groups in index order and skips those without a description. The comparison is strict,
// so when two windows have equally many pages the one from the lower group index is kept.
const sheet::WindowDesc& largest_window()
{
    const sheet::WindowDesc* best = nullptr;
    for (int g = 0; g < sheet::catalogue_group_count; ++g)
        if (const auto* d = sheet::window_description(g); d && (!best || d->pages.size() > best->pages.size()))
            best = d;
    // At least one group must have a description, since the pointer is dereferenced here with no
    // fallback.
    return *best;
}

// The description is looked up before the loop. The window is a local of the loop body, so one
// iteration times its construction, first show, event handling and destruction.
void BM_OpenLargestWindow(benchmark::State& state)
{
    const auto& desc = largest_window();
    for (auto _ : state) {
        sheet::CategoryWindow w(desc, -1, 0);
        w.show();
        // Showing a window leaves work in the event queue; handling it here keeps layout and
        // painting inside the measured iteration.
        QApplication::processEvents();
    }
    state.SetLabel(std::to_string(desc.pages.size()) + " pages");
}
BENCHMARK(BM_OpenLargestWindow)->Unit(benchmark::kMillisecond);

// Reads the same description as BM_OpenLargestWindow, so the widget count follows the real pages:
// a label and an edit field per input, a button per button, and a list view only where the page
// has a list.
void BM_BareWindowWithSameWidgets(benchmark::State& state)
{
    const auto& desc = largest_window();
    for (auto _ : state) {
        QDialog w;
        w.resize(desc.tab_rect.width, desc.tab_rect.height);
        auto* tabs = new QTabWidget(&w);
        tabs->setGeometry(0, 0, desc.tab_rect.width, desc.tab_rect.height);
        for (const auto& page : desc.pages) {
            // Created without a parent; addTab below hands the page to the tab widget, so
            // destroying w frees the whole tree in each iteration.
            auto* p = new QWidget;
            auto* picture = new QLabel(p);
            picture->setGeometry(300, 10, page.picture.rect.width, page.picture.rect.height);
            // Declared outside the loop because it ends as the first free row: three inputs leave
            // y at 90, which puts the buttons at 90 and the list at 120.
            int y = 0;
            for (std::size_t i = 0; i < page.inputs.size(); ++i, y += 30) {
                (new QLabel(QStringLiteral("label"), p))->setGeometry(10, y, 80, 24);
                (new QLineEdit(p))->setGeometry(100, y, 80, 24);
            }
            for (std::size_t i = 0; i < page.buttons.size(); ++i)
                (new QPushButton(QStringLiteral("button"), p))->setGeometry(10 + 90 * int(i), y, 80, 24);
            if (page.list) {
                auto* list = new QListView(p);
                // A view does not own its model, so the model is made a child of the list to be
                // freed with it.
                list->setModel(new QStringListModel(list));
                list->setGeometry(10, y + 30, 280, 300);
            }
            tabs->addTab(p, QStringLiteral("page"));
        }
        w.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BareWindowWithSameWidgets)->Unit(benchmark::kMillisecond);

void BM_MainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        sheet::MainWindow w;
        w.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MainWindow)->Unit(benchmark::kMillisecond);

// Counterpart of BM_MainWindow. The lists are filled from the real catalogue, one entry per item,
// so the text handling grows with the catalogue as well as the widget count.
void BM_BareMainWindowWithSameWidgets(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget w;
        w.resize(1024, 743);
        auto* bar = new QToolBar(&w);
        for (int i = 0; i < 6; ++i) {
            auto* b = new QToolButton(bar);
            b->setText(QStringLiteral("tool"));
            bar->addWidget(b);
        }
        auto* box = new QToolBox(&w);
        box->setGeometry(0, 45, 260, 587);
        for (const auto& group : sheet::part_catalogue()) {
            // Starts without a parent and passes to the tool box in addItem. Each entry adds
            // itself to the list through its constructor, and the list then owns it.
            auto* list = new QListWidget;
            for (const auto& item : group.items)
                new QListWidgetItem(QString::fromUtf8(item.title.data(), qsizetype(item.title.size())), list);
            box->addItem(list, QStringLiteral("group"));
        }
        auto* picture = new QLabel(&w);
        QPixmap pm(768, 583);
        // A new pixmap's pixels are undefined until it is filled.
        pm.fill(Qt::white);
        picture->setPixmap(pm);
        picture->setGeometry(260, 45, 768, 587);
        (new QLabel(QStringLiteral("banner"), &w))->setGeometry(0, 632, 1024, 50);
        w.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BareMainWindowWithSameWidgets)->Unit(benchmark::kMillisecond);

// A table cut at 100,000 lines: computed by the core and shown in a list.
void BM_ShowCutTable(benchmark::State& state)
{
    for (auto _ : state) {
        sheet::ResultList out;
        // The step is 3.6e-7 degrees, so 100,000 lines cover only 0.036 degrees and f stays close
        // to 150 throughout.
        sheet::Single r = 150, f, step = 360.0 / 1e9;
        sheet::Single k = 0;
        sheet::run_table(out, 1e9, [&] {
            f = r * std::cos(step * k * sheet::pi / 180);
            out.add_series("所求的f(", k, ")=", f);
            // The body is given no index, so it advances k itself, after both uses; otherwise
            // every line would repeat k = 0.
            k = k + 1;
        });
        QStringList lines;
        lines.reserve(qsizetype(out.lines().size()));
        for (const auto& l : out.lines())
            lines.push_back(QString::fromStdString(l));
        QListView view;
        // Lets the view measure one row and reuse its size instead of measuring all 100,000.
        view.setUniformItemSizes(true);
        // setModel takes no ownership. The model is destroyed before the view, which lets go of a
        // model that disappears.
        QStringListModel model(lines);
        view.setModel(&model);
        view.resize(288, 424);
        view.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_ShowCutTable)->Unit(benchmark::kMillisecond);

// The drawn page with the most primitives, and its picture size.
std::pair<const sheet::PartDrawing*, QSize> largest_drawing()
{
    // Stays null until a page with a drawing is found, and the caller dereferences it unchecked,
    // so at least one page must have one. The size is taken from the same page as the drawing.
    std::pair<const sheet::PartDrawing*, QSize> best{nullptr, {}};
    for (int g = 0; g < sheet::catalogue_group_count; ++g)
        if (const auto* w = sheet::window_description(g))
            for (const auto& page : w->pages)
                if (const auto* d = sheet::part_drawing(page.part_id);
                    d && (!best.first || d->items().size() > best.first->items().size()))
                    best = {d, QSize(page.picture.picture_width, page.picture.picture_height)};
    return best;
}

void BM_PaintLargestDrawing(benchmark::State& state)
{
    const auto [drawing, size] = largest_drawing();
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state) {
        // The image is reused, so each pass must wipe the previous one; the fill is part of the
        // measured time.
        image.fill(Qt::white);
        QPainter p(&image);
        sheet::paint_drawing(p, QRectF(QPointF(0, 0), QSizeF(size)), *drawing);
    }
    state.SetLabel(std::to_string(drawing->items().size()) + " primitives, " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height()));
}
BENCHMARK(BM_PaintLargestDrawing)->Unit(benchmark::kMillisecond);

// Every drawn part painted as its 100 x 100 thumbnail.
void BM_PaintThumbnails(benchmark::State& state)
{
    // Collected before timing starts, so the loop measures painting without the lookups.
    std::vector<const sheet::PartDrawing*> drawings;
    for (int g = 0; g < sheet::catalogue_group_count; ++g)
        if (const auto* w = sheet::window_description(g))
            for (const auto& page : w->pages)
                if (const auto* d = sheet::part_drawing(page.part_id))
                    drawings.push_back(d);
    QImage image(100, 100, QImage::Format_RGB32);
    // One iteration paints the whole set; divide the time by the count in the label for the cost
    // of one thumbnail.
    for (auto _ : state)
        for (const auto* d : drawings) {
            image.fill(Qt::white);
            QPainter p(&image);
            sheet::paint_drawing(p, QRectF(0, 0, 100, 100), *d, sheet::DrawingSize::thumbnail);
        }
    state.SetLabel(std::to_string(drawings.size()) + " thumbnails");
}
BENCHMARK(BM_PaintThumbnails)->Unit(benchmark::kMillisecond);

// The first gallery opened and painted, with every part's thumbnail: either
// kept from an earlier opening, or the first time in a run of the program,
// none drawn yet.
void open_gallery(benchmark::State& state, bool first_time)
{
    QWidget main;
    main.resize(1024, 743);
    sheet::CategoryMenu menu;
    for (auto _ : state) {
        // Clearing happens inside the loop, so its cost is included. Without it, only the first
        // iteration could find the cache empty.
        if (first_time)
            sheet::clear_thumbnail_cache();
        sheet::QuickSelectWindow w(menu, main);
        w.show();
        QApplication::processEvents();
        // Renders the window into a pixmap, so a full paint is counted in each iteration.
        benchmark::DoNotOptimize(w.grab());
    }
}
// A registered benchmark receives only the state, so these two wrappers fix the flag.
void BM_OpenGallery(benchmark::State& state) { open_gallery(state, false); }
BENCHMARK(BM_OpenGallery)->Unit(benchmark::kMillisecond);
void BM_OpenGalleryFirstTime(benchmark::State& state) { open_gallery(state, true); }
BENCHMARK(BM_OpenGalleryFirstTime)->Unit(benchmark::kMillisecond);

// The same 127 tiles as before the drawings: a frame pixmap per tile, made
// when the gallery opens, in a window of the same size.
void BM_OpenGalleryWithFrames(benchmark::State& state)
{
    const auto tiles = sheet::gallery_tiles(sheet::Gallery::QuickSelect);
    for (auto _ : state) {
        QDialog w;
        auto* canvas = new QWidget(&w);
        // The canvas is larger than the 800 x 570 window, so tiles beyond its edge are created but
        // do not appear in the grabbed picture.
        canvas->setGeometry(1, 8, 1159, 1576);
        // t indexes the tile list and also selects the designed position, so both must use the
        // same order.
        for (int t = 0; t < static_cast<int>(tiles.size()); ++t) {
            const auto* item = sheet::catalogue_item(tiles[static_cast<std::size_t>(t)].group, tiles[static_cast<std::size_t>(t)].item);
            auto* picture = new QLabel(canvas);
            picture->setPixmap(sheet::part_picture(100, 100, item ? QString::fromUtf8(item->tab_title.data(), qsizetype(item->tab_title.size())) : QString()));
            picture->setScaledContents(true);
            const sheet::Rect at = sheet::designed_tile_picture(sheet::Gallery::QuickSelect, t);
            picture->setGeometry(at.left, at.top, at.width, at.height);
            auto* caption = new QLabel(QStringLiteral("caption"), canvas);
            const sheet::Rect c = sheet::tile_caption_rect(at);
            caption->setGeometry(c.left, c.top, c.width, c.height);
        }
        w.resize(800, 570);
        w.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.grab());
    }
}
BENCHMARK(BM_OpenGalleryWithFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    sheet::set_default_floating_point_environment();
    // Must precede the QApplication, which chooses its platform plugin while being constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before any benchmark creates a widget or pixmap. It removes the Qt options it
    // recognises from argv, leaving the rest for the benchmark library.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
