/*
 * Holds the program's one current print settings record and counts the records that exist.
 * Initialising fills the holder from the defaults, the layout setter then edits that record in
 * place, and releasing empties the holder, after which the getter returns null.
 */
#include "core/print_settings.h"

namespace sheet {

namespace {

// Raised in make_print_settings_record and lowered in the deleter, so a record created any other
// way would unbalance it.
int records_alive = 0;

// Constant-initialised, so it outlives every exit callback registered in main.
PrintSettingsRecord held;

PrintSettingsRecord& held_record() { return held; }

}  // namespace

ReportPrintSettings default_print_settings()
{
    ReportPrintSettings s{};  // every field cleared, no block
    s.margin_left = 230;
    s.margin_top = 230;
    s.margin_right = 230;
    s.margin_bottom = 230;
    s.setting_7 = 1;
    s.setting_8 = 1;
    s.setting_15 = 1;
    return s;
}

void ReleasePrintSettings::operator()(ReportPrintSettings* record) const
{
    record->owned_block.reset();
    delete record;
    --records_alive;
}

PrintSettingsRecord make_print_settings_record(const ReportPrintSettings& values)
{
    PrintSettingsRecord record(new ReportPrintSettings(values));
    ++records_alive;
    return record;
}

int print_settings_records_alive() { return records_alive; }

void init_print_settings() { replace_print_settings(make_print_settings_record(default_print_settings())); }

void release_print_settings() { held_record().reset(); }

ReportPrintSettings* print_settings() { return held_record().get(); }

// The old record is freed before the new one moves in, so pointers taken earlier from
// print_settings() dangle.
void replace_print_settings(PrintSettingsRecord fresh)
{
    held_record().reset();
    held_record() = std::move(fresh);
}

// All arguments share one type, so a swapped pair still compiles: b precedes a, and right precedes
// top.
void set_page_layout(std::int32_t page_code_b, std::int32_t page_code_a, std::int32_t margin_left,
                     std::int32_t margin_right, std::int32_t margin_top, std::int32_t margin_bottom,
                     std::int32_t setting_18)
{
    ReportPrintSettings* s = print_settings();
    // With no current record the values are dropped.
    if (!s)
        return;
    s->page_code_b = page_code_b;
    s->page_code_a = page_code_a;
    s->margin_left = margin_left;
    s->margin_right = margin_right;
    s->margin_top = margin_top;
    s->margin_bottom = margin_bottom;
    s->setting_18 = setting_18;
}

}  // namespace sheet
