// The two picture galleries: a part type chosen by its picture instead of by
// its title. A double-click on a tile's picture opens that part's category
// window on its page, modal over the gallery.
#pragma once

#include <QDialog>
#include <vector>

#include "core/gallery_layout.h"

class QLabel;
class QScrollBar;

namespace sheet {

class CategoryMenu;
class TilePicture;

// What both galleries share: the canvas 画板1 with one tile (picture and
// caption) per part type at its designed place, and the double-click rule.
class PictureGallery : public QDialog {
    Q_OBJECT

public:
    QWidget* canvas() const { return canvas_; }
    int tile_count() const { return static_cast<int>(tiles_.size()); }
    QWidget* tile_picture(int tile) const;
    QLabel* tile_caption(int tile) const;

    // The double-click on a tile's picture: makes the tile's part the menu's
    // current one (no item-clicked event, or its window would open twice)
    // and opens that window modal over the gallery until it is closed.
    void open_catalogue_item(int tile);

protected:
    PictureGallery(Gallery gallery, CategoryMenu& menu, QWidget* parent);

    struct GalleryTile {
        TileRef ref;
        TilePicture* picture = nullptr;
        QLabel* caption = nullptr;
    };
    const std::vector<GalleryTile>& tiles() const { return tiles_; }

private:
    CategoryMenu& menu_;
    QWidget* canvas_ = nullptr;
    std::vector<GalleryTile> tiles_;
};

// Groups 0 to 10, 11 tiles a row, fitted to the screen and scrolled by its
// scroll bar 纵向滚动条1 and the mouse wheel.
class QuickSelectWindow : public PictureGallery {
    Q_OBJECT

public:
    // The main window is the gallery's parent; the tile layout works from its size.
    QuickSelectWindow(CategoryMenu& menu, QWidget& main_window);

    QScrollBar* scroll_bar() const { return scroll_bar_; }

    void init_quick_select_window();
    void layout_quick_select_tiles();
    void on_quick_select_scroll();
    // d: the wheel's distance in notches, positive away from the user.
    void on_quick_select_wheel(int d);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The wheel over the tiles scrolls like the wheel over the scroll bar.
    void wheelEvent(QWheelEvent* event) override;

private:
    void take_wheel(QWheelEvent* event);

    QWidget& main_window_;
    QScrollBar* scroll_bar_ = nullptr;
    int pending_wheel_ = 0;  // eighths of a degree short of a whole notch
};

// Groups 11 to 15, 10 tiles a row, at their designed places.
class QuickSelectWindow2 : public PictureGallery {
    Q_OBJECT

public:
    QuickSelectWindow2(CategoryMenu& menu, QWidget* parent = nullptr);
};

}  // namespace sheet
