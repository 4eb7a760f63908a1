/*
 * Keeps a stage's best time and two lists of frames: the run being played and the ghost of the
 * best one. RecordRun fills runFrames one entry a call, SaveBestTime writes them out and, with the
 * ghost on, moves them to ghostFrames, and ShowGhostFrame puts an entry back on a Player object.
 * Positions are stored in stage coordinates, screen plus camera, so a ghost can be shown under
 * whatever scroll the current run has. AllocGhostBuffer has to come before RecordRun, which writes
 * only into room already there.
 */
#include "game/scenes/time_attack_record.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>

#include "engine/base/error.h"
#include "game/app/game_globals.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"
#include "world/play_globals.h"
#include "world/player/player.h"

namespace {

constexpr uint32_t kFallbackFrames = 36000;  // ten minutes

// Room for `frames` run frames; false without the memory.
bool TryReserveRun(std::vector<formats::GhostFrame>& run, uint32_t frames) {
    try {
        // assign gives the vector its full size, not just capacity, because RecordRun writes by
        // index.
        run.assign(frames, formats::GhostFrame{});
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

// The other member of the ghost's animation pair, when it faces the other way.
void TurnGhost(Player& ghost, bool right) {
    // Animations lie in pairs, one member for each facing: index 5 belongs to pair 5 / 2 = 2, and
    // AniOf picks that pair's member for the wanted side.
    if (!ghost.ani || ghost.FacingRight() == right) return;
    const ptrdiff_t at = ghost.ani - ghost.anis.data();
    if (at < 0 || size_t(at) >= ghost.anis.size()) return;
    ghost.SetAni(ghost.AniOf(int32_t(at / 2), right));
}

}  // namespace

// Works at 60 frames a second: 5025 frames give 5025 / 3600 = 1 minute, 1425 / 60 = 23 seconds and
// 45 left-over frames, which make 75 hundredths. Only the minutes are capped, so 100 minutes show
// as 99:00.00.
ClockDigits ClockDigitsOf(uint32_t frames) {
    ClockDigits d;
    d.minutes = int32_t(std::min<uint32_t>(frames / 3600, 99));
    d.seconds = int32_t((frames % 3600) / 60);
    d.hundredths = int32_t(double(frames % 60) * 1.6666666666666667);
    return d;
}

void TimeAttackRecord::ForgetBest() {
    bestTime = kNoBestTime;
    ghostFrames.clear();
    ghostCount = 0;
    ghostPos = 0;
}

int TimeAttackRecord::LoadBestTime(const std::string& path) {
    // Whatever fails below leaves no record of an earlier stage in use.
    ForgetBest();
    std::optional<std::vector<uint8_t>> bytes;
    if (std::optional<std::string> resolved = platform::ResolveDataPath(path))
        bytes = platform::ReadFileBytes(*resolved);
    else
        errno = ENOENT;
    if (!bytes) {
        ErrorBoxLastError(path + "を開くのに失敗");
        ghostOn = 0;
        return 0;
    }
    formats::Result<formats::TimeAttackRecord> read = formats::ReadTimeAttack(*bytes);
    if (!read) {
        errno = EIO;
        ErrorBoxLastError("ベストタイムプレイデータの読み込みに失敗");
        ghostOn = 0;
        return 0;
    }
    ghostFrames = std::move(read->frames);
    ghostCount = int32_t(std::min<size_t>(ghostFrames.size(), INT32_MAX));
    bestTime = read->bestTime;
    ghostPos = 0;
    if (read->stageNo != g_stageNo) {
        ErrorBox(0, "ベストタイムプレイデータのステージ番号が違います");
        return 0;
    }
    return 1;
}

int TimeAttackRecord::AllocGhostBuffer() {
    runCount = 0;
    if (TryReserveRun(runFrames, g_playSaveFrame)) return 1;
    ErrorBoxLastError(
        "タイムアタック保存用のメモリの確保の失敗。\nタイムアタックの保存を１０分に変更します。");
    // The limit drops along with the buffer, because RecordRun checks both it and the vector's
    // size.
    g_playSaveFrame = kFallbackFrames;
    // Without even that, nothing of the run is recorded.
    if (!TryReserveRun(runFrames, kFallbackFrames)) runFrames.clear();
    return 1;
}

void TimeAttackRecord::FreeBuffers() {
    runFrames.clear();
    runFrames.shrink_to_fit();
    runCount = 0;
    ghostFrames.clear();
    ghostFrames.shrink_to_fit();
    ghostCount = 0;
    ghostPos = 0;
}

// bestTime must already hold the new time. A failed write returns early and leaves the ghost and
// the recorded run's count as they were.
int TimeAttackRecord::SaveBestTime() {
    formats::TimeAttackRecord record;
    record.stageNo = g_stageNo;
    record.bestTime = bestTime;
    const size_t count = std::min<size_t>(size_t(std::max(runCount, 0)), runFrames.size());
    record.frames.assign(runFrames.begin(), runFrames.begin() + ptrdiff_t(count));
    if (!formats::SaveTimeAttackFile(platform::ResolveExisting(timeAttackPath), record)) {
        ErrorBoxLastError("プレイ記録を保存するファイルの生成に失敗");
        return 0;
    }
    if (ghostOn) {
        ghostFrames = std::move(record.frames);
        ghostCount = int32_t(count);
    }
    ghostPos = 0;
    runCount = 0;
    return 1;
}

void TimeAttackRecord::RecordRun(const Player& player, int32_t cameraX, int32_t cameraY) {
    if (player.state >= PLAYER_ENTER) return;
    if (runCount < 0 || uint32_t(runCount) >= g_playSaveFrame ||
        size_t(runCount) >= runFrames.size())
        return;
    GhostFrame& f = runFrames[size_t(runCount)];
    // A player at screen x 150 with the camera at 400 is stored at 550; ShowGhostFrame subtracts
    // its own camera again.
    f.x = int32_t(int64_t(player.x) + cameraX);
    f.y = int32_t(int64_t(player.y) + cameraY);
    f.aniFrame = uint32_t(std::max(player.frameIndex, 0));
    f.state = player.state;
    f.reserved13 = {};
    runCount += 1;
}

// The animation frame is clamped after SetState, against the animation in force by then. An
// unchanged x, or the first entry, keeps the facing.
void TimeAttackRecord::ShowGhostFrame(Player& ghost, int32_t index, int32_t cameraX,
                                      int32_t cameraY) const {
    if (index < 0 || index >= ghostCount || size_t(index) >= ghostFrames.size()) return;
    const GhostFrame& f = ghostFrames[size_t(index)];
    // The file keeps no facing: the ghost faces the way it moves.
    if (index > 0 && f.x != ghostFrames[size_t(index) - 1].x)
        TurnGhost(ghost, f.x > ghostFrames[size_t(index) - 1].x);
    // States come from a file: one without a look keeps the animation.
    ghost.SetState(f.state);
    // A frame beyond the animation shows its last one.
    if (ghost.ani && ghost.ani->frameCount > 0)
        ghost.SetFrame(
            int32_t(std::min<uint32_t>(f.aniFrame, uint32_t(ghost.ani->frameCount - 1))));
    const int64_t sx = int64_t(f.x) - cameraX, sy = int64_t(f.y) - cameraY;
    ghost.x = int32_t(std::clamp<int64_t>(sx, INT32_MIN, INT32_MAX));
    ghost.y = int32_t(std::clamp<int64_t>(sy, INT32_MIN, INT32_MAX));
    ghost.posX = double(ghost.x);
    ghost.posY = double(ghost.y);
}
