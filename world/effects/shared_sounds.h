// Sounds that many objects use, loaded once per game scene; the objects play
// duplicates of them (StaticSound::Duplicate).
#pragma once

#include "engine/sound/static_sound.h"

extern StaticSound g_hitPokaSound;        // every enemy's defeat
extern StaticSound g_sCoinSound;          // the large coin
extern StaticSound g_nCoinSound;          // the coin
extern StaticSound g_ribbonSound;         // the ribbon
extern StaticSound g_lifeUpSound;         // the extra life, 100 coins
extern StaticSound g_blockBreakSound;     // the soil block
extern StaticSound g_ghostLiveSound;      // loaded and released only
extern StaticSound g_hitBlockSound;       // the milda hitting a block
extern StaticSound g_hardSoilBreakSound;  // the hard soil block
extern StaticSound g_shotBeeSound;        // the flower bee
extern StaticSound g_switchOnSound;       // the colour switches
extern StaticSound g_sideOnlyOpenSound;   // the one-way gates

// Each -> 1, or 0 after the loader's message.
int LoadHitPokaSound();
int LoadSCoinSound();
int LoadNCoinSound();
int LoadRibbonSound();
int LoadLifeUpSound();
int LoadBlockBreakSound();
int LoadGhostLiveSound();
int LoadHitBlockSound();
int LoadHardSoilBreakSound();
int LoadShotBeeSound();
int LoadSwitchOnSound();
int LoadSideOnlyOpenSound();

// All twelve in the order above, stopping at the first failure.
int LoadSharedSounds();
void ReleaseSharedSounds();
