/*
 * Draws a perspective floor and ceiling from a repeating texture. Create loads the texture and
 * makes the plane's own surface, and BuildTables must then run before anything is rendered, since
 * Create leaves the tables empty. In each frame Move updates the camera offsets, and Blit renders
 * the plane into its surface when needed and copies the visible rows to the back buffer.
 * CeilingRows and FloorRows decide the rows for both the render and the copy, so the two agree.
 */
#include "engine/sprite/landscape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/error.h"
#include "engine/sprite/sprite_settings.h"
#include "engine/sprite/surface_access.h"
#include "engine/video/image.h"
#include "engine/video/screen.h"

namespace {

// trunc toward zero, held to the i32 range (camera values from stage files).
int32_t TruncI32(double v) {
    // Written as a negated test so that NaN enters this branch too and becomes 0. Casting a double
    // outside the range would be undefined.
    if (!(v > -2147483648.0)) return v != v ? 0 : INT32_MIN;
    if (v >= 2147483647.0) return INT32_MAX;
    return int32_t(v);
}

}  // namespace

int Landscape::Create(std::string_view textureName, int32_t z, uint32_t spriteFlags) {
    if (spriteFlags & SP_MOVE) {
        ErrorBoxLastError("LandscapeにSP_MOVEを指定してはいけません");
        return 0;
    }
    if (!MemSprite::Create(textureName, z, spriteFlags)) return 0;
    // The texture wraps by AND 255: any other size would be read outside.
    if (imageWidth != kTextureSide || imageHeight != kTextureSide) {
        ErrorBox(0, std::string(textureName) + "の読み込みに失敗");
        MemSprite::Release();
        return 0;
    }
    surface = CreateBlankSurface(kScreenWidth, kScreenHeight, 0);
    if (!surface) return 0;
    ownsSurface = 1;
    // BuildTables reads depthK, so a different depth takes effect only when the tables are built
    // after it is set.
    depthK = 10;
    planeHeight = imageHeight;
    cameraFactor = drift = vSpeed = 0.0;
    horizonGap = 0;
    planeMode = LANDSCAPE_BOTH;
    seaLevel = g_spriteSettings.seaLevel;
    columnTable = {};
    rowTable = {};
    camU = camV = 0.0;
    camUInt = camVInt = 0;
    renderCountdown = 1;
    spareKind = 2;
    return 1;
}

void Landscape::BuildTables() {
    columnTable.assign(size_t(kScreenWidth) * kScreenHeight, 0);
    rowTable.assign(kScreenHeight, 0);
    const int64_t k = depthK;
    for (int32_t r = 0; r < kScreenHeight; ++r) {
        // The distance is 0 on the horizon row, which would divide by zero; its entries stay 0.
        if (r == kHorizon) continue;
        const int64_t d = std::abs(r - kHorizon);
        // Toward zero, then the sign of c (and of K x K): the ceiling mirrors the floor.
        rowTable[r] = int32_t(std::abs(k * k / d));
        for (int32_t c = -kScreenWidth / 2; c < kScreenWidth / 2; ++c) {
            const int64_t v = std::abs(k * c / d);
            columnTable[size_t(r) * kScreenWidth + c + kScreenWidth / 2] = int32_t(c < 0 ? -v : v);
        }
    }
}

void Landscape::Release() {
    MemSprite::Release();
    columnTable = {};
    rowTable = {};
}

int Landscape::Restore(std::string_view) {
    if (!RestoreSurface(surface.get(), {})) return 0;
    // The restored surface is blank: a plane rendered once renders again.
    renderCountdown = 1;
    return 1;
}

void Landscape::Move() {
    Sprite::Move();
    // Moves the camera a fraction of the way to posX, then subtracts the drift: from 0 towards 100
    // with factor 0.25 and drift 1 it reaches 24. posX takes the result, so the next step measures
    // only what moves it in between.
    camU = camU + (posX - camU) * cameraFactor - drift;
    posX = camU;
    camUInt = TruncI32(camU);
    camV += vSpeed;
    camVInt = TruncI32(camV);
}

Landscape::RowSpan Landscape::CeilingRows(bool light) const {
    const int32_t half = std::max(0, planeHeight) / (light ? 4 : 2);
    const int32_t limit = light ? kHorizon / 2 : kHorizon;  // rows above the horizon
    // A span whose last row comes before its first is empty, and the loops in Render and Blit skip
    // it.
    if (planeMode == LANDSCAPE_FLOOR) return {0, std::min(-1, -int32_t(horizonGap) - 1)};
    // With planeHeight 256 and a gap of 5 the rows are -120 to -6, or -60 to -6 in light mode.
    return {std::max(-half, -limit), -int32_t(horizonGap) - 1};
}

