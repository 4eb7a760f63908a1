// Arbitrary bytes as a WAVE file: the header reader, then a sound effect and
// a stream made from it, mixed through the null output.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/sound/sound_device.h"
#include "engine/sound/static_sound.h"
#include "engine/sound/stream_sound.h"
#include "engine/sound/wave_file.h"
#include "fuzz/quiet.h"
#include "fuzz/scratch_dir.h"
#include "platform/audio/audio_output.h"

namespace {

bool SetUp() {
    fuzz::Quiet();
    // Made before the first input runs, so that the folder to go back to is the one the process
    // was started in.
    fuzz::Scratch::Get();
    platform::UseNullAudio(true);
    return InitDirectSound(1, 22050, 16) == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static local, so the set-up runs once per process; if it fails, every later input returns
    // at once.
    static const bool ready = SetUp();
    if (!ready) return 0;
    const fuzz::Scratch::Inside inside;
    std::span<const uint8_t> file(data, size);
    WaveInfo info = ReadWaveHeader(file);
    if (info.error != WaveError::kNone || !IsPlayable(info.format)) return 0;

    if (!fuzz::WriteInput("in.wav", data, size)) return 0;

    std::vector<int16_t> out(4096);
    StaticSound sound;
    if (sound.Load("in.wav")) {
        sound.Play(1);
        platform::RenderAudio(out);
        sound.Release();
    }
    StreamSound stream;
    if (stream.Open("in.wav", 1) && stream.Start()) {
        // Service runs after each of the eight buffers mixed, so mixing and servicing take turns
        // as the stream plays.
        for (int i = 0; i < 8; ++i) {
            platform::RenderAudio(out);
            stream.Service();
        }
    }
    // Outside the condition, so that a stream that opened but did not start is closed too.
    stream.Close();
    return 0;
}
