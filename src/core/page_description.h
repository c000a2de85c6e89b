// Category windows described as data: every window, page, label, edit box,
// button, picture box and result list with its designed geometry, and the
// compute procedure behind each compute button. The Qt window is built from
// this description; compute procedures see only box texts and a ResultList.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "core/result_lines.h"

namespace sheet {

// Designed geometry in pixels. For page controls it is given in the window's
// frame (the window's client area), as the layouts were drawn.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The texts of a page's edit boxes at the moment its compute button is pressed.
class BoxTexts {
public:
    void set(std::string box, std::string text);
    // The box's text; empty for a box the page does not have.
    std::string_view text(std::string_view box) const;
    // The box's text as a number (text_to_number).
    double number(std::string_view box) const { return text_to_number(text(box)); }

private:
    std::vector<std::pair<std::string, std::string>> texts_;
};

// A compute procedure: reads the page's boxes, writes the page's lines. The
// window's calculation variables live in the procedure's own translation unit.
using ComputeProcedure = void (*)(const BoxTexts& boxes, ResultList& out);

enum class ButtonRole {
    Compute,      // runs its page's compute procedure (none: does nothing)
    Print,        // the window's print or preview button
    CloseWindow,  // closes only this window
    QuitProgram,  // ends the program at once with exit code 0
    Inert,        // no handler
};

struct ButtonDesc {
    std::string_view name;
    std::string_view caption;
    Rect rect;
    ButtonRole role = ButtonRole::Compute;
    ComputeProcedure compute = nullptr;
    bool picture_button = false;  // a 32x32 image button instead of a push button
    std::string_view font = {};   // layout font name; empty: the window's
};

struct InputBox {
    std::string_view label;  // caption of the label to the left of the box
    std::string_view box;    // the edit box's control name
    std::string_view text = {};  // designed text
    Rect label_rect = {};
    Rect box_rect = {};
    std::string_view font = {};  // layout font name; empty: the window's
    bool enabled = true;         // a disabled box shows its designed text and takes no input
};

struct LabelDesc {
    std::string_view name;
    std::string_view caption;
    Rect rect;
    std::string_view font = {};
};

struct PictureDesc {
    std::string_view name;
    Rect rect;
    int picture_width = 0;
    int picture_height = 0;
};

struct ListDesc {
    std::string_view name;
    Rect rect;
    std::string_view font = {};
};

struct PageDesc {
    std::string_view part_id;
    PictureDesc picture;
    std::vector<InputBox> inputs;        // in screen order
    std::vector<ButtonDesc> buttons;     // compute buttons first, in their listed order
    std::vector<LabelDesc> labels = {};  // further labels (e.g. "计算" beside a picture button)
    std::optional<ListDesc> list = {};
};

struct WindowDesc {
    std::string_view class_name;
    std::string_view title;
    int group = 0;
    Rect geometry;  // designed outer placement of the window
    std::string_view tab_name;
    Rect tab_rect;
    std::string_view tab_font = {};
    int designed_page = 0;
    std::vector<PageDesc> pages;
    std::vector<ButtonDesc> window_buttons = {};  // belong to the window, above the tab control
};

// A label caption and the name of the edit box to its right.
struct Field {
    std::string_view label, box;
};

// One column of a page's two-column input grid.
struct GridColumn {
    int label_left, label_width, box_left, box_width;
};

// Where a page grid puts its labelled boxes: two to a row, left column first,
// rows `row_step` apart from `first_top`, every control `height` high.
struct InputGrid {
    GridColumn columns[2];
    int first_top = 32;
    int row_step = 32;
    int height = 24;
    std::string_view font = {};  // font of labels and boxes; empty: the window's
};

// The page's inputs, in screen order, placed on the grid.
std::vector<InputBox> grid_inputs(std::initializer_list<Field> fields, const InputGrid& grid);

// The page a category window of `group` opens on: `current_item` when the
// navigation state names this group and an existing page, else the designed page.
int select_requested_page(const WindowDesc& window, int current_group, int current_item);

// The first compute button of a page, as the page lists them; nullptr if none.
const ButtonDesc* first_compute_button(const PageDesc& page);

}  // namespace sheet
