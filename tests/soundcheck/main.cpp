// zk-soundcheck [--effect FILE.wav] [--stream FILE.wav] [--midi FILE.mid]
//               [--seconds N]
// Plays a sound effect, a streamed WAVE (looping) and a MIDI file, first
// through the program's own sequencer and then as a looping segment, on the
// sound output.  Without files it makes its own.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sound/midi_player.h"
#include "engine/sound/music_segment.h"
#include "engine/sound/sound_device.h"
#include "engine/sound/static_sound.h"
#include "engine/sound/stream_sound.h"
#include "platform/base/clock.h"
#include "platform/midi/synth.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Appends v low byte first, the byte order RIFF uses, and drops anything above 16 bits: 22050 is
// 0x5622 and goes in as 22 56.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
// Low half first, so the four bytes come out little-endian as well.
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Copies the characters without the closing zero, because chunk names in RIFF and MIDI files are
// exactly four bytes with no terminator.
void PutText(Bytes& b, const char* text) {
    b.insert(b.end(), text, text + std::strlen(text));
}

// 22050 Hz mono 16-bit; `tone(t)` in -1 .. 1 for t in seconds.
template <class F>
Bytes Wave(double seconds, F tone) {
    const uint32_t rate = 22050;
    // The fraction of a frame is dropped. Three seconds give 66150 frames and so 132300 bytes of
    // samples.
    const uint32_t frames = uint32_t(seconds * rate);
    Bytes b;
    PutText(b, "RIFF");
    // The RIFF size counts only what follows this field: 4 bytes of "WAVE", 24 for the format
    // chunk with its header, 8 for the data chunk's header, then two bytes per frame.
    Put32(b, 36 + frames * 2);
    PutText(b, "WAVEfmt ");
    Put32(b, 16);
    // Format 1 is plain PCM; the next 1 is the channel count.
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, rate);
    // Bytes per second, then bytes per frame: one channel of 16 bits makes 2, so 44100 and 2. They
    // have to agree with the rate and sample size around them.
    Put32(b, rate * 2);
    Put16(b, 2);
    Put16(b, 16);
    PutText(b, "data");
    Put32(b, frames * 2);
    // A tone within -1 .. 1 stays within -12000 .. 12000 and fits 16 bits. The cast goes through
    // int16_t first because converting a negative double straight to an unsigned type is
    // undefined.
    for (uint32_t i = 0; i < frames; ++i)
        Put16(b, uint16_t(int16_t(tone(double(i) / rate) * 12000)));
    return b;
}

// The track is built before the file header is written, since the MTrk chunk must state its length
// in front of its data. The tempo event holds 0x07A120 = 500000 microseconds per quarter, which is
// 120 bpm.
Bytes Midi() {
    // A rising scale of eight notes on a piano, a quarter each at 120 bpm.
    Bytes track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, 0x00};
    const uint8_t scale[] = {60, 62, 64, 65, 67, 69, 71, 72};
    for (uint8_t note : scale) {
        for (uint8_t b : {uint8_t(0x00), uint8_t(0x90), note, uint8_t(100)}) track.push_back(b);
        // The note-off waits for a delta time of 0x83 0x60, seven bits per byte: 3 * 128 + 96 =
        // 480 ticks. That is one quarter only as long as the division in the file header stays
        // 0x01E0 = 480.
        for (uint8_t b : {uint8_t(0x83), uint8_t(0x60), uint8_t(0x80), note, uint8_t(0)}) {
            track.push_back(b);
        }
    }
    for (uint8_t b : {0x00, 0xFF, 0x2F, 0x00}) track.push_back(uint8_t(b));
    Bytes file;
    PutText(file, "MThd");
    for (uint8_t b : {0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0}) file.push_back(uint8_t(b));
    PutText(file, "MTrk");
    // MIDI lengths are big-endian, unlike those in the WAVE. Here the track has 10 + 8 * 9 + 4 =
    // 86 bytes, written as 00 00 00 56.
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(uint8_t(track.size() >> shift));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

