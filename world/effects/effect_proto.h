// Effect prototypes: short animations (sparkles, smoke, pickup flashes, the
// rising "1up", the hit flash, the star) loaded once per scene.  Users clone
// a prototype into a sprite of their own, which shares its image and
// animation.
#pragma once

#include <string_view>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"

struct EffectProto {
    Sprite sprite;
    AniInit ani;
    AniInit ani2;  // the second of a pair (MildaSmokeLR: facing left)
};

extern EffectProto g_kiraEffect;
extern EffectProto g_getNCoinEffect;
extern EffectProto g_getSCoinEffect;
extern EffectProto g_starEffect;
extern EffectProto g_brakeSmokeEffect;
extern EffectProto g_mildaSmokeLREffect;
extern EffectProto g_mildaSmokeUDEffect;
extern EffectProto g_oneUpEffect;
extern EffectProto g_ribbonEffect;
extern EffectProto g_hitEffect;

// Load -> 1 or 0 (after the loader's message); release; restore -> 1 or 0.
int LoadKiraEffect();
void ReleaseKiraEffect();
int RestoreKiraEffect();
int LoadGetNCoinEffect();
void ReleaseGetNCoinEffect();
int RestoreGetNCoinEffect();
int LoadGetSCoinEffect();
void ReleaseGetSCoinEffect();
int RestoreGetSCoinEffect();
int LoadStarEffect();
void ReleaseStarEffect();
int RestoreStarEffect();
int LoadBrakeSmokeEffect();
void ReleaseBrakeSmokeEffect();
int RestoreBrakeSmokeEffect();
int LoadMildaSmokeLREffect();
void ReleaseMildaSmokeLREffect();
int RestoreMildaSmokeLREffect();
int LoadMildaSmokeUDEffect();
void ReleaseMildaSmokeUDEffect();
int RestoreMildaSmokeUDEffect();
int LoadOneUpEffect();
void ReleaseOneUpEffect();
int RestoreOneUpEffect();
int LoadRibbonEffect();
void ReleaseRibbonEffect();
int RestoreRibbonEffect();
int LoadHitEffect();
void ReleaseHitEffect();
int RestoreHitEffect();

// All ten, in the game scene's order (Kira, GetSCoin, GetNCoin, Star,
// BrakeSmoke, MildaSmokeLR, MildaSmokeUD, OneUp, Ribbon, Hit); loading and
// restoring stop at the first failure.
int LoadEffects();
void ReleaseEffects();
int RestoreEffects();

// Makes `copy` a fresh clone of the prototype; whether it is in the display
// list stays as it was.
void CopyEffect(Sprite& copy, const EffectProto& proto);

// Shows an effect: `copy` becomes a fresh clone of the prototype at (x, y)
// with its animation restarted, added to the display list unless it is
// still listed.
void StartEffect(Sprite& copy, const EffectProto& proto, double x, double y);
