/*
 * Turns the flat byte buffers that hold the keys of each frame into record files and back. A
 * recording begins with AllocRecordBuffer and ends in SavePlayRecord or DropRecordBuffer; either
 * way g_recording is cleared and the buffer emptied. Loading parses the whole file before it
 * touches the playback globals, then fills one of two buffers, and g_playbackMode tells which one
 * applies. StopPlayback empties both and zeroes the mode, the position and the length.
 */
#include "game/play/play_record.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/base/error.h"
#include "engine/video/image.h"
#include "formats/play_record.h"
#include "game/app/game_globals.h"
#include "game/app/game_settings.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"
#include "world/play_globals.h"

namespace {

constexpr uint32_t kFallbackFrames = 36000;  // ten minutes at 60 frames a second
constexpr int kRecordNames = 1000;

// A vector reports a size beyond its limit as length_error and a failed allocation as bad_alloc.
// Both become false here, so the caller can choose a smaller size.
bool TryAssign(std::vector<uint8_t>& buffer, uint64_t bytes) {
    try {
        buffer.assign(size_t(bytes), 0);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

// Pads to three digits: 7 gives playsave007.bin, and the last number tried, 999, gives
// playsave999.bin.
std::string RecordName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "playsave%03d.bin", n);
    return name;
}

std::string Joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' || folder.back() == '\\' ? folder + name : folder + "/" + name;
}

}  // namespace

void AllocRecordBuffer() {
    g_recording = 1;
    g_recordFrames = 0;
    // The size in 64 bits: no capacity can wrap it.
    if (TryAssign(g_recordBuffer, uint64_t(g_playSaveFrame) * kRecordFrameBytes)) return;
    // Gives back the storage of an earlier recording before the smaller second attempt.
    g_recordBuffer.clear();
    g_recordBuffer.shrink_to_fit();
    ErrorBoxLastError("リプレイ保存用のメモリの確保の失敗。\nリプレイの保存を１０分に変更します。");
    g_playSaveFrame = kFallbackFrames;
    if (!TryAssign(g_recordBuffer, uint64_t(kFallbackFrames) * kRecordFrameBytes)) {
        // Nothing can be recorded at all.
        g_recordBuffer.clear();
        g_recording = 0;
    }
}

void DropRecordBuffer() {
    g_recording = 0;
    g_recordBuffer.clear();
    g_recordBuffer.shrink_to_fit();
}

int SavePlayRecord(const std::string& folder) {
    const std::string dir = Joined(folder, "playsave");
    std::error_code ignored;
    // The outcome is not examined: a folder that is already there is no error, and a failure to
    // write the file is reported further down.
    std::filesystem::create_directory(dir, ignored);
    g_recording = 0;
    // Limited to the whole frames the buffer holds, so the copy loop stays inside it whatever
    // g_recordFrames has counted up to.
    const uint32_t frames =
        std::min<uint32_t>(g_recordFrames, uint32_t(g_recordBuffer.size() / kRecordFrameBytes));

    std::optional<std::string> free;
    // Gaps are used again: with 000 and 002 on disk the record becomes 001.
    for (int n = 0; n < kRecordNames && !free; ++n) {
        const std::string name = RecordName(n);
        if (!platform::FileExists(Joined(dir, name))) free = name;
    }
    if (!free) {
        ErrorBoxLastError("プレイ記録を保存するだけのスペースがありません");
        DropRecordBuffer();
        return 0;
    }
    formats::PlayRecord record;
    record.form = formats::PlayRecordForm::Plain;
    record.stageCode = formats::MakeStageCode(g_courseNo, g_stageNo);
    record.author = g_authorName;
    record.frames.reserve(frames);
    for (uint32_t i = 0; i < frames; ++i) {
        const uint8_t* f = &g_recordBuffer[size_t(i) * kRecordFrameBytes];
        record.frames.push_back({f[0], f[1], f[2]});
    }
    // The frames are copied by now, so the raw buffer can go before the write. It is gone even if
    // the write fails, so a failed save cannot be repeated.
    DropRecordBuffer();
    if (!formats::SavePlayRecordFile(Joined(dir, *free), record).ok()) {
        ErrorBoxLastError("プレイ記録を保存するファイルの生成に失敗");
        return 0;
    }
    return 1;
}

int LoadPlayRecord(std::string_view path) {
    const std::string name(path);
    std::optional<std::vector<uint8_t>> bytes = platform::ReadFileBytes(name);
    if (!bytes) {
        ErrorBoxLastError("デモ用ファイル" + name + "が見つかりません");
        return 0;
    }
    // Checked apart from the body, so that a bad header and a bad body give different messages.
    if (!formats::ReadPlayRecordHeader(*bytes).ok()) {
        ErrorBoxLastError("デモ用ファイル" + name + "の読み込みに失敗");
        return 0;
    }
    formats::Result<formats::PlayRecord> record = formats::ReadPlayRecord(*bytes);
    if (!record) {
        ErrorBoxLastError("DEMOデータの読み込みに失敗");
        return 0;
    }
    // Only the buffer of the record's own form is refilled; DemoScene calls StopPlayback before
    // loading, which empties the other one.
    if (record->form == formats::PlayRecordForm::Plain) {
        g_playbackBuffer.assign(record->frames.size() * kRecordFrameBytes, 0);
        for (size_t i = 0; i < record->frames.size(); ++i) {
            const formats::PlayFrame& f = record->frames[i];
            uint8_t* out = &g_playbackBuffer[i * kRecordFrameBytes];
            out[0] = f.held;
            out[1] = f.pressed;
            out[2] = f.released;
        }
        g_playbackMode = 1;
        g_playbackFrames = uint32_t(record->frames.size());
    } else {
        g_playbackBuffer2.assign(record->positions.size() * kPlayback2FrameBytes, 0);
        for (size_t i = 0; i < record->positions.size(); ++i) {
            const formats::Rpl2Frame& f = record->positions[i];
            uint8_t* out = &g_playbackBuffer2[i * kPlayback2FrameBytes];
            out[0] = f.input.held;
            out[1] = f.input.pressed;
            out[2] = f.input.released;
            for (int b = 0; b < 4; ++b) {
                // Both coordinates are stored low byte first, x from offset 4 and y from offset 8:
                // an x of 300 becomes 44, 1, 0, 0. Byte 3 is not written and keeps the zero from
                // assign.
                out[4 + b] = uint8_t(uint32_t(f.x) >> (8 * b));
                out[8 + b] = uint8_t(uint32_t(f.y) >> (8 * b));
            }
        }
        g_playbackMode = 2;
        g_playbackFrames = uint32_t(record->positions.size());
    }
    g_playbackPos = 0;
    return 1;
}

void StopPlayback() {
    // Makes repeated calls harmless, so callers need not know whether a playback is running.
    if (!g_playbackMode) return;
    g_playbackBuffer.clear();
    g_playbackBuffer.shrink_to_fit();
    g_playbackBuffer2.clear();
    g_playbackBuffer2.shrink_to_fit();
    g_playbackMode = 0;
    g_playbackPos = 0;
    g_playbackFrames = 0;
}
