// Play records: the input of every frame of one stage attempt.  The plain
// form is a 12-byte header, the author and 4 bytes a frame; the read-only
// form begins "2LPR" and has 16 bytes a frame with the player's position.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/result.h"

namespace formats {

inline constexpr uint32_t RPL2 = 0x52504C32;  // the bytes "2LPR"
inline constexpr size_t kPlayRecordHeaderBytes = 12;
inline constexpr size_t kPlayFrameBytes = 4;
inline constexpr size_t kRpl2FrameBytes = 16;
inline constexpr size_t kAuthorBytes = 255;  // the longest author kept

// The values match `g_playbackMode`.
enum class PlayRecordForm : uint8_t { Plain = 1, Rpl2 = 2 };

// `StageCode`: stage + 10 x course; stage + 80 for course 9.
uint32_t MakeStageCode(int32_t courseNo, int32_t stageNo);

struct PlayFrame {
    uint8_t held = 0;
    uint8_t pressed = 0;
    uint8_t released = 0;

    bool operator==(const PlayFrame&) const = default;
};

struct Rpl2Frame {
    PlayFrame input;
    int32_t x = 0;  // the player position that playback forces
    int32_t y = 0;

    bool operator==(const Rpl2Frame&) const = default;
};

struct PlayRecordHeader {
    PlayRecordForm form = PlayRecordForm::Plain;
    uint32_t stageCode = 0;
    uint32_t dataLength = 0;  // bytes of frame data the header gives
    std::string author;       // UTF-8, from at most 255 Shift-JIS bytes

    bool operator==(const PlayRecordHeader&) const = default;
};

struct PlayRecord {
    PlayRecordForm form = PlayRecordForm::Plain;
    uint32_t stageCode = 0;
    std::string author;                // UTF-8
    std::vector<PlayFrame> frames;     // the plain form
    std::vector<Rpl2Frame> positions;  // the "2LPR" form

    size_t frameCount() const {
        return form == PlayRecordForm::Plain ? frames.size() : positions.size();
    }
    bool operator==(const PlayRecord&) const = default;
};

// The header and the author (the title's lists).  An author above 255 bytes
// is cut there; the author must be present in full.
Result<PlayRecordHeader> ReadPlayRecordHeader(std::span<const uint8_t> bytes);

// The whole record.  The header's data length must be present; it gives
// length / frame size frames (a rest is never played).
Result<PlayRecord> ReadPlayRecord(std::span<const uint8_t> bytes);

// Either form (the game writes only the plain one).  The author's Shift-JIS
// form may have at most 255 bytes; the unused bytes of a frame are 0.
Result<std::vector<uint8_t>> WritePlayRecord(const PlayRecord& record);

Result<PlayRecord> LoadPlayRecordFile(const std::string& path);
Result<PlayRecordHeader> LoadPlayRecordHeader(const std::string& path);
Result<> SavePlayRecordFile(const std::string& path, const PlayRecord& record);

}  // namespace formats
