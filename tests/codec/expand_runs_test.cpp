// The run-length expansion shared by the library and the game's loaders: each
// run writes exactly its bytes, whatever its length and place.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "codec/img_codec.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ExpandRuns, EveryRunLengthWritesExactlyItsBytes) {
    for (uint32_t n = 0; n <= 255; ++n) {
        for (uint32_t start : {0u, 1u, 3u, 7u}) {
            // A run of `start` ones first, so the run under test begins there.
            Bytes pairs;
            if (start) pairs = {uint8_t(start), 1};
            pairs.push_back(uint8_t(n));
            pairs.push_back(0xA5);
            Bytes dst(start + n + 9, 0xEE);
            const uint32_t written = ombrix::ExpandRuns(pairs, dst.data(), uint32_t(dst.size()));
            ASSERT_EQ(written, start + n) << n << " at " << start;
            for (size_t i = 0; i < dst.size(); ++i) {
                const uint8_t want = i < start ? 1 : i < start + n ? 0xA5 : 0xEE;
                ASSERT_EQ(dst[i], want) << "run " << n << " at " << start << ", byte " << i;
            }
        }
    }
}

TEST(ExpandRuns, TheLimitCutsARunShort) {
    for (uint32_t limit : {0u, 1u, 5u, 17u, 33u}) {
        Bytes dst(40, 0xEE);
        EXPECT_EQ(ombrix::ExpandRuns(Bytes{255, 3, 255, 4}, dst.data(), limit), limit);
        for (size_t i = 0; i < dst.size(); ++i) ASSERT_EQ(dst[i], i < limit ? 3 : 0xEE) << i;
    }
}

// A file whose data stops inside a pair: the missing value reads as 0; an odd
// data size leaves its last byte unread.
TEST(ExpandRuns, AFileCutShortReadsTheMissingValueAsZero) {
    ombrix::ImgHeader header{};
    header.signature = ombrix::kImgSignature;
    header.width = 8;
    header.height = 1;
    Bytes file(sizeof header);
    auto expand = [&](uint32_t dataSize, const Bytes& data) {
        header.dataSize = dataSize;
        std::memcpy(file.data(), &header, sizeof header);
        Bytes f = file;
        f.insert(f.end(), data.begin(), data.end());
        Bytes dst(8, 0xEE);
        const uint32_t written = ombrix::ExpandFile(f, header, dst.data(), 8);
        return std::pair{written, dst};
    };
    EXPECT_EQ(expand(4, {2, 7, 3}), (std::pair{5u, Bytes{7, 7, 0, 0, 0, 0xEE, 0xEE, 0xEE}}));
    EXPECT_EQ(expand(3, {2, 7, 3}),
              (std::pair{2u, Bytes{7, 7, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}}));
    EXPECT_EQ(expand(2, {2, 7, 3, 9}),
              (std::pair{2u, Bytes{7, 7, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}}));
}

}  // namespace