// The file is closed even after a short write, and a failing fclose counts as failure too, because
// buffered bytes may reach the disk only then.
bool Write(const std::string& name, const Bytes& bytes) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

void Wait(int seconds) {
    platform::SleepMs(uint32_t(seconds) * 1000);
}

}  // namespace

int main(int argc, char** argv) {
    std::string effect, stream, midi;
    int seconds = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        std::string value = std::filesystem::absolute(argv[i + 1]).string();
        if (option == "--effect")
            effect = value;
        else if (option == "--stream")
            stream = value;
        else if (option == "--midi")
            midi = value;
        else if (option == "--seconds")
            seconds = std::max(1, std::atoi(argv[i + 1]));
        else {
            std::fprintf(
                stderr,
                "usage: %s [--effect F.wav] [--stream F.wav] [--midi F.mid] [--seconds N]\n",
                argv[0]);
            return 2;
        }
    }
    // Everything is played from a folder of its own (the loaders take names
    // below the working folder).
    auto dir =
        std::filesystem::temp_directory_path() / ("zk-soundcheck-" + std::to_string(getpid()));
    // The process id in the name keeps two runs at the same time out of each other's files.
    std::filesystem::create_directories(dir);
    // Puts one file into the folder under a fixed name, a copy of the user's or the made bytes
    // when no name was given. The error_code overload reports a failed copy as false instead of
    // throwing.
    auto copyOr = [&](const std::string& from, const char* name, const Bytes& made) {
        std::string to = (dir / name).string();
        if (from.empty()) return Write(to, made);
        std::error_code ec;
        return std::filesystem::copy_file(from, to,
                                          std::filesystem::copy_options::overwrite_existing, ec);
    };
    const double pi = 3.14159265358979;
    bool ok =
        copyOr(
            effect, "effect.wav",
            Wave(0.3, [&](double t) { return std::sin(2 * pi * 880 * t) * std::exp(-8 * t); })) &&
        copyOr(stream, "stream.wav",
               Wave(3.0,
                    [&](double t) {
                        // Each note lasts one second: t = 1.5 picks index 1, 329.6 Hz.
                        static const double notes[] = {261.6, 329.6, 392.0};
                        return 0.6 * std::sin(2 * pi * notes[int(t) % 3] * t);
                    })) &&
        copyOr(midi, "music.mid", Midi());
    if (!ok) {
        std::fprintf(stderr, "cannot prepare the files in %s\n", dir.c_str());
        return 1;
    }
    // The loads below use bare names such as "effect.wav", so this has to come before them.
    std::filesystem::current_path(dir);

    if (!InitDirectSound(1, 22050, 16)) return 1;
    InitDirectMusic();
    std::printf("SoundFont: %s\n",
                platform::SynthReady() ? platform::SynthSoundFont().c_str() : "(none)");

    std::printf("effect, three times\n");
    StaticSound sound;
    if (sound.Load("effect.wav")) {
        for (int i = 0; i < 3; ++i) {
            sound.Play(0);
            platform::SleepMs(600);
        }
    }
    std::printf("streamed WAVE through a 2-second buffer, %d s\n", seconds);
    StreamSound music;
    if (music.Open("stream.wav", 2) && music.Start()) Wait(seconds);
    music.Rewind();
    music.Close();

    std::printf("MIDI through the sequencer, %d s\n", seconds);
    MidiPlayer player;
    if (player.Load("music.mid")) {
        player.Play();
        Wait(seconds);
        player.Close();
    }
    std::printf("MIDI as a looping segment, %d s\n", seconds);
    MusicSegment segment;
    if (segment.Load("music.mid", 0, 0, -1)) {
        segment.Play();
        Wait(seconds);
        segment.Unload();
    }
    ReleaseDirectMusic();
    ReleaseDirectSound();
    // Leave the folder before deleting it, so the process does not keep a removed directory as its
    // working folder.
    std::filesystem::current_path("/");
    std::filesystem::remove_all(dir);
    std::printf("done\n");
    return 0;
}
