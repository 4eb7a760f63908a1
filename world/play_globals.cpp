/*
 * Defines the storage for the globals that world and scenes share; flags and counters start at
 * zero, so play begins unpaused with live input.
 */
#include "world/play_globals.h"

formats::ConfigRecord g_config{};
uint8_t g_keyViewOn = 0;
Player* g_player = nullptr;

uint8_t g_pause = 0;
uint8_t g_miss = 0;
uint8_t g_goal = 0;
uint8_t g_checkpoint = 0;
Sprite* g_checkpointObject = nullptr;
uint32_t g_checkpointFrame = 0;
uint8_t g_mildaOut = 0;
int32_t g_coins = 0;
int32_t g_ribbons = 0;
int32_t g_lives = 0;
uint32_t g_frameCount = 0;
std::array<uint8_t, 3> g_switchState{};

uint8_t g_playbackMode = 0;
uint8_t g_recording = 0;

std::vector<uint8_t> g_recordBuffer;
uint32_t g_recordFrames = 0;
// At 4 bytes a frame, 36000 frames take 144000 bytes; g_recordBuffer starts empty and must be
// sized before frames fit.
uint32_t g_playSaveFrame = 36000;

std::vector<uint8_t> g_playbackBuffer;
std::vector<uint8_t> g_playbackBuffer2;
uint32_t g_playbackFrames = 0;
uint32_t g_playbackPos = 0;
