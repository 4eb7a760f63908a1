// One animation of a sprite sheet, as stored in a ".fai" file, with an
// optional movement path from a ".mvf" file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/sprite/int_rect.h"

// Play flags (`AniInit::playFlags`).
enum : uint8_t {
    ANI_PINGPONG = 0x01,
    ANI_LOOP = 0x02,
    ANI_REPORTEND = 0x04,
    ANI_PATH_REPEAT = 0x08,
    ANI_PATH_ROUNDTRIP = 0x10,
};

class AniInit {
public:
    static constexpr int kHitSlots = 16;  // rectangle slots per frame
    static constexpr size_t kFaiHeaderSize = 48;

    IntRect rect;  // frame 0 in the image
    int32_t anchorX = 0;
    int32_t framesPerRow = 0;
    int32_t spare = 0;
    int32_t frameCount = 0;
    int32_t hitsPerFrame = 0;
    std::vector<IntRect> all_hitRect;  // frameCount blocks of kHitSlots
    std::vector<uint32_t> rectAttrs;   // frameCount blocks of kHitSlots
    std::vector<uint32_t> durations;   // frameCount
    uint8_t playFlags = 0;
    uint8_t faceRight = 1;
    int32_t pathCount = 0;
    int32_t pathStartWhenRidden = 0;
    std::vector<IntPoint> pathPoints;  // pathCount

    AniInit() { Init(); }

    void Init();
    void Free();

    // Reads a ".fai" file; a refused file leaves the record as it was.
    int Load(std::string_view name);
    // The same from the file's bytes (`name` is only for the messages).
    int LoadFromBytes(std::string_view name, std::span<const uint8_t> bytes);

    // Deep copy of the frame data; the path is not copied.
    void CopyFrom(const AniInit& other);

    // Reads a movement file into the path; an empty name means no path.
    int LoadPath(std::string_view name, uint8_t* vanishAtEnd, uint8_t* staysOffscreen);
    int LoadPathFromBytes(std::string_view name, std::span<const uint8_t> bytes,
                          uint8_t* vanishAtEnd, uint8_t* staysOffscreen);

    // Duration of frame n (0 and 1 both show the frame once); 1 outside the table.
    uint32_t DurationOf(int32_t n) const {
        return n >= 0 && size_t(n) < durations.size() ? durations[n] : 1;
    }
    // The kHitSlots rectangles and attributes of frame n, or null outside the tables.
    const IntRect* HitRectsOf(int32_t n) const {
        return n >= 0 && size_t(n + 1) * kHitSlots <= all_hitRect.size()
                   ? all_hitRect.data() + size_t(n) * kHitSlots
                   : nullptr;
    }
    // The points a path really has (never more than the table holds).
    int32_t PathSize() const {
        return pathCount > 0 ? int32_t(std::min<size_t>(size_t(pathCount), pathPoints.size())) : 0;
    }
    const uint32_t* AttrsOf(int32_t n) const {
        return n >= 0 && size_t(n + 1) * kHitSlots <= rectAttrs.size()
                   ? rectAttrs.data() + size_t(n) * kHitSlots
                   : nullptr;
    }
};
