/*
 * Plays parsed MIDI tracks from a start point, repeating a window of ticks a set number of times,
 * and lets one segment play at a time. LoadData parses the file into a SegmentPlayer, whose Setup
 * finds the length by a dry run. Play hands the tracks to the timer thread, where OnTimer sends
 * what is due, jumps back at the loop end and sets done_ when the piece is over. The main thread
 * changes player state only while the timer is stopped; during play it just reads done_ and the
 * fixed length_.
 */
#include "engine/sound/music_segment.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <string>

#include "engine/base/error.h"
#include "engine/sound/midi_player.h"
#include "engine/sound/sound_file.h"
#include "platform/base/profile.h"
#include "platform/midi/synth.h"

namespace {

MusicSegment* g_playingSegment = nullptr;  // the primary segment (main thread)
bool g_soundFontReported = false;

}  // namespace

// The sequencer with the segment's start point, loop window and repeats.
class SegmentPlayer : public MidiPlayer {
public:
    ~SegmentPlayer() override { MmTimer::Stop(); }

    // Needs the tracks in place, since the length is measured from them. With a length of 1920
    // ticks, start 480 and margin 0 the window ends at 1919; with margin 1500 it would end at 419,
    // before the start, so loopEnd_ becomes 0.
    void Setup(int32_t start, int32_t endMargin, int32_t repeats) {
        length_ = MeasureLength();
        start_ = uint64_t(std::max(start, 0));
        int64_t loopEnd = int64_t(length_) - endMargin - 1;
        // No window (0): the whole piece repeats once every track has ended.
        loopEnd_ = loopEnd > int64_t(start_) ? uint64_t(loopEnd) : 0;
        repeats_ = repeats;
    }

    // The timer stops first because Seek moves the read positions that OnTimer uses. The output
    // opens before Seek, which may already send events, and done_ is cleared before Start because
    // OnTimer returns at once while it is set.
    void PlayFromStart() {
        MmTimer::Stop();
        repeatsLeft_ = repeats_;
        done_ = false;
        midiOut.Open(-1);
        Seek(start_);
        Start(1);
    }

    // The note-offs go out after the last timer call, so that no new note can follow them, and
    // before the output closes.
    void Halt() {
        MmTimer::Stop();
        NotesOff();
        midiOut.Close();
        done_ = true;
    }

    void OnTimer() override {
        if (done_) return;
        uint64_t now = CurrentTick();
        if (repeatsLeft_ != 0 && loopEnd_ != 0 && now >= loopEnd_) {
            // The events before the loop end, then at once the loop start.
            DispatchDue(loopEnd_ - 1);
            Loop();
            now = CurrentTick();
        }
        bool anyActive = DispatchDue(now);
        ++milliseconds;
        if (!anyActive) {
            if (repeatsLeft_ != 0 && loopEnd_ == 0) {
                Loop();
            } else {
                NotesOff();
                done_ = true;
            }
        }
    }

    bool done() const { return done_.load(); }
    uint64_t length() const { return length_; }

protected:
    // Keeps one bit per channel and note, so that NotesOff knows what still sounds. Channel 2,
    // note 60 is bit 2 * 128 + 60 = 316, which is bit 60 of word 4. A note-on with velocity 0
    // counts as a note-off. While measuring nothing goes out; while muted only the notes are held
    // back.
    void SendShort(uint8_t status, uint8_t data1, uint8_t data2) override {
        if (measuring_) return;
        uint8_t kind = status >> 4;
        bool on = kind == 0x9 && (data2 & 0x7F) != 0;
        bool off = kind == 0x8 || (kind == 0x9 && !on);
        if (on || off) {
            if (muted_) return;
            size_t bit = size_t(status & 0x0F) * 128 + (data1 & 0x7F);
            uint64_t mask = uint64_t(1) << (bit % 64);
            if (on) {
                sounding_[bit / 64] |= mask;
            } else {
                // A note struck before the start point or the loop is off already.
                if ((sounding_[bit / 64] & mask) == 0) return;
                sounding_[bit / 64] &= ~mask;
            }
        }
        MidiPlayer::SendShort(status, data1, data2);
    }

private:
    // Ticks until the last track has ended.
    uint64_t MeasureLength() {
        Rewind();
        measuring_ = true;
        uint64_t end = 0;
        for (MidiTrack& track : tracks) {
            while (track.active) {
                end = std::max(end, track.nextTime);
                DispatchEvent(track);
            }
        }
        measuring_ = false;
        Rewind();
        return end;
    }

    // Back to `tick`: everything before it but the notes is sent again.
    void Seek(uint64_t tick) {
        // Events at the tick itself are not sent here; they wait for the next DispatchDue.
        Rewind();
        if (tick > 0) {
            muted_ = true;
            for (MidiTrack& track : tracks) {
                while (track.active && track.nextTime < tick) DispatchEvent(track);
            }
            muted_ = false;
        }
        // The clock restarts at the target tick, whatever tempo events on the way did to it; the
        // tempo they left stays in force.
        tickBase = tick;
        milliseconds = 0;
    }

