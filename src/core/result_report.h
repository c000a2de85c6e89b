// The report data source of a window with calculations, as plain data: rows
// and columns of text cells with a height per row and a font name, size, bold
// flag and alignment per cell, plus the print settings it carries. Built from
// a page's result lines by build_result_report, laid out and printed by
// ReportGrid (report_grid.h, which also gives the size of a unit on paper).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/print_settings.h"

namespace sheet {

// Alignment bit codes: 1 centres horizontally, 2 aligns right (1 wins over
// 2), neither aligns left; 4 centres vertically, without it the text sits at
// the top of its row.
inline constexpr int align_centre = 1;
inline constexpr int align_right = 2;
inline constexpr int align_middle = 4;

// What a cell or row holds until it is set.
inline constexpr int default_font_size = 8;
inline constexpr int default_row_height = 12;

struct ReportCell {
    std::string text;
    std::string font_name;  // a layout font name (font_map.h); empty: the default face
    int font_size = default_font_size;
    bool bold = false;
    int alignment = 0;

    friend bool operator==(const ReportCell&, const ReportCell&) = default;
};

// A rectangle of cells, numbered from 1; an empty one (rows or columns <= 0)
// touches nothing.
struct CellBlock {
    int first_row = 1;
    int first_column = 1;
    int rows = 1;
    int columns = 1;
};

class ReportDataSource {
public:
    // A build is bracketed by these; the grid lays out only a finished source.
    void begin_build() { ++open_builds_; }
    void end_build() { --open_builds_; }
    bool in_build() const { return open_builds_ > 0; }

    void reset(int rows, int columns);
    void append_rows(int count);
    void add_column();
    int row_count() const { return static_cast<int>(rows_.size()); }
    int column_count() const { return columns_; }

    // Cells and rows outside the source are left alone.
    void set_text(int row, int column, std::string_view text);
    void set_row_height(int first_row, int count, int height);
    void set_font_name(const CellBlock& block, std::string_view name);
    void set_font_size(const CellBlock& block, int size);
    void set_bold(const CellBlock& block, bool bold);
    void set_alignment(const CellBlock& block, int code);

    // Row and column from 1; out of range throws std::out_of_range.
    const ReportCell& cell(int row, int column) const;
    int row_height(int row) const;

    // The settings the source holds, handed out as a record of their own.
    PrintSettingsRecord hand_out_settings() const { return make_print_settings_record(settings_); }
    void take_settings(const ReportPrintSettings& settings) { settings_ = settings; }
    const ReportPrintSettings& settings() const { return settings_; }

private:
    struct Row {
        int height = default_row_height;
        std::vector<ReportCell> cells;
    };
    template <class Change>
    void change_block(const CellBlock& block, Change change);

    std::vector<Row> rows_;
    int columns_ = 0;
    ReportPrintSettings settings_ = default_print_settings();
    int open_builds_ = 0;
};

// Fills `source` with the one-column report of a page: the title row (Kai
// face, bold, centred), the date row (right), an empty row, then every line
// in order; then replaces the program's print settings record with the
// source's settings, adjusts it for an A4 portrait page and hands it back.
void build_result_report(std::span<const std::string> lines, std::string_view title, std::string_view date_text,
                         ReportDataSource& source);

}  // namespace sheet
