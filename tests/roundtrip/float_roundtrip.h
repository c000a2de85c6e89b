// The round-trip check shared by the sampled test and the exhaustive run:
// the text of every finite float reads back (and rounds) to the same float.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/conventions.h"
#include "core/number_text.h"

namespace sheet::roundtrip {

// True when the float with these bits prints as text that an edit box reads
// back to the same float; an infinity or NaN must print as "inf", "-inf" or "nan".
// 0 and -0 both print "0", so -0 comes back as the equal 0.
inline bool float_text_round_trips(std::uint32_t bits)
{
    const float value = std::bit_cast<float>(bits);
    const std::string text = number_text(value);
    if (std::isnan(value))
        return text == "nan";
    if (std::isinf(value))
        return text == (value < 0 ? "-inf" : "inf");
    return Single(text_to_number(text)).value() == value;
}

}  // namespace sheet::roundtrip
