/*
 * Turns scripted key bytes into frames of play and records what each frame left. Load prepares the
 * global lists, the effects, the sounds and the player; Start sets up an attempt; Frame advances
 * it and Run repeats Frame over a script. The display list, stage map and play counters are
 * globals, so one world is used at a time and Release must unhook its objects from them.
 */
#include "tests/world_replay/replay_world.h"

#include <cstdio>

#include "engine/sound/sound_log.h"
#include "engine/sprite/sprite_list.h"
#include "world/effects/effect_proto.h"
#include "world/effects/shared_sounds.h"
#include "world/play_globals.h"
#include "world/stage/appear_table.h"
#include "world/stage/stage_map.h"

namespace replay {

// Edges are taken against the last byte of the previous call, so a key held across two calls is
// pressed once. From idle, Hold(1, 2) gives held/pressed/released 1/1/0 and 1/0/0; a following
// Idle(1) gives 0/0/1.
Script& Script::Hold(uint8_t bits, int frames) {
    for (int i = 0; i < frames; ++i) {
        frames_.push_back({bits, uint8_t(bits & ~last_), uint8_t(last_ & ~bits)});
        last_ = bits;
    }
    return *this;
}

// A failed step only turns the result to 0; the later steps still run.
int ReplayWorld::Load() {
    g_spriteList.Init();
    g_stageMap.Init();
    g_appearTable.Init(&g_stageMap);
    history_.clear();
    int ok = LoadEffects();
    if (!LoadSharedSounds()) ok = 0;
    player.type = 0;
    if (!player.Init(Player::kZOrder, Player::kFlags)) ok = 0;
    if (!player.Load(0)) ok = 0;
    g_stageMap.SetPlayer(&player);
    return ok;
}

// The lists and the grid hold plain pointers to the stage's objects and the player, so they are
// emptied before those objects are released.
void ReplayWorld::Release() {
    g_spriteList.Init();
    g_stageMap.ClearActive();
    g_stageMap.Clear();
    g_stageMap.player = nullptr;
    g_stageMap.playerSprite = nullptr;
    stage.Release();
    player.Release();
    ReleaseEffects();
    ReleaseSharedSounds();
    g_player = nullptr;
}

void ReplayWorld::Start(int32_t left, int32_t top, bool walkIn) {
    g_spriteList.Clear();
    g_stageMap.ClearActive();
    player.blinking = 0;
    g_spriteList.Add(&player);
    g_spriteList.Add(&player.milda);
    g_spriteList.Add(&player.balloon);
    g_stageMap.AddActive(&player.milda);
    player.milda.SetMode(MILDA_NOTLIVE);
    if (walkIn) {
        player.StartWalkIn();
        g_stageMap.cameraOn = 1;
    } else {
        player.StartFlyIn();
    }
    g_stageMap.Activate(g_spriteList, left, top, left + 320, top + 240);
    // Drops the sounds of the setup, so that the first frame's trace lists only its own.
    TakePlayedSounds();
}

std::string ReplayWorld::Frame(const Keys& keys) {
    // These flags are cleared first so that a trace line reports only what happened in its own
    // frame.
    g_miss = g_goal = g_checkpoint = 0;
    player.KeyInput(keys.held, keys.pressed, keys.released);
    if (!g_pause) {
        ++g_frameCount;
        g_spriteList.MoveAll();
        g_appearTable.Step(g_spriteList);
        g_stageMap.Update(g_spriteList);
    }
    FrameState s;
    // Counts calls, paused ones included, and runs on over a new Start; g_frameCount stands still
    // in a pause.
    s.frame = history_.empty() ? 1 : history_.back().frame + 1;
    s.state = player.state;
    s.x = player.posX;
    s.y = player.posY;
    s.speedX = player.speedX;
    s.speedY = player.speedY;
    s.hearts = player.Hearts();
    s.coins = g_coins;
    s.lives = g_lives;
    s.ribbons = g_ribbons;
    s.miss = g_miss != 0;
    s.goal = g_goal != 0;
    s.checkpoint = g_checkpoint != 0;
    s.scrollX = g_stageMap.scrollX;
    s.scrollY = g_stageMap.scrollY;
    s.mildaMode = player.milda.mode;
    s.mildaX = player.milda.posX;
    s.mildaY = player.milda.posY;
    s.mildaVX = player.milda.vx;
    s.mildaVY = player.milda.vy;
    for (const PlayedSound& played : TakePlayedSounds())
        s.sounds.push_back(played.name + (played.loop ? " (loop)" : ""));
    // The game scene's reactions, after the frame.
    if (g_goal) player.SetState(PLAYER_GOAL);
    last_ = s;
    history_.push_back(s);
    return TraceLine(s);
}

std::string ReplayWorld::Run(const Script& script) {
    std::string out;
    for (const Keys& k : script.frames()) {
        out += Frame(k);
        out += '\n';
    }
    return out;
}

// 17 significant digits tell any two different doubles apart, so even the smallest drift in a
// position or speed changes the line.
std::string ReplayWorld::TraceLine(const FrameState& s) {
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "%d st=%d x=%.17g y=%.17g vx=%.17g vy=%.17g hearts=%d coins=%d lives=%d "
                  "ribbons=%d%s%s%s scroll=%d,%d",
                  s.frame, s.state, s.x, s.y, s.speedX, s.speedY, s.hearts, s.coins, s.lives,
                  s.ribbons, s.miss ? " MISS" : "", s.goal ? " GOAL" : "",
                  s.checkpoint ? " CHECKPOINT" : "", s.scrollX, s.scrollY);
    std::string line = buf;
    std::snprintf(buf, sizeof buf, " milda=%d x=%.17g y=%.17g vx=%.17g vy=%.17g", s.mildaMode,
                  s.mildaX, s.mildaY, s.mildaVX, s.mildaVY);
    line += buf;
    for (const std::string& name : s.sounds) line += " sound=" + name;
    return line;
}

}  // namespace replay
