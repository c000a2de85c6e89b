/*
 * Builds each result line by joining labels with numbers already turned into text by Shown, and
 * appends it, so the list keeps call order.
 */
#include "core/result_lines.h"

namespace sheet {

void ResultList::add(std::string_view label, const Shown& value)
{
    std::string line(label);
    line += value.text;
    lines_.push_back(std::move(line));
}

void ResultList::add_series(std::string_view open, const Shown& index, std::string_view close, const Shown& value)
{
    std::string line(open);
    line += index.text;
    line += close;
    line += value.text;
    lines_.push_back(std::move(line));
}

// Only the index is formatted: "f(", 3 and ")=0" give "f(3)=0".
void ResultList::add_fixed(std::string_view open, const Shown& index, std::string_view fixed_close)
{
    std::string line(open);
    line += index.text;
    line += fixed_close;
    lines_.push_back(std::move(line));
}

void ResultList::add_text(std::string_view text) { lines_.emplace_back(text); }

}  // namespace sheet
