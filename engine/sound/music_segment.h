// Background music from a Standard MIDI File as a segment: played from its
// start point, looping between its loop points the given number of times
// (-1: without end), then on to its end.  It plays through the program's
// own sequencer on the General MIDI synthesiser; one segment plays at a time
// (playing another stops it).  A silent segment (no file) ignores Play, Stop
// and Unload.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

class SegmentPlayer;

// Starts the music system: the synthesiser on the sound output, with the
// SoundFont named by "SOUNDFONT" in section "ZEKRIN" of "zekrin.ini" or one
// found at the usual places.  Without a SoundFont it shows one message (once
// a run) and the music stays silent; the game goes on.  Always 1.
int InitDirectMusic();
void ReleaseDirectMusic();

class MusicSegment {
public:
    MusicSegment();
    ~MusicSegment();
    MusicSegment(const MusicSegment&) = delete;
    MusicSegment& operator=(const MusicSegment&) = delete;

    // `name` empty: a silent segment.  Start and the end margin are in the
    // file's ticks; the loop runs from start to (length - endMargin - 1).
    // 1, or 0 after a message box ("%Sが見つかりません。").
    int Load(std::string_view name, int32_t start, int32_t endMargin, int32_t repeats);
    // The same from the file's bytes; `name` is for the message.
    int LoadData(std::span<const uint8_t> file, std::string_view name, int32_t start,
                 int32_t endMargin, int32_t repeats);
    void Unload();
    void Play();
    void Stop();

    bool playing() const;
    // The segment's length in ticks (the latest end of a track).
    uint64_t length() const;

    uint8_t silent = 0;

private:
    std::unique_ptr<SegmentPlayer> segment_;
};
