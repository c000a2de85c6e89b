// Every table page at every division count from 3 to 400: no table loses a
// station. A table either falls a pass short (its real count lies just below
// a whole number) or runs a pass that writes no line (its angle lands past
// the bound the page tests); both are caught here from what the table helper
// reports, with no knowledge of the pages beyond which boxes hold the counts.
// Inputs other than the counts are the first case of each page in the case
// files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calculators/window_registry.h"
#include "core/division_table.h"

using namespace sheet;

namespace {

constexpr int first_count = 3;
constexpr int last_count = 400;

using Boxes = std::vector<std::pair<std::string, std::string>>;

// The box texts of the first case of every (group, page) in the case files.
std::map<std::pair<int, int>, Boxes> case_inputs()
{
    std::map<std::pair<int, int>, Boxes> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(CASES_DIR)) {
        if (entry.path().extension() != ".case")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        int group = -1, page = 0;
        bool in_steps = false;
        Boxes boxes;
        while (std::getline(in, line)) {
            if (line.rfind("=== ", 0) == 0) {
                in_steps = true;
                group = -1;
                page = 0;
                boxes.clear();
            } else if (in_steps && line == "---") {
                in_steps = false;
                if (group >= 0 && !boxes.empty())
                    inputs.try_emplace({group, page}, boxes);
            } else if (in_steps && line.rfind("> ", 0) == 0) {
                const std::string step = line.substr(2);
                const auto eq = step.find('=');
                if (group < 0)
                    group = std::atoi(step.c_str());
                else if (step.rfind("page=", 0) == 0)
                    page = std::atoi(step.c_str() + 5);
                else if (eq != std::string::npos && step.rfind("click", 0) != 0)
                    boxes.emplace_back(step.substr(0, eq), step.substr(eq + 1));
            }
        }
    }
    return inputs;
}

// The boxes that hold a division count: their labels say 等分, or are n or n1.
std::vector<std::string> count_boxes(const PageDesc& page)
{
    std::vector<std::string> boxes;
    for (const InputBox& in : page.inputs) {
        std::string label(in.label);
        while (!label.empty() && (label.back() == ' ' || label.back() == '\r' || label.back() == '\n'))
            label.pop_back();
        if (label.find("等分") != std::string::npos || label == "n" || label == "n1")
            boxes.emplace_back(in.box);
    }
    return boxes;
}

struct Table {
    double passes = 0;
    std::vector<std::pair<double, std::size_t>> written;  // index, lines written
};

class Recorder : public TableObserver {
public:
    Recorder() { table_observer() = this; }
    ~Recorder() override { table_observer() = nullptr; }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void table_begun(double, double passes) override { tables.push_back({passes, {}}); }
    void pass_done(double k, std::size_t lines) override { tables.back().written.emplace_back(k, lines); }

    std::vector<Table> tables;
};

// A real count that lies a hair below a whole number: a table that was meant
// to reach a station and stops one pass before it.
bool falls_just_short(double passes)
{
    const double whole = std::ceil(passes);
    return whole > passes && whole - passes <= 1e-4 * std::fmax(1.0, whole);
}

// Passes that write no line by design. The generator tables of the elbow and
// tee window (pages 0 to 5, each page's first table) run over the whole
// circle and write only the half up to 180 degrees.
bool silent_by_design(int group, std::size_t page, std::size_t table, double k, int n)
{
    return group == 1 && page <= 5 && table == 0 && greater(k * 360.0 / n - 180.0, angle_tolerance);
}

bool has_line(const std::vector<std::string>& lines, const std::string& line)
{
    for (const std::string& l : lines)
        if (l == line)
            return true;
    return false;
}

class TableSweep : public testing::TestWithParam<int> {};

TEST_P(TableSweep, EveryTableKeepsItsLastStation)
{
    const int group = GetParam();
    const WindowDesc* window = window_description(group);
    ASSERT_NE(window, nullptr);
    static const auto inputs = case_inputs();
    int pages_swept = 0;
    for (std::size_t p = 0; p < window->pages.size(); ++p) {
        const PageDesc& page = window->pages[p];
        const std::vector<std::string> counts = count_boxes(page);
        if (counts.empty())
            continue;
        ++pages_swept;
        const auto preset = inputs.find({group, static_cast<int>(p)});
        for (const ButtonDesc& button : page.buttons) {
            if (button.role != ButtonRole::Compute || !button.compute)
                continue;
            int faults = 0;
            for (int n = first_count; n <= last_count && faults < 5; ++n) {
                BoxTexts boxes;
                for (const InputBox& in : page.inputs)
                    boxes.set(std::string(in.box), std::string(in.text));
                if (preset != inputs.end())
                    for (const auto& [box, text] : preset->second)
                        boxes.set(box, text);
                for (const std::string& box : counts)
                    boxes.set(box, std::to_string(n));
                ResultList out;
                Recorder recorder;
                button.compute(boxes, out);
                for (std::size_t t = 0; t < recorder.tables.size(); ++t) {
                    const Table& table = recorder.tables[t];
                    const std::string where = "page " + std::to_string(p) + " " + std::string(button.name) +
                                              " n = " + std::to_string(n) + " table " + std::to_string(t);
                    if (falls_just_short(table.passes)) {
                        ADD_FAILURE() << where << ": count " << table.passes << " falls just short";
                        ++faults;
                    }
                    for (const auto& [k, lines] : table.written)
                        if (lines == 0 && !silent_by_design(group, p, t, k, n)) {
                            ADD_FAILURE() << where << ": pass k = " << k << " writes no line";
                            ++faults;
                        }
                }
                // The cone on the cylinder: at the pole (90°) β and b are the
                // zero lines, never a value formed across it.
                if (group == 4 && p == 17 && n % 4 == 0) {
                    const std::string pole = std::to_string(n / 4);
                    const std::vector<std::string>& lines = out.lines();
                    if (!has_line(lines, "所求的β(" + pole + ")=0") || !has_line(lines, "所求的b(" + pole + ")=0")) {
                        ADD_FAILURE() << "page 17 n = " << n << ": a value at the pole";
                        ++faults;
                    }
                }
            }
        }
    }
    EXPECT_GT(pages_swept, 0);
}

// The windows with division tables (groups 2 and 3 have none).
INSTANTIATE_TEST_SUITE_P(EveryWindowWithTables, TableSweep, testing::Values(0, 1, 4, 5, 6, 7, 8, 9, 10),
                         [](const testing::TestParamInfo<int>& info) { return "Group" + std::to_string(info.param); });

}  // namespace
