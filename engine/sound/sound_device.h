// The sound output of the game, set up once at start with 1 channel,
// 22050 Hz, 16 bits.  "SOUND" = 0 in section "ZEKRIN" of "zekrin.ini"
// silences the sound effects (StaticSound); streamed music still plays.
#pragma once

#include <cstdint>

extern uint8_t SoundEnabled;

// 1, or 0 with a message box when the output cannot be opened.
int InitDirectSound(int channels, int samplesPerSecond, int bitsPerSample);
// Closes the output (the music synthesiser goes with it).
void ReleaseDirectSound();