    void Loop() {
        NotesOff();
        Seek(start_);
        // A count of 2 plays the window three times: two jumps back, then on to the end. A
        // negative count is left alone, so it never runs out.
        if (repeatsLeft_ > 0) --repeatsLeft_;
    }

    void NotesOff() {
        for (size_t word = 0; word < sounding_.size(); ++word) {
            // Sends one note-off for each set bit, dropping the lowest bit each round. Bit 316
            // becomes status 0x82, note 60.
            for (uint64_t bits = sounding_[word]; bits != 0; bits &= bits - 1) {
                size_t bit = word * 64 + size_t(std::countr_zero(bits));
                midiOut.ShortMsg(uint8_t(0x80 | bit / 128), uint8_t(bit % 128), 0);
            }
            sounding_[word] = 0;
        }
    }

    void SendLong(std::span<const uint8_t> message) override {
        if (!measuring_) MidiPlayer::SendLong(message);
    }

    uint64_t length_ = 0;
    uint64_t start_ = 0;
    uint64_t loopEnd_ = 0;
    int32_t repeats_ = 0;
    int32_t repeatsLeft_ = 0;
    std::atomic<bool> done_{true};  // read by the main thread while the timer runs
    bool muted_ = false;
    bool measuring_ = false;
    std::array<uint64_t, 16 * 128 / 64> sounding_{};
};

int InitDirectMusic() {
    std::string setting = platform::GetProfileString("ZEKRIN", "SOUNDFONT", "", "zekrin.ini");
    platform::SynthStatus status = platform::InitSynth(setting);
    if (status != platform::SynthStatus::kReady && !g_soundFontReported) {
        g_soundFontReported = true;
        ErrorBox(-1, status == platform::SynthStatus::kNoSoundFont
                         ? "MIDIの音色ファイル(SoundFont)が見つかりません。音楽なしで続けます。\n"
                           "timgm6mb-soundfontを入れるか、zekrin.iniの[ZEKRIN]に"
                           "SOUNDFONT=ファイル名を書いてください。"
                         : "ポートの選択に失敗。使用するポートを変更してください。");
    }
    return 1;
}

void ReleaseDirectMusic() {
    // The note-offs still need the synthesiser, so the segment stops before the release.
    if (g_playingSegment != nullptr) g_playingSegment->Stop();
    platform::ReleaseSynth();
}

MusicSegment::MusicSegment() = default;

MusicSegment::~MusicSegment() {
    Unload();
}

int MusicSegment::Load(std::string_view name, int32_t start, int32_t endMargin, int32_t repeats) {
    if (name.empty()) return LoadData({}, name, start, endMargin, repeats);
    Unload();
    silent = 0;
    std::optional<std::vector<uint8_t>> file = ReadSoundFile(name);
    if (!file) {
        ErrorBox(-1, std::string(name) + "が見つかりません。");
        return 0;
    }
    return LoadData(*file, name, start, endMargin, repeats);
}

int MusicSegment::LoadData(std::span<const uint8_t> file, std::string_view name, int32_t start,
                           int32_t endMargin, int32_t repeats) {
    // Must come before silent changes: Unload does nothing on a silent segment, so setting the
    // flag first would leave the old player in place.
    Unload();
    silent = 0;
    if (name.empty()) {
        silent = 1;
        return 1;
    }
    auto segment = std::make_unique<SegmentPlayer>();
    SmfHeader header;
    if (ParseSmf(file, header, segment->tracks) != SmfError::kNone) {
        ErrorBox(-1, std::string(name) + "が見つかりません。");
        return 0;
    }
    segment->format = header.format;
    segment->trackCount = uint16_t(segment->tracks.size());
    segment->division = header.division;
    segment->Setup(start, endMargin, repeats);
    segment_ = std::move(segment);
    return 1;
}

void MusicSegment::Unload() {
    if (silent) return;
    Stop();
    segment_.reset();
}

void MusicSegment::Play() {
    if (silent || !segment_) return;
    if (g_playingSegment != nullptr && g_playingSegment != this) g_playingSegment->Stop();
    g_playingSegment = this;
    segment_->PlayFromStart();
}

void MusicSegment::Stop() {
    if (silent || !segment_) return;
    segment_->Halt();
    if (g_playingSegment == this) g_playingSegment = nullptr;
}

// A segment that was loaded but not yet played reports false, because done_ starts as true.
bool MusicSegment::playing() const {
    return segment_ && !segment_->done();
}

uint64_t MusicSegment::length() const {
    return segment_ ? segment_->length() : 0;
}
