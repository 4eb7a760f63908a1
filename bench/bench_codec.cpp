// Run-length decoding from memory against memset of the same bytes (and the
// plain memset-per-run decoding it replaced), and loading a picture: the
// game's loader beside the file read alone and the library's ExtractData.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "codec/img_codec.h"
#include "codec/ombrix.h"
#include "engine/video/image.h"
#include "platform/base/message.h"
#include "platform/base/textfile.h"

namespace {

constexpr int32_t kSide = 512;

// A sprite sheet: transparent background with runs of a few to a few dozen pixels.
int SheetRun(uint32_t i) {
    return i % 2 ? 3 + int(i * 7 % 29) : 40 + int(i * 13 % 60);
}
int SinglePixel(uint32_t) {
    return 1;
}
int LongRun(uint32_t) {
    return 255;
}

// The pairs of a 512 x 512 picture whose runs are runLength(i) long.
std::vector<uint8_t> Pairs(int (*runLength)(uint32_t)) {
    const uint32_t total = DibPixelBytes(kSide, kSide);
    std::vector<uint8_t> pairs;
    for (uint32_t i = 0, done = 0; done < total; ++i) {
        const uint32_t n = std::min<uint32_t>(runLength(i), total - done);
        pairs.push_back(uint8_t(n));
        pairs.push_back(uint8_t(i * 37));
        done += n;
    }
    return pairs;
}

// The ".img" file of those pairs.
std::vector<uint8_t> ImgFile(int (*runLength)(uint32_t)) {
    std::vector<uint8_t> pairs = Pairs(runLength);
    ombrix::ImgHeader header{};
    header.signature = ombrix::kImgSignature;
    header.width = kSide;
    header.height = kSide;
    header.dataSize = uint32_t(pairs.size());
    std::vector<uint8_t> file(sizeof header + pairs.size());
    std::memcpy(file.data(), &header, sizeof header);
    std::memcpy(file.data() + sizeof header, pairs.data(), pairs.size());
    return file;
}

// The decoding the game had before: one memset for every run.
uint32_t MemsetEveryRun(const std::vector<uint8_t>& pairs, uint8_t* dst, uint32_t limit) {
    uint32_t offset = 0;
    for (size_t i = 0; i + 1 < pairs.size() && offset < limit; i += 2) {
        const uint32_t n = std::min<uint32_t>(pairs[i], limit - offset);
        std::memset(dst + offset, pairs[i + 1], n);
        offset += n;
    }
    return offset;
}

template <uint32_t (*Decode)(const std::vector<uint8_t>&, uint8_t*, uint32_t)>
void DecodeBench(benchmark::State& state, int (*runLength)(uint32_t)) {
    const std::vector<uint8_t> pairs = Pairs(runLength);
    std::vector<uint8_t> dst(DibPixelBytes(kSide, kSide));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decode(pairs, dst.data(), uint32_t(dst.size())));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(dst.size()));
}

uint32_t FromMemory(const std::vector<uint8_t>& pairs, uint8_t* dst, uint32_t limit) {
    return ombrix::ExpandRuns(pairs, dst, limit);
}

void BM_Decode_FromMemory_LongRuns(benchmark::State& s) {
    DecodeBench<FromMemory>(s, LongRun);
}
void BM_Decode_MemsetEveryRun_LongRuns(benchmark::State& s) {
    DecodeBench<MemsetEveryRun>(s, LongRun);
}
void BM_Decode_FromMemory_SpriteSheet(benchmark::State& s) {
    DecodeBench<FromMemory>(s, SheetRun);
}
void BM_Decode_MemsetEveryRun_SpriteSheet(benchmark::State& s) {
    DecodeBench<MemsetEveryRun>(s, SheetRun);
}
void BM_Decode_FromMemory_SinglePixelRuns(benchmark::State& s) {
    DecodeBench<FromMemory>(s, SinglePixel);
}
void BM_Decode_MemsetEveryRun_SinglePixelRuns(benchmark::State& s) {
    DecodeBench<MemsetEveryRun>(s, SinglePixel);
}
void BM_Memset_SameBytes(benchmark::State& state) {
    std::vector<uint8_t> dst(DibPixelBytes(kSide, kSide));
    for (auto _ : state) {
        std::memset(dst.data(), int(state.iterations() & 0xFF), dst.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(dst.size()));
}

BENCHMARK(BM_Memset_SameBytes);
BENCHMARK(BM_Decode_FromMemory_LongRuns);
BENCHMARK(BM_Decode_MemsetEveryRun_LongRuns);
BENCHMARK(BM_Decode_FromMemory_SpriteSheet);
BENCHMARK(BM_Decode_MemsetEveryRun_SpriteSheet);
BENCHMARK(BM_Decode_FromMemory_SinglePixelRuns);
BENCHMARK(BM_Decode_MemsetEveryRun_SinglePixelRuns);

// Loading the sprite sheet from a file of a folder of its own (the loader
// takes names inside the working folder).
class SheetFile {
public:
    SheetFile() {
        home_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() / ("zk-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        const std::vector<uint8_t> file = ImgFile(SheetRun);
        std::ofstream("sheet.img", std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    }
    ~SheetFile() {
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path home_, dir_;
};

void BM_LoadBmp_SpriteSheet(benchmark::State& state) {
    SheetFile file;
    for (auto _ : state) benchmark::DoNotOptimize(LoadBmpImage("sheet.img", nullptr, nullptr));
}
// The file read alone: what one read of the picture costs.
void BM_ReadFile_SpriteSheet(benchmark::State& state) {
    SheetFile file;
    for (auto _ : state) benchmark::DoNotOptimize(platform::ReadFileBytes("sheet.img"));
}
// The shape of the loader before: the whole file read for its signature, then
// the library's ExtractData on the name.
void BM_ReadThenExtractData_SpriteSheet(benchmark::State& state) {
    SheetFile file;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::ReadFileBytes("sheet.img"));
        DibSection* bitmap = nullptr;
        int32_t w, h, bpp, pad;
        uint8_t* pixels;
        DibInfo info;
        if (ExtractData(nullptr, "sheet.img", &bitmap, &w, &h, &pixels, &info, &bpp, &pad))
            DibDelete(bitmap);
    }
}
BENCHMARK(BM_LoadBmp_SpriteSheet);
BENCHMARK(BM_ReadFile_SpriteSheet);
BENCHMARK(BM_ReadThenExtractData_SpriteSheet);

}  // namespace

BENCHMARK_MAIN();
