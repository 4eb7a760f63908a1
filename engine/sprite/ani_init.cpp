/*
 * Loads a sprite animation from the bytes of a ".fai" file and, separately, its movement path from
 * a ".mvf" file. Load and LoadPath fetch the bytes with ReadDataFile and pass them to the
 * FromBytes methods, which check everything before they change the record; 1 means success and 0 a
 * failure already reported. Load replaces playFlags while LoadPath adds bits to it, so the path
 * has to be loaded after the animation.
 */
#include "engine/sprite/ani_init.h"

#include "formats/movement_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "codec/ombrix_dib.h"
#include "engine/base/error.h"
#include "engine/sprite/data_file.h"

namespace {

constexpr int64_t kMaxSide = DIB_MAX_SIDE;
// 2 to the 29th: two coordinates within this limit differ by at most 2 to the 30th, which an
// int32_t holds.
constexpr int32_t kMaxPathCoordinate = 1 << 29;

bool WithinSide(int64_t v) {
    return v >= -kMaxSide && v <= kMaxSide;
}

// The frame rectangle, repeated `perRow` times across and as many rows down
// as the frames need, stays inside a picture of the largest size.
bool SheetFits(const IntRect& r, int32_t perRow, int32_t frames) {
    if (r.left < 0 || r.top < 0 || r.right < r.left || r.bottom < r.top) return false;
    const int64_t w = int64_t(r.right) - r.left, h = int64_t(r.bottom) - r.top;
    // Rounds up to whole rows: 10 frames at 4 per row give (10 + 3) / 4 = 3. perRow must be
    // positive, which LoadFromBytes checks first.
    const int64_t rows = (int64_t(frames) + perRow - 1) / perRow;
    return r.left + w * perRow <= kMaxSide && r.top + h * rows <= kMaxSide;
}

// `count` rectangles of four i32 each, every coordinate within a side.
bool HitRectsFit(const uint8_t* p, size_t count) {
    for (size_t i = 0; i < 4 * count; ++i, p += 4)
        if (!WithinSide(ReadI32(p))) return false;
    return true;
}

}  // namespace

void AniInit::Init() {
    faceRight = 1;
    playFlags = 0;
    frameCount = 0;
    hitsPerFrame = 0;
    all_hitRect.clear();
    rectAttrs.clear();
    durations.clear();
    pathPoints.clear();
    pathCount = 0;
    pathStartWhenRidden = 0;
}

// The counts keep their values. The accessors compare against the table sizes, so afterwards
// DurationOf gives 1, HitRectsOf and AttrsOf give null and PathSize gives 0.
void AniInit::Free() {
    all_hitRect = {};
    rectAttrs = {};
    durations = {};
    pathPoints = {};
}

int AniInit::Load(std::string_view name) {
    std::optional<std::vector<uint8_t>> bytes = ReadDataFile(name);
    // ReadDataFile has already shown the error, so no second message is raised here.
    if (!bytes) return 0;
    return LoadFromBytes(name, *bytes);
}

int AniInit::LoadFromBytes(std::string_view name, std::span<const uint8_t> file) {
    if (file.size() < kFaiHeaderSize) {
        ErrorBoxLastError("ReadFileに失敗");
        return 0;
    }
    if (std::memcmp(file.data(), "FAI", 3) != 0) {
        ErrorBox(0, std::string(name) + "はバージョンが古いです");
        return 0;
    }
    const uint8_t* h = file.data();
    const int32_t frames = ReadI32(h + 32);
    const int32_t perRow = ReadI32(h + 24);
    const int32_t hits = ReadI32(h + 36);
    // Every frame needs a duration and a row position, and the tables have
    // kHitSlots slots a frame.
    if (frames <= 0 || perRow <= 0 || hits < 0 || hits > kHitSlots) {
        ErrorBox(0, std::string(name) + "の読み込みに失敗");
        return 0;
    }
    // The header is followed by the durations (4 bytes a frame), then the attributes (4 a hit),
    // then the rectangles (16 a hit). With 10 frames of 2 hits that is 48 + 10 * 44 = 488 bytes,
    // and the rectangles start at 48 + 10 * 12 = 168. The sum is made in 64 bits so that a huge
    // frame count cannot wrap past the size check.
    const uint64_t need = kFaiHeaderSize + uint64_t(frames) * (4 + 20 * uint64_t(hits));
    if (need > file.size()) {
        ErrorBoxLastError("ReadFileに失敗");
        return 0;
    }

    const IntRect frame{ReadI32(h + 4), ReadI32(h + 8), ReadI32(h + 12), ReadI32(h + 16)};
    const int32_t anchor = ReadI32(h + 20);
    // Frames, anchor and hit rectangles must lie where a picture can be
    // (DIB_MAX_SIDE a side), so that stepping through the sheet and placing
    // rectangles never leaves 32-bit arithmetic.
    const uint8_t* rects = h + kFaiHeaderSize + size_t(frames) * (4 + 4 * size_t(hits));
    if (!SheetFits(frame, perRow, frames) || !WithinSide(anchor) ||
        !HitRectsFit(rects, size_t(frames) * size_t(hits))) {
        ErrorBox(0, std::string(name) + "の読み込みに失敗");
        return 0;
    }

    // Nothing below can refuse the file, so the record is first written here; moving an assignment
    // above the checks would break the promise that a refused file leaves it unchanged.
    rect = frame;
    anchorX = anchor;
    framesPerRow = perRow;
    spare = ReadI32(h + 28);
    frameCount = frames;
    hitsPerFrame = hits;
    // Only the low byte of the 32-bit field is kept. This also overwrites path bits set by an
    // earlier LoadPath.
    playFlags = static_cast<uint8_t>(ReadU32(h + 40));
    faceRight = static_cast<uint8_t>(ReadU32(h + 44));

    const size_t n = size_t(frames);
    durations.assign(n, 0);
    // The file packs `hits` entries per frame, but memory always has kHitSlots, so hit 1 of frame
    // 2 lands at 2 * 16 + 1 = 33. Unused slots stay zero.
    rectAttrs.assign(n * kHitSlots, 0);
    all_hitRect.assign(n * kHitSlots, IntRect{});
    // One pointer runs through the three tables in file order, so the loops below must not be
    // swapped.
    const uint8_t* p = h + kFaiHeaderSize;
    for (size_t f = 0; f < n; ++f, p += 4) durations[f] = ReadU32(p);
    for (size_t f = 0; f < n; ++f)
        for (int32_t k = 0; k < hits; ++k, p += 4) rectAttrs[f * kHitSlots + k] = ReadU32(p);
    for (size_t f = 0; f < n; ++f)
        for (int32_t k = 0; k < hits; ++k, p += 16)
            all_hitRect[f * kHitSlots + k] = {ReadI32(p), ReadI32(p + 4), ReadI32(p + 8),
                                              ReadI32(p + 12)};
    return 1;
}

