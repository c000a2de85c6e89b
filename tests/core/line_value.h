// Reading a number back from a page's result lines.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// The number of the first line that starts with `label`.
inline double value_of(const std::vector<std::string>& lines, const std::string& label)
{
    for (const std::string& line : lines)
        if (line.rfind(label, 0) == 0)
            return std::stod(line.substr(label.size()));
    ADD_FAILURE() << "no line " << label;
    return std::nan("");
}
