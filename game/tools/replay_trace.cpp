/*
 * Turns the state of the game after a frame into one row of tab-separated text. TraceLine gathers
 * the values from the game scene, its player, the global counters and the stage map, and small
 * helpers turn states into names through constant tables and doubles into exact text. The header
 * is a separate string, so a column added, moved or dropped in one must be changed in the other
 * too.
 */
#include "game/tools/replay_trace.h"

#include <cstdio>

#include "game/scenes/game_scene.h"
#include "game/scenes/logo_scene.h"
#include "game/scenes/scene_set.h"
#include "world/play_globals.h"
#include "world/stage/stage_map.h"

namespace {

struct Named {
    int32_t value;
    const char* name;
};

constexpr Named kPlayStates[] = {{PLAY_TITLE_SLIDE, "PLAY_TITLE_SLIDE"},
                                 {PLAY_TITLE_CUT, "PLAY_TITLE_CUT"},
                                 {PLAY_RUN, "PLAY_RUN"},
                                 {PLAY_MISS, "PLAY_MISS"},
                                 {PLAY_CLEAR, "PLAY_CLEAR"}};

// Pairs a constant with its own spelling, so the name in the trace follows the code when a
// constant is renamed.
#define N(x) \
    { x, #x }
constexpr Named kPlayerStates[] = {
    N(PLAYER_NONE),           N(PLAYER_STAND),
    N(PLAYER_WALK),           N(PLAYER_RUN),
    N(PLAYER_BRAKE),          N(PLAYER_SIT),
    N(PLAYER_JUMP),           N(PLAYER_SIT_AIR),
    N(PLAYER_DAMAGE),         N(PLAYER_DAMAGE_AIR),
    N(PLAYER_PUTATTACK_U),    N(PLAYER_PUTATTACK_D),
    N(PLAYER_PUTATTACK),      N(PLAYER_SKYPUTATTACK),
    N(PLAYER_SKYPUTATTACK_D), N(PLAYER_SKYPUTATTACK_U),
    N(PLAYER_DEAD),           N(PLAYER_PIYO),
    N(PLAYER_DYING),          N(PLAYER_LOOKUP),
    N(PLAYER_REPUT),          N(PLAYER_HANG),
    N(PLAYER_HANGUP),         N(PLAYER_HANGUP_CLIMB),
    N(PLAYER_HANG_STILL),     N(PLAYER_HANG_MOVE),
    N(PLAYER_COMPLETE),       N(PLAYER_PISU),
    N(PLAYER_SCROLL_PUSHED),  N(PLAYER_HSTAND),
    N(PLAYER_HWALK),          N(PLAYER_HJUMP),
    N(PLAYER_HSKYCATCH),      N(PLAYER_HCATCH),
    N(PLAYER_HFLY),           N(PLAYER_HSKYTHROW_U),
    N(PLAYER_HSKYTHROW_D),    N(PLAYER_HSKYTHROW_LR),
    N(PLAYER_HDAMAGE),        N(PLAYER_HDAMAGE_AIR),
    N(PLAYER_HTHROW_LR),      N(PLAYER_HTHROW_U),
    N(PLAYER_HPUT),           N(PLAYER_HBRAKE),
    N(PLAYER_HSIT),           N(PLAYER_HSIT_AIR),
    N(PLAYER_HRUN),           N(PLAYER_HLOOKUP),
    N(PLAYER_HFLOAT),         N(PLAYER_HPISU),
    N(PLAYER_HSCROLL_PUSHED), N(PLAYER_ENTER),
    N(PLAYER_GOAL),
};
constexpr Named kMildaModes[] = {
    N(MILDA_NOTLIVE),        N(MILDA_HELD),           N(MILDA_APPEAR),
    N(MILDA_APPEAR_BACK),    N(MILDA_ATTACK),         N(MILDA_PUT),
    N(MILDA_SUMMON),         N(MILDA_RECALL),         N(MILDA_COMEON),
    N(MILDA_STOP),           N(MILDA_ATTACK_CANCEL),  N(MILDA_SIDEPUT),
    N(MILDA_UPPUT),          N(MILDA_ATTACK_CANCEL2), N(MILDA_SHAKE),
    N(MILDA_SHAKE_UP),       N(MILDA_SIDEPUT2),       N(MILDA_UPPUT2),
    N(MILDA_SIDEPUT_CANCEL), N(MILDA_UPPUT_CANCEL),
};
#undef N

// K comes from the array itself, so a table can grow without a count to keep. The search is linear
// and the first match wins: of two entries with the same value, the later one would never be
// printed.
template <size_t K>
std::string NameOf(const Named (&table)[K], int32_t value) {
    for (const Named& n : table)
        if (n.value == value) return n.name;
    // A value without an entry still gives a readable column: 250, if no constant has it, comes
    // out as "?250".
    return "?" + std::to_string(value);
}

// 17 significant digits are enough to read back the very same double, so even the smallest drift
// between two runs shows up in their traces; 0.1 prints as 0.10000000000000001. The longest result
// has 24 characters, which fits the buffer.
std::string Double(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

}  // namespace

std::string PlayStateName(int32_t playState) {
    return NameOf(kPlayStates, playState);
}
std::string PlayerStateName(uint8_t state) {
    return NameOf(kPlayerStates, state);
}
std::string MildaModeName(uint8_t mode) {
    return NameOf(kMildaModes, mode);
}

// Finds the scene by comparing pointers with the scene set. The names are literals, so the
// returned view stays valid after the call.
std::string_view CurrentSceneName() {
    if (!g_currentScene) return "none";
    const SceneSet& s = Scenes();
    const struct {
        Scene* scene;
        std::string_view name;
    } named[] = {{s.logo, "LogoScene"},           {s.title, "TitleScene"},
                 {s.game, "GameScene"},           {s.gameOver, "GameOverScene"},
                 {s.ending, "EndingScene"},       {s.demo, "DemoScene"},
                 {s.replay, "ReplayScene"},       {s.timeAttack, "TimeAttackScene"},
                 {s.technique, "TechniqueScene"}, {s.techniqueExplain, "TechniqueExplainScene"}};
    for (const auto& n : named)
        if (n.scene && g_currentScene == n.scene) return n.name;
    // A current scene outside the set, such as one a caller made itself, gets this general name.
    return "Scene";
}

std::string TraceHeader() {
    return "frame\tscene\tplay\tstate\tx\ty\tvx\tvy\thearts\tlives\tcoins\tribbons\tmiss\tgoal\t"
           "checkpoint\tmilda\tmx\tmy\tscrollx\tscrolly";
}

std::string TraceLine(uint32_t frame) {
    // The player and play columns come from the game scene even while another scene is current, so
    // read them together with the scene column.
    const GameScene& scene = TheGameScene();
    const Player& p = scene.player;
    std::string line = std::to_string(frame);
    // The tab goes before each column, as the frame number has already begun the line; the row
    // therefore ends without a tab.
    auto add = [&](const std::string& column) {
        line += '\t';
        line += column;
    };
    add(std::string(CurrentSceneName()));
    add(PlayStateName(scene.playState));
    add(PlayerStateName(p.state));
    add(Double(p.posX));
    add(Double(p.posY));
    add(Double(p.speedX));
    add(Double(p.speedY));
    add(std::to_string(p.Hearts()));
    add(std::to_string(g_lives));
    add(std::to_string(g_coins));
    add(std::to_string(g_ribbons));
    add(std::to_string(scene.tookMiss));
    add(std::to_string(scene.tookGoal));
    add(std::to_string(scene.tookCheckpoint));
    add(MildaModeName(p.milda.mode));
    add(Double(p.milda.posX));
    add(Double(p.milda.posY));
    // The player's x is relative to the scroll: x 100 with scrollx 300 is 400 in the stage, before
    // half her frame width is added for her middle.
    add(std::to_string(g_stageMap.scrollX));
    add(std::to_string(g_stageMap.scrollY));
    return line;
}
