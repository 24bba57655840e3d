/*
 * Times the save codec in each direction on the record from FullRecord. Decoding gets its bytes
 * from one encode ahead of the loop, so only DecodeGameData falls inside the timed part.
 */
#include <benchmark/benchmark.h>

#include "core/save/save_format.h"
#include "support/full_record.h"

namespace nivalune {
namespace {

void EncodeFullRecord(benchmark::State& state) {
  const GameData gd = FullRecord();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeGameData(gd));
}
BENCHMARK(EncodeFullRecord)->Unit(benchmark::kMillisecond);

void DecodeFullRecord(benchmark::State& state) {
  const std::string bytes = EncodeGameData(FullRecord());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeGameData(bytes));
}
BENCHMARK(DecodeFullRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nivalune
