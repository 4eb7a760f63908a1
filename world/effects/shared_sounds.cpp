/*
 * Owns twelve sounds, with a loader for each and one call to load or release them all. A loader
 * hands back what StaticSound::Load returns, and LoadSharedSounds takes 0 as failure. Objects such
 * as SideOnlyGate duplicate these sounds in their templates, so the sounds are loaded first.
 */
#include "world/effects/shared_sounds.h"

#include <array>
#include <string_view>

StaticSound g_hitPokaSound;
StaticSound g_sCoinSound;
StaticSound g_nCoinSound;
StaticSound g_ribbonSound;
StaticSound g_lifeUpSound;
StaticSound g_blockBreakSound;
StaticSound g_ghostLiveSound;
StaticSound g_hitBlockSound;
StaticSound g_hardSoilBreakSound;
StaticSound g_shotBeeSound;
StaticSound g_switchOnSound;
StaticSound g_sideOnlyOpenSound;

int LoadHitPokaSound() {
    return g_hitPokaSound.Load("sound\\hit_poka01.wav");
}
int LoadSCoinSound() {
    return g_sCoinSound.Load("sound\\s_coin01.wav");
}
int LoadNCoinSound() {
    return g_nCoinSound.Load("sound\\n_coin01.wav");
}
int LoadRibbonSound() {
    return g_ribbonSound.Load("sound\\ribon01.wav");
}
int LoadLifeUpSound() {
    return g_lifeUpSound.Load("sound\\life_up01.wav");
}
int LoadBlockBreakSound() {
    return g_blockBreakSound.Load("sound\\block_break01.wav");
}
int LoadGhostLiveSound() {
    return g_ghostLiveSound.Load("sound\\ghost_live01.wav");
}
int LoadHitBlockSound() {
    return g_hitBlockSound.Load("sound\\hit_block01.wav");
}
int LoadHardSoilBreakSound() {
    return g_hardSoilBreakSound.Load("sound/hard_soil_break01.wav");
}
int LoadShotBeeSound() {
    return g_shotBeeSound.Load("sound/shot_bee.wav");
}
int LoadSwitchOnSound() {
    return g_switchOnSound.Load("sound/switch_on.wav");
}
int LoadSideOnlyOpenSound() {
    return g_sideOnlyOpenSound.Load("sound/sideonly_open.wav");
}

namespace {

using LoadFunction = int (*)();
// A new sound needs an entry here and in kSounds, with both sizes raised: a list shorter than its
// size still compiles and leaves null entries for the loops to use.
constexpr std::array<LoadFunction, 12> kLoaders = {
    LoadHitPokaSound,       LoadSCoinSound,      LoadNCoinSound,     LoadRibbonSound,
    LoadLifeUpSound,        LoadBlockBreakSound, LoadGhostLiveSound, LoadHitBlockSound,
    LoadHardSoilBreakSound, LoadShotBeeSound,    LoadSwitchOnSound,  LoadSideOnlyOpenSound};

const std::array<StaticSound*, 12> kSounds = {
    &g_hitPokaSound,       &g_sCoinSound,      &g_nCoinSound,     &g_ribbonSound,
    &g_lifeUpSound,        &g_blockBreakSound, &g_ghostLiveSound, &g_hitBlockSound,
    &g_hardSoilBreakSound, &g_shotBeeSound,    &g_switchOnSound,  &g_sideOnlyOpenSound};

}  // namespace

int LoadSharedSounds() {
    // If the third load fails, the first two stay loaded and the other nine are not tried.
    for (LoadFunction load : kLoaders)
        if (!load()) return 0;
    return 1;
}

void ReleaseSharedSounds() {
    // Runs over all twelve even after a partial load, so Release also meets sounds that were not
    // loaded.
    for (StaticSound* s : kSounds) s->Release();
}
