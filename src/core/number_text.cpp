#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace sheet {

namespace {

// Folds the full-width forms a Chinese input method types, and U+2212, to ASCII.
std::string fold_to_ascii(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // U+FF01..U+FF5E are EF BC 81..EF BD 9E in UTF-8; they map to 0x21..0x7E.
        if (c == 0xEF && i + 2 < text.size()) {
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            const auto c2 = static_cast<unsigned char>(text[i + 2]);
            unsigned code = 0;
            if (c1 == 0xBC && c2 >= 0x80 && c2 <= 0xBF)
                code = 0xFF00 + (c2 - 0x80);
            else if (c1 == 0xBD && c2 >= 0x80 && c2 <= 0xBF)
                code = 0xFF40 + (c2 - 0x80);
            const char ascii = code ? static_cast<char>(code - 0xFF00 + 0x20) : 0;
            if ((ascii >= '0' && ascii <= '9') || ascii == '+' || ascii == '-' || ascii == '.' || ascii == 'e'
                || ascii == 'E') {
                out.push_back(ascii);
                i += 3;
                continue;
            }
        }
        // U+2212 MINUS SIGN is E2 88 92.
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x88
            && static_cast<unsigned char>(text[i + 2]) == 0x92) {
            out.push_back('-');
            i += 3;
            continue;
        }
        out.push_back(static_cast<char>(c));
        ++i;
    }
    return out;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Formats a value given by its significant digits (first one non-zero) and
// decimal exponent: value = d0.d1d2... x 10^exponent.
std::string format_digits(bool negative, std::string digits, int exponent)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = negative ? "-" : "";
    if (exponent >= -5 && exponent < 15) {
        if (exponent >= 0) {
            const std::size_t int_len = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= int_len) {
                out += digits;
                out.append(int_len - digits.size(), '0');
            } else {
                out += digits.substr(0, int_len);
                out += '.';
                out += digits.substr(int_len);
            }
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += 'e';
    out += exponent < 0 ? '-' : '+';
    const int e = std::abs(exponent);
    if (e < 10)
        out += '0';
    out += std::to_string(e);
    return out;
}

// Splits the scientific text of std::to_chars ("-1.2345e+08") into its parts.
std::string scientific_to_text(std::string_view sci)
{
    bool negative = false;
    if (!sci.empty() && sci[0] == '-') {
        negative = true;
        sci.remove_prefix(1);
    }
    const auto e_pos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e_pos))
        if (c != '.')
            digits += c;
    int exponent = 0;
    const auto exp_text = sci.substr(e_pos + 1);
    std::from_chars(exp_text.data() + (exp_text[0] == '+' ? 1 : 0), exp_text.data() + exp_text.size(), exponent);
    return format_digits(negative, digits, exponent);
}

// Whether the digits in [first, last) come back as value the way an edit box
// reads them: to the nearest double, then to the nearest float.
bool reads_back_as(const char* first, const char* last, float value)
{
    double read = 0.0;
    std::from_chars(first, last, read, std::chars_format::scientific);
    return to_single(read) == value;
}

std::string special_text(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    return "0";
}

}  // namespace

double text_to_number(std::string_view raw)
{
    const std::string text = fold_to_ascii(raw);
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissa_start = i;
    std::size_t int_digits = 0, frac_digits = 0;
    while (i < text.size() && is_digit(text[i])) {
        ++i;
        ++int_digits;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && is_digit(text[j])) {
            ++j;
            ++frac_digits;
        }
        if (int_digits + frac_digits > 0)
            i = j;
    }
    if (int_digits + frac_digits == 0)
        return 0.0;
    const std::size_t mantissa_end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t exp_digits_start = j;
        while (j < text.size() && is_digit(text[j]))
            ++j;
        if (j > exp_digits_start)
            i = j;
    }
    // from_chars takes no leading '+'; the sign is applied afterwards.
    const char* first = text.data() + mantissa_start;
    const char* last = text.data() + i;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Tell overflow from underflow: the mantissa's first non-zero digit
        // position plus the exponent gives the decimal magnitude.
        long long magnitude = 0;
        bool seen_non_zero = false;
        long long position = static_cast<long long>(int_digits);  // digits before the point
        for (std::size_t j = mantissa_start; j < mantissa_end; ++j) {
            if (text[j] == '.')
                continue;
            --position;
            if (text[j] != '0') {
                magnitude = position;
                seen_non_zero = true;
                break;
            }
        }
        long long exponent = 0;
        if (mantissa_end < i) {
            std::size_t j = mantissa_end + 1;
            bool exp_negative = false;
            if (text[j] == '+' || text[j] == '-')
                exp_negative = text[j++] == '-';
            for (; j < i; ++j)
                exponent = std::min(exponent * 10 + (text[j] - '0'), 100000000LL);
            if (exp_negative)
                exponent = -exponent;
        }
        value = (seen_non_zero && magnitude + exponent > 0) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::string number_text(float value)
{
    if (value == 0.0f || !std::isfinite(value))
        return special_text(value);
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    // The shortest digits round to the float directly, but an edit box reads
    // them as a double and then rounds that to float. Where the double lands on
    // a midpoint between two floats (7.038531e-26 does), one more digit is
    // needed; nine always suffice.
    const int shortest_digits = static_cast<int>(std::count_if(buf, std::find(buf, result.ptr, 'e'), is_digit));
    for (int precision = shortest_digits; !reads_back_as(buf, result.ptr, value) && precision <= 8; ++precision)
        result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision);
    return scientific_to_text(std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)));
}

std::string number_text(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return special_text(value);
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 9);
    return scientific_to_text(std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)));
}

std::string number_text(std::int64_t value) { return std::to_string(value); }

}  // namespace sheet
