// Stages of the first game (magic "NSTG"), read for the editor's import.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/result.h"
#include "formats/stage_records.h"

namespace formats {

inline constexpr size_t kFirstStageHeaderBytes = 40;
inline constexpr int kFirstStageLayerCount = 16;

struct FirstStageHeader {
    int32_t stageWidth = 0;
    int32_t startX = 0;
    int32_t startY = 0;
    std::array<uint8_t, 8> reserved20{};

    bool operator==(const FirstStageHeader&) const = default;
};

struct FirstStageFile {
    FirstStageHeader header;
    std::string name, music, titleImage, palette;  // UTF-8
    std::array<StageLayer, kFirstStageLayerCount> layers;
    // Type codes of the first game; the file has no map size, so the cells
    // are left for the import to check against its own grid.
    std::vector<StageObject> objects;
    // Numbered records whose enemy number lies outside 0-1023.
    std::vector<RefusedObject> refused;

    bool operator==(const FirstStageFile&) const = default;
};

// Anything but "NSTG" gives BadMagic (PeekStageMagic tells "STG2" apart).
// A landscape record follows every layer of kind 1, as the import reads it.
Result<FirstStageFile> ReadFirstStage(std::span<const uint8_t> bytes);
Result<std::vector<uint8_t>> WriteFirstStage(const FirstStageFile& stage);

Result<FirstStageFile> LoadFirstStageFile(const std::string& path);

}  // namespace formats
