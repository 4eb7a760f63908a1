/*
 * Loads a whole WAVE file into a platform buffer and plays it from there. Load and Duplicate both
 * release the old sound first, so a failed load leaves nothing loaded, and a null buffer is what
 * marks that state for the other methods.
 */
#include "engine/sound/static_sound.h"

#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/sound/sound_device.h"
#include "engine/sound/sound_file.h"
#include "engine/sound/sound_log.h"

int StaticSound::Load(std::string_view name) {
    Release();
    std::optional<std::vector<uint8_t>> file = ReadSoundFile(name);
    if (!file) {
        ErrorBoxLastError(std::string(name) + "の読み込みに失敗");
        return 0;
    }
    WaveInfo info = ReadWaveHeader(*file);
    if (info.error != WaveError::kNone) {
        ReportWaveError(info.error, name);
        return 0;
    }
    auto first = file->begin() + std::ptrdiff_t(info.dataStart);
    std::vector<uint8_t> data(first, first + info.dataSize);
    // An unplayable format leaves the buffer null after Release, so it ends in the same message as
    // a failed Create.
    if (IsPlayable(info.format)) {
        buffer = platform::SoundBuffer::Create(PcmFormatOf(info.format), std::move(data));
    }
    if (!buffer) {
        ErrorBox(-1, "CreateSoundBufferに失敗");
        return 0;
    }
    format = info.format;
    // The file's own block alignment is replaced by the one the PCM format yields.
    format.blockAlign = uint16_t(PcmFormatOf(format).BlockAlign());
    dataSize = info.dataSize;
    this->name = std::string(name);
    return 1;
}

int StaticSound::Duplicate(const StaticSound& other) {
    Release();
    if (!other.buffer) {
        ErrorBox(-1, "コンパチブルなサウンドの生成に失敗");
        return 0;
    }
    format = other.format;
    dataSize = other.dataSize;
    name = other.name;
    buffer = other.buffer->Duplicate();
    return 1;
}

void StaticSound::Release() {
    buffer.reset();
    dataSize = 0;
    name.clear();
}

int StaticSound::Play(int loop) {
    if (SoundEnabled == 0 || !buffer) return 1;
    // Going back to 0 makes a sound that is still playing start over.
    buffer->SetPosition(0);
    buffer->Play(loop != 0);
    LogPlayedSound(name, loop != 0);
    return 1;
}

void StaticSound::Stop() {
    if (buffer) buffer->Stop();
}
