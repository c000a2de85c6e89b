// The two conversions between numbers and text that every edit box and every
// result line goes through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/conventions.h"

namespace sheet {

// Reads the number an edit box holds. Locale-independent; leading and trailing
// blanks are ignored; full-width digits, signs, point and e (as a Chinese input
// method types them) and the minus sign U+2212 count as their ASCII forms. The
// longest prefix of the form [sign] digits [. digits] [e [sign] digits] counts
// ("12.5mm" is 12.5); no hexadecimal, no "inf" or "nan"; nothing valid gives 0;
// overflow gives +-infinity.
double text_to_number(std::string_view text);

// The text of a single-precision value: the shortest digits that read back as
// the same float.
std::string number_text(float value);
inline std::string number_text(Single value) { return number_text(value.value()); }

// The text of a double evaluated for one line: at most 10 significant digits.
std::string number_text(double value);

// Whole numbers and indices.
std::string number_text(std::int64_t value);
inline std::string number_text(int value) { return number_text(static_cast<std::int64_t>(value)); }
inline std::string number_text(Whole value) { return number_text(static_cast<std::int64_t>(value.value())); }

}  // namespace sheet
