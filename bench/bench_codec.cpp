// Run-length decoding against memset of the same number of bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "codec/ombrix.h"

namespace {

// Writes an ".img" of w x h whose pairs come from `runLength(i)`.
std::string MakeImg(const char* name, int32_t w, int32_t h, int (*runLength)(uint32_t)) {
    const uint32_t total = DibPixelBytes(w, h);
    std::vector<uint8_t> pairs;
    uint32_t done = 0;
    for (uint32_t i = 0; done < total; ++i) {
        uint32_t n = std::min<uint32_t>(runLength(i), total - done);
        pairs.push_back(static_cast<uint8_t>(n));
        pairs.push_back(static_cast<uint8_t>(i * 37));
        done += n;
    }
    std::vector<uint8_t> file(1040, 0);
    file[0] = 'I';
    file[1] = 'M';
    std::memcpy(&file[4], &w, 4);
    std::memcpy(&file[8], &h, 4);
    uint32_t n = pairs.size();
    std::memcpy(&file[12], &n, 4);
    file.insert(file.end(), pairs.begin(), pairs.end());
    std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), file.size());
    return path;
}

// A sprite sheet: transparent background with runs of a few to a few dozen pixels.
int SheetRun(uint32_t i) { return i % 2 ? 3 + int(i * 7 % 29) : 40 + int(i * 13 % 60); }
int SinglePixel(uint32_t) { return 1; }

void Decode(benchmark::State& state, int (*runLength)(uint32_t), const char* name) {
    const int32_t w = 512, h = 512;
    std::string path = MakeImg(name, w, h, runLength);
    std::vector<uint8_t> dst(DibPixelBytes(w, h));
    for (auto _ : state) {
        ExtractImageData(nullptr, path.c_str(), dst.data());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(dst.size()));
    std::remove(path.c_str());
}

void BM_ExtractImageData_SpriteSheet(benchmark::State& s) { Decode(s, SheetRun, "bench_sheet.img"); }
void BM_ExtractImageData_SinglePixelRuns(benchmark::State& s) {
    Decode(s, SinglePixel, "bench_single.img");
}
void BM_Memset_SameBytes(benchmark::State& state) {
    std::vector<uint8_t> dst(DibPixelBytes(512, 512));
    for (auto _ : state) {
        std::memset(dst.data(), int(state.iterations() & 0xFF), dst.size());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(dst.size()));
}

BENCHMARK(BM_ExtractImageData_SpriteSheet);
BENCHMARK(BM_ExtractImageData_SinglePixelRuns);
BENCHMARK(BM_Memset_SameBytes);

}  // namespace

BENCHMARK_MAIN();
