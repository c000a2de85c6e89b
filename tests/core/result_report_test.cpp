// The report a print button builds from a page's result list, and the one
// print settings record that every build replaces and adjusts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/print_settings.h"
#include "core/result_report.h"

using namespace sheet;

namespace {

struct ExpectedRow {
    std::string text;
    std::string font;
    int size;
    bool bold;
    int alignment;
    int height;
};

// Title, date, an empty row, then one row per line.
std::vector<ExpectedRow> expected_rows(const std::string& title, const std::string& date,
                                       const std::vector<std::string>& lines)
{
    std::vector<ExpectedRow> rows = {
        {title, "楷体_GB2312", 9, true, 5, 10},
        {date, "", 6, false, 6, 10},
        {"", "", default_font_size, false, 0, 8},
    };
    for (const auto& line : lines)
        rows.push_back({line, "", 6, false, 4, 10});
    return rows;
}

void expect_report(const ReportDataSource& source, const std::vector<ExpectedRow>& rows)
{
    ASSERT_EQ(source.row_count(), static_cast<int>(rows.size()));
    ASSERT_EQ(source.column_count(), 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const int row = static_cast<int>(i) + 1;
        const ReportCell& cell = source.cell(row, 1);
        EXPECT_EQ(cell.text, rows[i].text);
        EXPECT_EQ(cell.font_name, rows[i].font);
        EXPECT_EQ(cell.font_size, rows[i].size);
        EXPECT_EQ(cell.bold, rows[i].bold);
        EXPECT_EQ(cell.alignment, rows[i].alignment);
        EXPECT_EQ(source.row_height(row), rows[i].height);
    }
    EXPECT_FALSE(source.in_build());
}

class ResultReport : public ::testing::Test {
protected:
    void SetUp() override { init_print_settings(); }
    void TearDown() override { release_print_settings(); }
};

}  // namespace

TEST_F(ResultReport, SevenLinesGiveTenRowsInOrder)
{
    const std::vector<std::string> lines = {"所求的a=12.5", "所求的b＝3",     "所求的f(0)=100", "所求的f(1)=98.5",
                                            "所求的f(2)=0", "所求的（R）=7", "所求的c=-0.25"};
    ReportDataSource source;
    build_result_report(lines, "方口直角偏心连接管 ", "2024/5/6", source);
    expect_report(source, expected_rows("方口直角偏心连接管 ", "2024/5/6", lines));
}

TEST_F(ResultReport, EmptyListGivesTitleDateAndEmptyRow)
{
    ReportDataSource source;
    build_result_report({}, "斜截圆柱管", "6/5/24", source);
    expect_report(source, expected_rows("斜截圆柱管", "6/5/24", {}));
}

TEST_F(ResultReport, SecondBuildCarriesNoRowOfTheFirst)
{
    ReportDataSource source;
    build_result_report(std::vector<std::string>(40, "旧行=1"), "旧标题", "1/1/24", source);
    const std::vector<std::string> lines = {"新行a=1", "新行b=2"};
    build_result_report(lines, "新标题", "2/1/24", source);
    expect_report(source, expected_rows("新标题", "2/1/24", lines));
}

TEST_F(ResultReport, StartUpRecordHoldsTheDefaults)
{
    ASSERT_NE(print_settings(), nullptr);
    const ReportPrintSettings& s = *print_settings();
    const std::vector<std::int32_t> fields = {s.page_code_a, s.page_code_b, s.margin_left, s.margin_top,
                                              s.margin_right, s.margin_bottom, s.setting_6, s.setting_7,
                                              s.setting_8, s.setting_9, s.setting_11, s.setting_12,
                                              s.setting_13, s.setting_14, s.setting_15, s.setting_16,
                                              s.setting_17, s.setting_18};
    const std::vector<std::int32_t> defaults = {0, 0, 230, 230, 230, 230, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(fields, defaults);
    EXPECT_FALSE(s.owned_block.has_value());
    EXPECT_EQ(print_settings_records_alive(), 1);
}

TEST_F(ResultReport, PageLayoutStoresItsParametersInItsOwnOrder)
{
    set_page_layout(1, 2, 3, 4, 5, 6, 7);
    const ReportPrintSettings& s = *print_settings();
    EXPECT_EQ(s.page_code_b, 1);
    EXPECT_EQ(s.page_code_a, 2);
    EXPECT_EQ(s.margin_left, 3);
    EXPECT_EQ(s.margin_right, 4);
    EXPECT_EQ(s.margin_top, 5);
    EXPECT_EQ(s.margin_bottom, 6);
    EXPECT_EQ(s.setting_18, 7);
}

TEST_F(ResultReport, BuildReplacesTheRecordAdjustsTenFieldsAndHandsItBack)
{
    // The source's own settings, every field distinct, with a block.
    ReportPrintSettings own;
    own.page_code_a = 100;
    own.page_code_b = 101;
    own.margin_left = 102;
    own.margin_top = 103;
    own.margin_right = 104;
    own.margin_bottom = 105;
    own.setting_6 = 106;
    own.setting_7 = 107;
    own.setting_8 = 108;
    own.setting_9 = 109;
    own.owned_block = std::vector<std::byte>{std::byte{1}, std::byte{2}, std::byte{3}};
    own.setting_11 = 111;
    own.setting_12 = 112;
    own.setting_13 = 113;
    own.setting_14 = 114;
    own.setting_15 = 115;
    own.setting_16 = 116;
    own.setting_17 = 117;
    own.setting_18 = 118;
    ReportDataSource source;
    source.take_settings(own);

    build_result_report(std::vector<std::string>{"a=1"}, "标题", "1/1/24", source);

    ReportPrintSettings expected = own;
    expected.page_code_a = 2;
    expected.page_code_b = 1;
    expected.margin_left = 200;
    expected.margin_top = 150;
    expected.margin_right = 200;
    expected.margin_bottom = 220;
    expected.setting_6 = 6;
    expected.setting_11 = 1;
    expected.setting_17 = 0;
    expected.setting_18 = -1;
    ASSERT_NE(print_settings(), nullptr);
    EXPECT_EQ(*print_settings(), expected);
    EXPECT_EQ(source.settings(), expected);
    EXPECT_EQ(print_settings_records_alive(), 1);

    // A build from a fresh source carries the fresh source's values.
    ReportDataSource fresh;
    build_result_report({}, "标题", "1/1/24", fresh);
    EXPECT_EQ(print_settings()->setting_7, 1);
    EXPECT_EQ(print_settings()->setting_15, 1);
    EXPECT_FALSE(print_settings()->owned_block.has_value());
    EXPECT_EQ(print_settings_records_alive(), 1);
}

TEST(PrintSettings, OneRecordAtATimeAndNoneAfterRelease)
{
    EXPECT_EQ(print_settings_records_alive(), 0);
    init_print_settings();
    EXPECT_EQ(print_settings_records_alive(), 1);
    ReportDataSource source;
    for (int i = 0; i < 3; ++i)
        build_result_report(std::vector<std::string>{"x=1"}, "t", "d", source);
    EXPECT_EQ(print_settings_records_alive(), 1);
    release_print_settings();
    EXPECT_EQ(print_settings(), nullptr);
    EXPECT_EQ(print_settings_records_alive(), 0);
}
