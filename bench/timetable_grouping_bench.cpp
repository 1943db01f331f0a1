// Grouping a study plan's entries by day (MyTimetable::byDay) for plans of
// 1,000 to 40,000 entries, two a day. The fitted complexity line shows how
// the cost grows with the plan (linear is the aim).
#include "api/timetable_models.h"

#include <benchmark/benchmark.h>

namespace {

qv::MyTimetable plan(int entries)
{
    qv::MyTimetable timetable;
    const QDate start(2024, 1, 1);
    for (int i = 0; i < entries; ++i) {
        qv::PlanEntry entry;
        entry.id = QStringLiteral("entry-%1").arg(i);
        entry.date = start.addDays(i / 2).toString(Qt::ISODate);
        entry.topic = QStringLiteral("Topic %1").arg(i);
        timetable.entries.append(entry);
    }
    return timetable;
}

void BM_ByDay(benchmark::State &state)
{
    const qv::MyTimetable timetable = plan(int(state.range(0)));
    for (auto _ : state) {
        const auto days = timetable.byDay();
        benchmark::DoNotOptimize(days);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ByDay)->RangeMultiplier(4)->Range(1'000, 40'000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
