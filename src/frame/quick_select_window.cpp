#include "frame/quick_select_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <functional>

#include "core/catalogue.h"
#include "frame/category_menu.h"
#include "frame/font_map.h"
#include "calculators/window_registry.h"
#include "core/page_description.h"
#include "frame/part_picture.h"
#include "frame/qt_text.h"

namespace sheet {

namespace {

// A scroll bar that hands its wheel events to the gallery instead of
// scrolling by itself, so one notch moves exactly as the gallery says.
class WheelRelayScrollBar : public QScrollBar {
public:
    WheelRelayScrollBar(std::function<void(QWheelEvent*)> relay, QWidget* parent)
        : QScrollBar(Qt::Vertical, parent), relay_(std::move(relay))
    {
    }

protected:
    void wheelEvent(QWheelEvent* event) override { relay_(event); }

private:
    std::function<void(QWheelEvent*)> relay_;
};

}  // namespace

// A tile's picture box: the part's thumbnail painted into the centred square
// of whatever width the layout gives the box, only when it is shown.
class TilePicture : public QWidget {
public:
    TilePicture(QString title, std::string_view part_id, std::function<void()> on_double_click, QWidget* parent)
        : QWidget(parent), title_(std::move(title)), part_id_(part_id), on_double_click_(std::move(on_double_click))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int side = std::min(width(), height());
        paint_part_thumbnail(p, QRect((width() - side) / 2, (height() - side) / 2, side, side), part_id_, title_);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            on_double_click_();
    }

private:
    QString title_;
    std::string_view part_id_;
    std::function<void()> on_double_click_;
};

// The part identifier of a catalogue item, from its window's page.
static std::string_view tile_part_id(TileRef ref)
{
    const WindowDesc* w = window_description(ref.group);
    return w && ref.item >= 0 && static_cast<std::size_t>(ref.item) < w->pages.size()
               ? w->pages[static_cast<std::size_t>(ref.item)].part_id
               : std::string_view();
}

PictureGallery::PictureGallery(Gallery gallery, CategoryMenu& menu, QWidget* parent) : QDialog(parent), menu_(menu)
{
    setModal(true);
    canvas_ = new QWidget(this);
    canvas_->setObjectName(QStringLiteral("画板1"));
    canvas_->setAutoFillBackground(true);
    QPalette palette = canvas_->palette();
    palette.setColor(QPalette::Window, QColor(236, 239, 243));
    canvas_->setPalette(palette);

    // Small enough for the longest captions to fit two lines of a tile.
    const QFont caption_font = layout_font("", 8);
    const auto refs = gallery_tiles(gallery);
    tiles_.reserve(refs.size());
    for (int t = 0; t < static_cast<int>(refs.size()); ++t) {
        const TileRef ref = refs[static_cast<std::size_t>(t)];
        const CatalogueItem* item = catalogue_item(ref.group, ref.item);
        GalleryTile tile{ref};
        tile.picture = new TilePicture(item ? qs(item->tab_title) : QString(), tile_part_id(ref),
                                       [this, t] { open_catalogue_item(t); }, canvas_);
        tile.picture->setObjectName(QStringLiteral("tile%1").arg(t));
        if (!(gallery == Gallery::QuickSelect && t == quick_select_plain_pointer_tile))
            tile.picture->setCursor(Qt::PointingHandCursor);
        const Rect at = designed_tile_picture(gallery, t);
        apply(tile.picture, at);

        tile.caption = new QLabel(qs(sheet::tile_caption(ref)), canvas_);
        tile.caption->setObjectName(QStringLiteral("caption%1").arg(t));
        tile.caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        tile.caption->setWordWrap(true);
        tile.caption->setFont(caption_font);
        tile.caption->setContentsMargins(2, 0, 2, 0);  // neighbouring captions touch
        apply(tile.caption, tile_caption_rect(at));
        tiles_.push_back(tile);
    }
}

QWidget* PictureGallery::tile_picture(int tile) const
{
    return tile >= 0 && tile < tile_count() ? tiles_[static_cast<std::size_t>(tile)].picture : nullptr;
}

QLabel* PictureGallery::tile_caption(int tile) const
{
    return tile >= 0 && tile < tile_count() ? tiles_[static_cast<std::size_t>(tile)].caption : nullptr;
}

