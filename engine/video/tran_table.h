// Translucency by lookup: a TranTable gives, for a back-buffer colour d and a
// sprite colour s, the index of their blend at table[d * 256 + s].  Seven
// tables (levels 0 to 6) are loaded for each palette.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

using TranTable = std::array<uint8_t, 65536>;

constexpr int32_t kTranLevels = 7;

// The table of each level, or null while none is loaded.
extern std::array<std::unique_ptr<TranTable>, kTranLevels> g_tranTables;

// Loads the pixel data of a 256 x 256 8-bit ".bmp" or ".img" image, in the
// file's stored row order, as the table of `level`.  On failure that level
// is left empty.
int InitTran(std::string_view name, int32_t level);
void FreeTran();

// dst := table[dst * 256 + src] over a w x h block; with `useKey`, source
// pixels of index `key` leave the destination alone.
void TranBlitRows(const uint8_t* src, int32_t srcPitch, uint8_t* dst, int32_t dstPitch,
                  int32_t width, int32_t height, const TranTable& table, bool useKey, uint8_t key);
