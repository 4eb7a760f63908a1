// Arbitrary bytes as a translucency table (a 256 x 256 picture, bitmap or
// ".img"), loaded into a level and used for a translucent row.
#include <array>
#include <cstdint>

#include "engine/video/tran_table.h"
#include "fuzz/quiet.h"
#include "fuzz/scratch_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const fuzz::Scratch::Inside inside;
    if (!fuzz::WriteInput("table.bin", data, size)) return 0;
    if (InitTran("table.bin", 2) && g_tranTables[2]) {
        std::array<uint8_t, 64> src{}, dst{};
        for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 5), dst[i] = uint8_t(i * 3);
        TranBlitRows(src.data(), 64, dst.data(), 64, 64, 1, *g_tranTables[2], true, 0);
    }
    FreeTran();
    return 0;
}