Landscape::RowSpan Landscape::FloorRows(bool light) const {
    const int32_t half = std::max(0, planeHeight) / (light ? 4 : 2);
    // One less than for the ceiling, because row 0 is the horizon itself: 120 + 119 is the last of
    // 240 rows.
    const int32_t limit = (light ? kHorizon / 2 : kHorizon) - 1;  // rows below the horizon
    if (planeMode == LANDSCAPE_CEILING) return {int32_t(horizonGap) + 1, 0};
    return {int32_t(horizonGap) + 1, std::min(half, limit)};
}

void Landscape::Render(uint8_t* out, int32_t pitch, bool light) const {
    if (pixels.empty() || columnTable.empty() || rowTable.empty()) return;
    const int32_t columns = light ? kScreenWidth / 2 : kScreenWidth;
    // Light renders into the top-left quarter, which the blit doubles.
    const int32_t originRow = light ? kHorizon / 2 : kHorizon;
    const int32_t stride = RowBytes();
    // Unsigned sums wrap, so the AND also handles negative offsets: -2 picks texel 254.
    const uint32_t u = uint32_t(camUInt), v = uint32_t(camVInt);
    for (RowSpan span : {CeilingRows(light), FloorRows(light)}) {
        for (int32_t r = span.first; r <= span.last; ++r) {
            const uint32_t texRow = (uint32_t(rowTable[kHorizon + r]) + v) & 255;
            const uint8_t* texel = pixels.data() + size_t(texRow) * stride;
            // Light mode takes the middle 160 entries of the table row, skipping 80 on the left,
            // so the picture stays centred.
            const int32_t* col = columnTable.data() + size_t(kHorizon + r) * kScreenWidth +
                                 (kScreenWidth - columns) / 2;
            uint8_t* dst = out + size_t(originRow + r) * pitch;
            for (int32_t c = 0; c < columns; ++c) dst[c] = texel[(uint32_t(col[c]) + u) & 255];
        }
    }
}

int Landscape::Blit(int32_t px, int32_t py) {
    if (!surface) return 1;
    bool render = true;
    if (seaLevel == SEA_ONCE) {
        // Starting from 1, the first call counts to 2 and renders; the second reaches 3, resets to
        // 0 and reuses the surface, as later calls do until Restore sets 1 again.
        if (renderCountdown) {
            renderCountdown += 1;
            if (renderCountdown > 2) renderCountdown = 0;
        }
        render = renderCountdown != 0;
    }
    const bool light = seaLevel == SEA_LIGHT;
    if (render) {
        SurfaceLock lock(surface.get(), "ランドスケープ処理中のLockに失敗しました。");
        if (!lock.ok()) return 0;
        // Render writes without bounds checks of its own, so a smaller surface is left unpainted.
        if (lock.pixels() && lock.width() >= kScreenWidth && lock.height() >= kScreenHeight)
            Render(lock.pixels(), lock.pitch(), light);
    }
    if (!BackBuffer) return 1;
    const bool keyed = flags & SP_COLORKEY;
    const uint32_t blitFlags = keyed ? uint32_t(platform::kBlitSourceKey) : 0u;
    const std::string_view failed =
        keyed ? "ランドスケープのスプライト転送に失敗" : "ランドスケープの転送に失敗";
    // Ceiling and floor apart, so the rows at the horizon keep what lies behind.
    for (RowSpan span : {CeilingRows(light), FloorRows(light)}) {
        if (span.first > span.last) continue;
        platform::SurfaceResult result;
        if (!light) {
            // The bottom edge is exclusive, hence the + 1. Adding src.top to py puts the rows at
            // the same height on the screen as in the surface.
            const IntRect src{0, kHorizon + span.first, kScreenWidth, kHorizon + span.last + 1};
            result = BackBuffer->BltFast(px, py + src.top, *surface, src, blitFlags);
        } else {
            const int32_t origin = kHorizon / 2;
            const IntRect src{0, origin + span.first, kScreenWidth / 2, origin + span.last + 1};
            // Rows 0 to 54 of the small picture fill 110 screen rows from py, and its 160 columns
            // fill the full width.
            const IntRect dst{px, py + 2 * src.top, px + kScreenWidth, py + 2 * src.bottom};
            result = BackBuffer->Blt(dst, *surface, src, blitFlags);
        }
        if (!SurfaceCallResult(result, *BackBuffer, failed)) return 0;
    }
    return 1;
}
