// SEQ import in time proportional to the stream: 256 MB of carriage returns scroll the screen at every code.
#include <benchmark/benchmark.h>

#include "formats/seq_format.h"

namespace {

void BM_ImportSeqReturns(benchmark::State& state) {
    const Bytes stream(size_t(256) << 20, 0x0D);
    for (auto _ : state) benchmark::DoNotOptimize(importSeq(stream, ConvertOptions{}));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
}

}  // namespace

// Goal: under 2 s.
BENCHMARK(BM_ImportSeqReturns)->Unit(benchmark::kMillisecond)->Iterations(1);