void PictureGallery::open_catalogue_item(int tile)
{
    if (tile < 0 || tile >= tile_count())
        return;
    const TileRef ref = tiles_[static_cast<std::size_t>(tile)].ref;
    menu_.set_current(ref.group, ref.item);
    open_category_window(menu_, this);
}

QuickSelectWindow::QuickSelectWindow(CategoryMenu& menu, QWidget& main_window)
    : PictureGallery(Gallery::QuickSelect, menu, &main_window), main_window_(main_window)
{
    setObjectName(QStringLiteral("QuickSelectWindow"));
    setWindowTitle(QStringLiteral("图形快选窗口"));
    setGeometry(0, 0, 1200, 1613);
    canvas()->setGeometry(1, 8, 1159, 1576);

    scroll_bar_ = new WheelRelayScrollBar([this](QWheelEvent* e) { take_wheel(e); }, this);
    scroll_bar_->setObjectName(QStringLiteral("纵向滚动条1"));
    scroll_bar_->setGeometry(1170, 0, 22, 768);
    scroll_bar_->setRange(0, quick_select_scroll_max);
    scroll_bar_->setSingleStep(10);
    scroll_bar_->setPageStep(200);
    connect(scroll_bar_, &QScrollBar::valueChanged, this, &QuickSelectWindow::on_quick_select_scroll);

    init_quick_select_window();
}

void QuickSelectWindow::init_quick_select_window()
{
    const QScreen* s = main_window_.screen();
    const QSize size = s ? s->size() : QSize(1024, 768);
    const QuickSelectWindowLayout l = sheet::init_quick_select_window(size.width(), size.height());
    apply(this, l.window);
    apply(canvas(), l.canvas);
    // The bar stands at the canvas's right edge as the canvas now is.
    apply(scroll_bar_, {canvas()->width(), l.scroll_bar.top, l.scroll_bar.width, l.scroll_bar.height});
}

void QuickSelectWindow::layout_quick_select_tiles()
{
    const QuickSelectTileLayout l = sheet::layout_quick_select_tiles(main_window_.width(), main_window_.height());
    if (l.main_width != main_window_.width() || l.main_height != main_window_.height())
        main_window_.resize(l.main_width, l.main_height);
    for (int t = 0; t < tile_count(); ++t) {
        const GalleryTile& tile = tiles()[static_cast<std::size_t>(t)];
        const int left = l.column_left[static_cast<std::size_t>(t % 11)];
        tile.picture->setGeometry(left, tile.picture->y(), l.tile_width, tile.picture->height());
        tile.caption->setGeometry(left, tile.caption->y(), l.tile_width, tile.caption->height());
    }
}

void QuickSelectWindow::on_quick_select_scroll()
{
    canvas()->move(canvas()->x(), quick_select_canvas_top(scroll_bar_->value()));
}

void QuickSelectWindow::on_quick_select_wheel(int d)
{
    const WheelStep step = sheet::on_quick_select_wheel(scroll_bar_->value(), d);
    if (step.canvas_top)
        canvas()->move(canvas()->x(), *step.canvas_top);
    // The wheel has placed the canvas itself; the bar only shows the new position.
    const QSignalBlocker quiet(scroll_bar_);
    scroll_bar_->setValue(step.position);
}

void QuickSelectWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layout_quick_select_tiles();
}

void QuickSelectWindow::wheelEvent(QWheelEvent* event) { take_wheel(event); }

void QuickSelectWindow::take_wheel(QWheelEvent* event)
{
    event->accept();
    const int notches = take_wheel_notches(pending_wheel_, event->angleDelta().y());
    if (notches != 0)
        on_quick_select_wheel(notches);
}

QuickSelectWindow2::QuickSelectWindow2(CategoryMenu& menu, QWidget* parent)
    : PictureGallery(Gallery::QuickSelect2, menu, parent)
{
    setObjectName(QStringLiteral("QuickSelectWindow2"));
    setWindowTitle(QStringLiteral("图形快选2"));
    setGeometry(50, 50, 1017, 694);
    canvas()->setGeometry(0, 0, 1024, 664);
}

}  // namespace sheet
