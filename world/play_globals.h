// The play globals that the world raises and counts and the scenes read and
// reset, with the settings record both sides consult.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "formats/config_record.h"

class Sprite;
class Player;

// "config.bin" as loaded at start (the game writes its progress back into it).
extern formats::ConfigRecord g_config;

// The key display is on (the "KEYVIEW" setting, toggled by the Space key).
extern uint8_t g_keyViewOn;

// The player that ran its Init last; the world, the status display and the
// stage objects consult it.  None outside a scene that has one.
extern Player* g_player;

extern uint8_t g_pause;       // toggled by the pause button; nothing moves while set
extern uint8_t g_miss;        // the player is lost: fell out, scrolled out or died
extern uint8_t g_goal;        // the player touched the goal
extern uint8_t g_checkpoint;  // a checkpoint was touched
extern Sprite* g_checkpointObject;
extern uint32_t g_checkpointFrame;  // the play time when it was touched
extern uint8_t g_mildaOut;          // the milda is in play
extern int32_t g_coins;
extern int32_t g_ribbons;
extern int32_t g_lives;
extern uint32_t g_frameCount;  // the play clock, in frames

// Red, green, blue: 0 off, 4 on, 3 .. 1 during the last three seconds.
extern std::array<uint8_t, 3> g_switchState;

// 0 live input, 1 a plain play record, 2 a "2LPR" record.
extern uint8_t g_playbackMode;
// This attempt's input is being recorded.
extern uint8_t g_recording;

// The recording: 4 bytes a frame (held, pressed, released, 0).  Frames are
// stored while fewer than g_playSaveFrame are and the buffer has room.
extern std::vector<uint8_t> g_recordBuffer;
extern uint32_t g_recordFrames;   // frames stored
extern uint32_t g_playSaveFrame;  // "PLAYSAVE_FRAME": the capacity in frames

// The record being played back: one buffer a form, only the one of
// g_playbackMode held.  A plain frame is 4 bytes (the input bytes, 0), a
// "2LPR" frame 16 (the input bytes, one byte, i32 x, i32 y, four bytes).
extern std::vector<uint8_t> g_playbackBuffer;
extern std::vector<uint8_t> g_playbackBuffer2;
extern uint32_t g_playbackFrames;  // frames in the record
extern uint32_t g_playbackPos;     // the next frame
inline constexpr uint32_t kRecordFrameBytes = 4;
inline constexpr uint32_t kPlayback2FrameBytes = 16;
