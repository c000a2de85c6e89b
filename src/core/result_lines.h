// The lines a compute procedure writes into its page's result list, and the
// bounded table loop every series of lines runs through.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/conventions.h"
#include "core/number_text.h"

namespace sheet {

// A number as a result line shows it: the kind of value decides the text form
// (a float variable, a double evaluated for the line, a whole number).
struct Shown {
    std::string text;
    Shown(Single v) : text(number_text(v)) {}             // NOLINT: implicit by design
    Shown(float v) : text(number_text(v)) {}              // NOLINT
    Shown(double v) : text(number_text(v)) {}             // NOLINT
    Shown(Whole v) : text(number_text(v)) {}              // NOLINT
    Shown(int v) : text(number_text(v)) {}                // NOLINT
    Shown(std::int64_t v) : text(number_text(v)) {}       // NOLINT
};

// The line written after a table that was cut short.
inline constexpr std::string_view table_cut_notice = "（等分数过大，本表只计算前100000等分）";

// Tables never run more passes than this, so a huge division count can
// neither freeze the program nor exhaust its memory.
inline constexpr std::int64_t max_table_passes = 100000;

class ResultList {
public:
    // "label" + value, e.g. "所求的a=" and the value.
    void add(std::string_view label, const Shown& value);
    // opening label + index + closing label + value, e.g. "所求的f(" 3 ")=" 12.5.
    void add_series(std::string_view open, const Shown& index, std::string_view close, const Shown& value);
    // opening label + index + a fixed ending that already holds the value, e.g. ")=0".
    void add_fixed(std::string_view open, const Shown& index, std::string_view fixed_close);
    // A line of fixed text.
    void add_text(std::string_view text);

    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

// Runs a table's body for the count computed once from real numbers
// (truncated; NaN, infinities and counts below 1 give no pass). Past
// max_table_passes the table is cut and the notice follows it.
template <class Body>
void run_table(ResultList& out, double count, Body&& body)
{
    const std::int64_t wanted = pass_count(count);
    const std::int64_t passes = std::min(wanted, max_table_passes);
    for (std::int64_t pass = 0; pass < passes; ++pass)
        body();
    if (wanted > passes)
        out.add_text(table_cut_notice);
}

}  // namespace sheet
