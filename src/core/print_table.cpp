/*
 * Answers lookups about a window's print button and printing by searching one fixed table by group
 * number. The button and the print-or-preview choice both go through print_table_row, while titles
 * come from the catalogue instead. Nothing here is modified after start-up, so calls may come in
 * any order.
 */
#include "core/print_table.h"

#include "core/catalogue.h"

namespace sheet {

namespace {

constexpr ButtonRole P = ButtonRole::Print;

// Rows are found by their group value, not by position: group 3 stands before group 2 here.
const PrintTableRow rows[] = {
    {0, {"按钮8", "打印预览", {240, 133, 64, 24}, P}, 0, 1},  // SingleSectionPipeWindow
    {1, {"按钮1", "打印预览", {216, 168, 64, 24}, P}, 1, -1},  // ElbowAndTeeWindow
    {3, {"按钮16", "打印预览", {272, 184, 64, 24}, P}, 2, -1},  // FlatPlateFittingWindow
    // Captioned as a preview, but it prints straight away.
    {2, {"按钮16", "打印预览", {224, 144, 64, 24}, P}, 22, 0},  // FlatPlateComponentWindow
    {4, {"按钮25", "打印", {232, 216, 56, 24}, P}, 3, 0},  // CylinderConeFittingWindow
    {5, {"按钮3", "打印", {224, 128, 64, 24}, P}, 4, 0},  // SerpentinePipeWindow
    {6, {"按钮11", "打印", {304, 144, 56, 24}, P}, 6, 0},  // PlaneCurvedPlateCombinationWindow
    {7, {"按钮16", "打印", {256, 192, 64, 24}, P}, 7, 0},  // PlaneCurvedIntersectionWindow
    {8, {"按钮13", "打印", {240, 144, 64, 24}, P}, 8, 0},  // SquareToRoundConnectorWindow
    {9, {"按钮11", "打印", {248, 144, 64, 24}, P}, 9, 0},  // RoundToRoundConnectorWindow
    {10, {"按钮9", "打印", {224, 144, 64, 24}, P}, 10, 0},  // NonDevelopableSurfaceWindow
};

}  // namespace

const PrintTableRow* print_table_row(int group)
{
    for (const auto& row : rows)
        if (row.group == group)
            return &row;
    return nullptr;
}

// A group without a row gets a default ButtonDesc rather than an error.
ButtonDesc print_button(int group)
{
    const PrintTableRow* row = print_table_row(group);
    return row ? row->button : ButtonDesc{};
}

PrintAction print_action(int group, int page)
{
    const PrintTableRow* row = print_table_row(group);
    if (!row)
        return PrintAction::Print;
    // The negative test must come first, since no page from 0 up is below -1. With preview_pages
    // 1, page 0 previews and page 1 prints; with 0, both print.
    return row->preview_pages < 0 || page < row->preview_pages ? PrintAction::Preview : PrintAction::Print;
}

std::string_view report_title(int group, int page)
{
    const CatalogueItem* item = catalogue_item(group, page);
    if (!item)
        return {};
    return item->report_title.empty() ? item->tab_title : item->report_title;
}

}  // namespace sheet
