// The wave list's row search by time, on a list of 1e6 rows (one channel at
// 96000 samples per second, times between microseconds), beside its anchor
// in the same run: the bisection over the time column's "% f" texts, each
// probe formatted and read back, as the list's texts give it. Before timing,
// both must give the same row for every time of a table (row times,
// midpoints, just beside them, and spread times). The table's search must be
// at least 10 times faster.

#include "RowTextSearch.h"
#include "ZwfFixtures.h"
#include "wave/AddinFiles.h"
#include "wave/CoreTable.h"
#include "wave/WaveDataSet.h"
#include "wave/WaveRowTable.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr uint32_t kSamples = 1000000;
constexpr uint32_t kRate = 96000;

struct Rows {
    wave::WaveRowTable table;
    std::vector<double> times; // ms
    std::string error;

    Rows()
    {
        const auto path =
            std::filesystem::temp_directory_path() / ("varir_bench_rows_" + std::to_string(getpid()) + ".zwf");
        zwffix::Options options;
        options.channels = 1;
        options.samples = kSamples;
        options.rate = kRate;
        options.first = -1000;
        if (!zwffix::WriteZwf(path.string(), options)) {
            error = "cannot write the wave file";
            return;
        }
        AIWord* core = addin::CreateCoreTable();
        addin::CAddinFiles::Options hostOptions;
        hostOptions.folders = {WAVE_ADDIN_DIR};
        // Stand-ins for the program's window and instance the add-ins are told.
        hostOptions.hostInfo = {1, 2};
        addin::CAddinFiles host(hostOptions);
        if (host.Load(core)) {
            WaveAddinTables tables;
            tables.converters = host.CollectTables(addin::kKindWaveConverter);
            auto set = std::make_shared<WaveDataSet>(&tables);
            if (!set->LoadFile(path.string(), false) || !table.Build({{set, 1, 0}}, {}))
                error = "cannot load the wave file";
            host.UnloadAll();
        } else {
            error = "no add-ins";
        }
        addin::TableFree(core);
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        if (!error.empty())
            return;
        std::mt19937 random(11);
        std::uniform_int_distribution<size_t> row(0, table.RowCount() - 2);
        for (int i = 0; i < 20000; ++i) {
            const size_t r = row(random);
            const double ms = table.Row(r)[0] * 1000, next = table.Row(r + 1)[0] * 1000;
            const double middle = (ms + next) / 2;
            times.insert(times.end(), {ms, middle, middle - 1e-4, middle + 1e-4, std::nextafter(middle, 0.0)});
        }
        for (int i = 0; i < 1000; ++i)
            if (!Same(times[static_cast<size_t>(i) * 7 % times.size()]))
                error = "the searches give different rows";
        for (double ms : times)
            if (!Same(ms))
                error = "the searches give different rows";
    }
    bool Same(double ms) const
    {
        size_t a = 0, b = 0;
        double ignored;
        return rowsearch::FindRowByText(table, ms, a, ignored) && table.FindRowAtTime(ms, b, ignored) && a == b;
    }
};

const Rows& TheRows()
{
    static Rows rows;
    return rows;
}

template <class Search>
void Lookup(benchmark::State& state, Search search)
{
    const Rows& rows = TheRows();
    if (!rows.error.empty()) {
        state.SkipWithError(rows.error.c_str());
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        size_t row = 0;
        double ms = 0;
        search(rows.table, rows.times[i], row, ms);
        benchmark::DoNotOptimize(row);
        i = (i + 1) % rows.times.size();
    }
}

void TextBisection(benchmark::State& state) { Lookup(state, rowsearch::FindRowByText); }
void TableSearch(benchmark::State& state)
{
    Lookup(state, [](const wave::WaveRowTable& table, double ms, size_t& row, double& rowMs) {
        return table.FindRowAtTime(ms, row, rowMs);
    });
}

BENCHMARK(TextBisection);
BENCHMARK(TableSearch);

} // namespace
