// Every compute procedure of every window, fed the same hostile text in every
// box: it must neither crash, nor hang, nor hit undefined behaviour (the
// sanitizer build runs this too), and every table stays bounded.
#include <gtest/gtest.h>

#include <string>

#include "calculators/window_registry.h"
#include "core/catalogue.h"
#include "core/page_description.h"

using namespace sheet;

namespace {

const char* const hostile_texts[] = {
    "", "abc", "-", ".", "0", "-0", "-8", "0.5", "1e308", "-1e308", "1e999", "1e-999", "nan", "inf", "１ｅ９",
};

// The most lines a page may write: a handful of single lines, and per table at
// most the bounded passes (some tables write two lines a pass) and the notice.
constexpr std::size_t line_limit = 8 * (2 * max_table_passes + 1) + 100;

}  // namespace

class HostileInput : public testing::TestWithParam<int> {};

TEST_P(HostileInput, EveryComputeProcedureCopesWithAnyText)
{
    const WindowDesc* window = window_description(GetParam());
    ASSERT_NE(window, nullptr) << "group " << GetParam();
    for (std::size_t k = 0; k < window->pages.size(); ++k) {
        const PageDesc& page = window->pages[k];
        for (const ButtonDesc& button : page.buttons) {
            if (button.role != ButtonRole::Compute || !button.compute)
                continue;
            for (const char* text : hostile_texts) {
                BoxTexts boxes;
                for (const InputBox& in : page.inputs)
                    boxes.set(std::string(in.box), in.enabled ? text : std::string(in.text));
                ResultList out;
                button.compute(boxes, out);
                EXPECT_LE(out.lines().size(), line_limit)
                    << window->class_name << " page " << k << " with \"" << text << "\"";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, HostileInput, testing::Range(0, catalogue_group_count),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(part_catalogue()[std::size_t(info.param)].window_class);
                         });
