// A perspective background plane: a floor below and a ceiling above the
// horizon in the middle of the screen, textured with a repeating 256 x 256
// image that follows the camera, rendered into the plane's own surface.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/sprite/mem_sprite.h"

// `Landscape::planeMode`.
enum : uint8_t {
    LANDSCAPE_BOTH = 0,
    LANDSCAPE_CEILING = 1,
    LANDSCAPE_FLOOR = 2,
};

// `Landscape::seaLevel` (settings byte 28).
enum : uint8_t {
    SEA_LIGHT = 0,
    SEA_FULL = 1,
    SEA_ONCE = 2,
};

class Landscape : public MemSprite {
public:
    static constexpr int32_t kTextureSide = 256;
    static constexpr int32_t kHorizon = 120;

    int32_t depthK = 0;
    int32_t planeHeight = 0;
    double cameraFactor = 0.0;
    double drift = 0.0;
    double vSpeed = 0.0;
    uint8_t horizonGap = 0;
    uint8_t planeMode = 0;
    uint8_t seaLevel = 0;
    std::vector<int32_t> columnTable;  // 320 x 240 texture column offsets
    std::vector<int32_t> rowTable;     // 240 texture row offsets
    double camU = 0.0, camV = 0.0;
    int32_t camUInt = 0, camVInt = 0;
    uint8_t renderCountdown = 0;

    int Create(std::string_view textureName, int32_t z_order, uint32_t flags);
    void BuildTables();
    void Release() override;
    int Restore(std::string_view name) override;
    int Blit(int32_t x, int32_t y) override;
    void Move() override;

    // The rows (relative to the horizon) that a render covers: first .. last,
    // without those within horizonGap; `light` for seaLevel 0.
    struct RowSpan {
        int32_t first = 0, last = -1;
    };
    RowSpan CeilingRows(bool light) const;
    RowSpan FloorRows(bool light) const;

    // Renders the plane into `out` (rows `pitch` apart, 320 x 240).
    void Render(uint8_t* out, int32_t pitch, bool light) const;
};
