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
#include "platform/audio/audio_output.h"
#include "platform/base/message.h"

namespace {

bool SetUp() {
    auto dir = std::filesystem::temp_directory_path() / ("fuzz_wave_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    platform::SetMessageSink([](const platform::Message&) {});
    platform::UseNullAudio(true);
    return InitDirectSound(1, 22050, 16) == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUp();
    if (!ready) return 0;
    std::span<const uint8_t> file(data, size);
    WaveInfo info = ReadWaveHeader(file);
    if (info.error != WaveError::kNone || !IsPlayable(info.format)) return 0;

    std::FILE* f = std::fopen("in.wav", "wb");
    if (f == nullptr) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    std::vector<int16_t> out(4096);
    StaticSound sound;
    if (sound.Load("in.wav")) {
        sound.Play(1);
        platform::RenderAudio(out);
        sound.Release();
    }
    StreamSound stream;
    if (stream.Open("in.wav", 1) && stream.Start()) {
        for (int i = 0; i < 8; ++i) {
            platform::RenderAudio(out);
            stream.Service();
        }
    }
    stream.Close();
    return 0;
}