void AniInit::CopyFrom(const AniInit& other) {
    rect = other.rect;
    anchorX = other.anchorX;
    framesPerRow = other.framesPerRow;
    spare = other.spare;
    frameCount = other.frameCount;
    hitsPerFrame = other.hitsPerFrame;
    all_hitRect = other.all_hitRect;
    rectAttrs = other.rectAttrs;
    durations = other.durations;
    // The flags come over whole, path bits included, while pathCount and pathPoints keep this
    // record's own values.
    playFlags = other.playFlags;
    faceRight = other.faceRight;
}

int AniInit::LoadPath(std::string_view name, uint8_t* vanishAtEnd, uint8_t* staysOffscreen) {
    if (name.empty()) return LoadPathFromBytes(name, {}, vanishAtEnd, staysOffscreen);
    std::optional<std::vector<uint8_t>> bytes = ReadDataFile(name);
    if (!bytes) return 0;
    return LoadPathFromBytes(name, *bytes, vanishAtEnd, staysOffscreen);
}

int AniInit::LoadPathFromBytes(std::string_view name, std::span<const uint8_t> file,
                               uint8_t* vanishAtEnd, uint8_t* staysOffscreen) {
    if (name.empty()) {
        // The old points stay in the table, but PathSize gives 0 once the count is 0.
        pathCount = 0;
        if (vanishAtEnd) *vanishAtEnd = 0;
        if (staysOffscreen) *staysOffscreen = 0;
        return 1;
    }
    // The points must all be there: a short file is refused, not half read.
    formats::Result<formats::MovePatFile> mvf = formats::ReadMovePat(file);
    // The steps between points are differences of i32 positions: keep the
    // points where those cannot overflow.
    const auto far = [](const formats::MovePatPoint& q) {
        return q.x < -kMaxPathCoordinate || q.x > kMaxPathCoordinate || q.y < -kMaxPathCoordinate ||
               q.y > kMaxPathCoordinate;
    };
    if (!mvf.ok() || std::any_of(mvf->points.begin(), mvf->points.end(), far)) {
        ErrorBox(0, std::string(name) + "の読み込みに失敗");
        return 0;
    }
    pathCount = static_cast<int32_t>(mvf->points.size());
    // The value is read as a signed byte, so 0xFF becomes -1.
    pathStartWhenRidden = static_cast<int8_t>(mvf->startWhenRidden);
    if (vanishAtEnd) *vanishAtEnd = mvf->vanishAtEnd;
    if (staysOffscreen) *staysOffscreen = mvf->staysOffScreen;
    // The bits are added so that the flags from the ".fai" header survive; a path without them
    // does not clear bits that are already set.
    if (mvf->repeat) playFlags |= ANI_PATH_REPEAT;
    if (mvf->roundTrip) playFlags |= ANI_PATH_ROUNDTRIP;
    pathPoints.clear();
    pathPoints.reserve(mvf->points.size());
    for (const formats::MovePatPoint& point : mvf->points) pathPoints.push_back({point.x, point.y});
    return 1;
}
