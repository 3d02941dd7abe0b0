// SEQ reading in time proportional to the stream: 256 MB of carriage returns scroll the screen at every code.
// importSeq refuses streams over 16 MB, so the screen editor it reads them on is driven directly.
#include <benchmark/benchmark.h>

#include "c64/grid.h"
#include "formats/seq_format.h"
#include "formats/seq_screen_editor.h"

namespace {

void BM_ImportSeqReturns(benchmark::State& state) {
    const Bytes stream(size_t(256) << 20, 0x0D);
    for (auto _ : state) {
        SeqScreen screen = clearedSeqScreen(BlankColour, SeqReading{});
        for (const uint8_t code : stream) printSeqCode(screen, code);
        Picture picture = blankPicture();
        readSeqScreen(screen, picture.codes.data(), picture.colours.data());
        benchmark::DoNotOptimize(picture);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
}

}  // namespace

// Goal: under 2 s.
BENCHMARK(BM_ImportSeqReturns)->Unit(benchmark::kMillisecond)->Iterations(1);
