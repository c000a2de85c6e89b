// Huge division counts on the round-to-round connector pages: each table,
// however it is counted (points up to Q/step, n chords, whole eighths of N),
// stops at its bound and the notice follows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/transitions/round_to_round_connector_window.h"

using namespace sheet;

namespace {

const std::string notice = "（等分数过大，本表只计算前100000等分）";

struct HugeCase {
    const char* name;
    ComputeProcedure compute;
    std::vector<std::pair<const char*, const char*>> boxes;
    std::size_t single_lines;        // lines before the first table
    std::vector<std::string> stems;  // opening of each table's last kept line, table by table
    std::size_t between = 0;         // single lines between the tables
};

std::vector<std::string> run(const HugeCase& c)
{
    BoxTexts boxes;
    for (const auto& [box, text] : c.boxes)
        boxes.set(box, text);
    ResultList out;
    c.compute(boxes, out);
    return out.take();
}

bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

TEST(RoundToRoundConnector, HugeCountsCutEveryTableAtItsBound)
{
    const HugeCase cases[] = {
        {"point tables, 2.5e8 + 1 points",
         compute_oblong_top_round_bottom_connector,
         {{"编辑框1", "600"}, {"编辑框2", "150"}, {"编辑框3", "800"}, {"编辑框4", "500"}, {"编辑框5", "1e9"}},
         4,
         {"所求的a99999=", "所求的b99999="}},
        {"n chords",
         compute_oblong_top_round_bottom_eccentric_connector,
         {{"编辑框11", "200"}, {"编辑框12", "600"}, {"编辑框13", "500"}, {"编辑框14", "100"}, {"编辑框15", "1e9"}},
         3,
         {"所求的b100000="}},
        {"chord tables around the c line",
         compute_oblong_top_oblong_bottom_turned_connector,
         {{"编辑框16", "200"}, {"编辑框17", "600"}, {"编辑框18", "500"}, {"编辑框19", "100"}, {"编辑框20", "1e9"}},
         3,
         {"所求的b100000=", "所求的d100000="},
         1},
        {"whole eighths of N",
         compute_round_top_rounded_square_bottom_connector,
         {{"编辑框41", "400"}, {"编辑框44", "100"}, {"编辑框45", "1000"}, {"编辑框46", "600"}, {"编辑框47", "1e9"}},
         7,
         {"所求的la-99999=", "所求的la-99999^="}},
    };
    for (const HugeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = run(c);
        std::size_t at = c.single_lines;
        for (std::size_t t = 0; t < c.stems.size(); ++t) {
            if (t > 0)
                at += c.between;
            ASSERT_LT(at + 100000, lines.size());
            EXPECT_TRUE(starts_with(lines[at + 99999], c.stems[t])) << lines[at + 99999];
            EXPECT_EQ(lines[at + 100000], notice);
            at += 100001;
        }
        EXPECT_EQ(lines.size(), at);
    }
}
