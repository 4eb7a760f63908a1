/*
 * Opens and closes the platform's audio output and holds the switch for sound effects, which is
 * read from the profile before the output is opened and so is set even when opening fails.
 */
#include "engine/sound/sound_device.h"

#include <string>

#include "engine/base/error.h"
#include "platform/audio/audio_output.h"
#include "platform/base/profile.h"

uint8_t SoundEnabled = 1;

int InitDirectSound(int channels, int samplesPerSecond, int bitsPerSample) {
    SoundEnabled = platform::GetProfileInt("ZEKRIN", "SOUND", 1, "zekrin.ini") != 0 ? 1 : 0;
    platform::PcmFormat primary;
    primary.channels = uint16_t(channels);
    primary.sampleRate = uint32_t(samplesPerSecond);
    primary.bitsPerSample = uint16_t(bitsPerSample);
    if (!platform::OpenAudioOutput(primary)) {
        ErrorBox(-1, "DirectSoundCreateに失敗");
        return 0;
    }
    return 1;
}

void ReleaseDirectSound() {
    platform::CloseAudioOutput();
}
