// The calculation core's hot paths: the two number conversions and a table
// at the largest size a page may write.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/conventions.h"
#include "core/number_text.h"
#include "core/result_lines.h"

namespace {

constexpr std::size_t sample_size = 4096;

// Magnitudes as the pages produce them: lengths and angles from 1e-3 to 1e6.
std::vector<double> typical_values()
{
    std::mt19937 generator(7u);
    std::uniform_real_distribution<double> exponent(-3.0, 6.0);
    std::vector<double> out(sample_size);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(generator));
    return out;
}

template <class Value, class Work>
void over_sample(benchmark::State& state, const std::vector<Value>& sample, Work work)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(work(sample[i]));
        i = (i + 1) % sample.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_number_text_float(benchmark::State& state)
{
    std::vector<float> sample;
    for (double v : typical_values())
        sample.push_back(sheet::Single(v).value());
    over_sample(state, sample, [](float v) { return sheet::number_text(v); });
}
BENCHMARK(BM_number_text_float);

void BM_number_text_double(benchmark::State& state)
{
    over_sample(state, typical_values(), [](double v) { return sheet::number_text(v); });
}
BENCHMARK(BM_number_text_double);

void BM_text_to_number(benchmark::State& state)
{
    std::vector<std::string> sample;
    for (double v : typical_values())
        sample.push_back(sheet::number_text(sheet::Single(v)));
    over_sample(state, sample, [](const std::string& text) { return sheet::text_to_number(text); });
}
BENCHMARK(BM_text_to_number);

// A development table f(k) = R * cos(k * delta) over a full turn, 100000 divisions.
void BM_table_100000(benchmark::State& state)
{
    const sheet::Single n = sheet::max_table_passes, radius = 650;
    for (auto _ : state) {
        sheet::ResultList list;
        sheet::Single k, delta, f;
        delta = sheet::two_pi / n;
        k = 0;
        sheet::run_table(list, n, [&] {
            f = radius * std::cos(k * delta);
            list.add_series("所求的f(", k, ")=", f);
            k = k + 1;
        });
        benchmark::DoNotOptimize(list.lines().data());
    }
    state.SetItemsProcessed(state.iterations() * sheet::max_table_passes);
}
BENCHMARK(BM_table_100000)->Unit(benchmark::kMillisecond);

}  // namespace
