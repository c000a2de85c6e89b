// A sample of float bit patterns, with every edge of the format, printed and
// read back. The exhaustive run over all 2^32 patterns is float_roundtrip_all.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../roundtrip/float_roundtrip.h"

using namespace sheet;

namespace {

constexpr std::uint32_t sign_bit = 0x80000000u;
constexpr std::uint32_t smallest_normal = 0x00800000u;
constexpr std::uint32_t largest_finite = 0x7F7FFFFFu;
constexpr std::uint32_t neighbours = 16;

// The patterns around the special points of the format, both signs.
std::vector<std::uint32_t> edge_patterns()
{
    std::vector<std::uint32_t> centres;
    // Every power of two, 2^-126 .. 2^127, and the two ends of the finite range.
    for (std::uint32_t exponent = 1; exponent < 255; ++exponent)
        centres.push_back(exponent << 23);
    centres.push_back(largest_finite);
    // The float nearest every power of ten the format reaches.
    for (int e = -45; e <= 38; ++e)
        centres.push_back(std::bit_cast<std::uint32_t>(Single(text_to_number("1e" + std::to_string(e))).value()));
    // 2^24, where the floats stop holding every integer.
    centres.push_back(std::bit_cast<std::uint32_t>(16777216.0f));

    std::vector<std::uint32_t> out;
    for (std::uint32_t c : centres)
        for (std::uint32_t d = 0; d <= 2 * neighbours; ++d)
            out.push_back(c - neighbours + d);
    // The first and last subnormals, zero among them, and the specials.
    for (std::uint32_t d = 0; d < 4096; ++d) {
        out.push_back(d);
        out.push_back(smallest_normal - 1 - d);
    }
    for (std::uint32_t special : {0x7F800000u, 0x7F800001u, 0x7FC00000u, 0x7FFFFFFFu})
        out.push_back(special);
    const std::size_t positive = out.size();
    for (std::size_t i = 0; i < positive; ++i)
        out.push_back(out[i] | sign_bit);
    return out;
}

// Checks the patterns; describes the first few that fail.
std::string failures_among(const std::vector<std::uint32_t>& patterns)
{
    std::ostringstream report;
    int failed = 0;
    for (std::uint32_t bits : patterns) {
        if (roundtrip::float_text_round_trips(bits))
            continue;
        if (++failed <= 10)
            report << std::hex << "0x" << bits << " prints \"" << number_text(std::bit_cast<float>(bits)) << "\"\n";
    }
    if (failed > 0)
        report << std::dec << failed << " of " << patterns.size() << " patterns fail\n";
    return report.str();
}

}  // namespace

TEST(FloatRoundTrip, EdgePatterns) { EXPECT_EQ(failures_among(edge_patterns()), ""); }

TEST(FloatRoundTrip, SampledPatterns)
{
    // A million patterns: one at random from each block of 2^12, so every
    // sign and exponent gets 2048 samples; a fixed seed gives the same sample
    // each run.
    constexpr std::uint32_t block = 1u << 12;
    std::mt19937 generator(20240611u);
    std::vector<std::uint32_t> patterns;
    patterns.reserve((std::uint64_t{1} << 32) / block);
    for (std::uint64_t start = 0; start < (std::uint64_t{1} << 32); start += block)
        patterns.push_back(static_cast<std::uint32_t>(start + generator() % block));
    EXPECT_EQ(failures_among(patterns), "");
}
