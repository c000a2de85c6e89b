// The one program-wide record of page settings that every report build takes
// from its report data source, adjusts and hands back to it.
//
// What the fields mean to our report facility (report_grid.h renders them):
//   page_code_a   paper: 1 A3, 2 A4, 3 A5; any other value A4
//   page_code_b   orientation: 2 landscape; any other value portrait
//   margin_*      page margins in tenths of a millimetre (200 = 20 mm)
// The other fields and the owned block are carried from the data source to
// the record and back unchanged; the facility does nothing with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sheet {

struct ReportPrintSettings {
    std::int32_t page_code_a = 0;
    std::int32_t page_code_b = 0;
    std::int32_t margin_left = 0;
    std::int32_t margin_top = 0;
    std::int32_t margin_right = 0;
    std::int32_t margin_bottom = 0;
    // setting_6 to setting_18 are carried unchanged; their numbers are their places in the record.
    std::int32_t setting_6 = 0;
    std::int32_t setting_7 = 0;
    std::int32_t setting_8 = 0;
    std::int32_t setting_9 = 0;
    std::optional<std::vector<std::byte>> owned_block;  // none, or a block the record owns
    std::int32_t setting_11 = 0;
    std::int32_t setting_12 = 0;
    std::int32_t setting_13 = 0;
    std::int32_t setting_14 = 0;
    std::int32_t setting_15 = 0;
    std::int32_t setting_16 = 0;
    std::int32_t setting_17 = 0;
    std::int32_t setting_18 = 0;

    friend bool operator==(const ReportPrintSettings&, const ReportPrintSettings&) = default;
};

// The values the record holds when the program starts; a fresh report data
// source holds the same.
ReportPrintSettings default_print_settings();

// A record on its own: releasing it releases its block first, then the record.
struct ReleasePrintSettings {
    void operator()(ReportPrintSettings* record) const;
};
using PrintSettingsRecord = std::unique_ptr<ReportPrintSettings, ReleasePrintSettings>;

// A new record holding a copy of the given values (block included).
PrintSettingsRecord make_print_settings_record(const ReportPrintSettings& values);

// How many records exist at this moment, held or not.
int print_settings_records_alive();

// Creates the program's record with the start-up values; called once at
// start-up, before the main window exists.
void init_print_settings();

// Releases the program's record (its block, then the record); registered to
// run at process exit.
void release_print_settings();

// The record the program holds; nullptr before init and after release.
ReportPrintSettings* print_settings();

// Releases the record the program holds and keeps `fresh` instead.
void replace_print_settings(PrintSettingsRecord fresh);

// Stores into the held record, in this order: page_code_b, page_code_a,
// margin_left, margin_right, margin_top, margin_bottom, setting_18.
void set_page_layout(std::int32_t page_code_b, std::int32_t page_code_a, std::int32_t margin_left,
                     std::int32_t margin_right, std::int32_t margin_top, std::int32_t margin_bottom,
                     std::int32_t setting_18);

}  // namespace sheet
