// The pickups: coins, the ribbon and the extra life.  An item stands in the
// stage grid or rides along with an enemy; the player's contact pass counts
// it and gives it the command -2, and the item then shows its pickup flash,
// plays its sound and disappears.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/sound/static_sound.h"
#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"

class Enemy;
struct EffectProto;

// What collecting an item of one attribute shows and plays.
struct ItemPickup {
    const EffectProto* effect = nullptr;  // none: no flash
    const StaticSound* sound = nullptr;   // none: silent
    int32_t offsetX = 0, offsetY = 0;     // of the flash from the item
};

// By the pickup attribute (HIT_N_COIN, HIT_S_COIN, HIT_RIBBON, HIT_ONE_UP,
// HIT_COVER); nothing for any other.
ItemPickup ItemPickupFor(int32_t attribute);

class Item : public Sprite {
public:
    // Fields after the sprite's, in this order.
    Sprite pickupEffect;
    StaticSound pickupSound;
    AniInit animation;  // the item's own; a clone's is a deep copy
    int32_t attribute = 0;
    Enemy* carrier = nullptr;

    Item() = default;

    void Release() override;
    void SetCommand(int32_t command) override;

    // Loads the image (an empty name: no surface), takes the flash and the
    // sound of `attr` and, when a name is given, the animation, made current.
    // 0 when the image or the animation fails.
    int LoadTemplate(std::string_view imageName, std::string_view aniName, int32_t z,
                     uint32_t spriteFlags, int32_t attr);
    // A stage item from the template, on a copy of its animation.
    int InitFrom(const Item& tmpl);
    // Becomes an actor carried by `enemy`.
    void SetCarrier(Enemy* enemy);
    // Makes the carrier forget this item.
    void DetachFromCarrier();

protected:
    // pickupEffect and pickupSound by `attribute`.
    void TakePickup();
    // Shows the flash at (x, y) in the display and active lists, and plays
    // the sound.
    void ShowPickup(double x, double y);
};

// Enemy::Carry's call for its carried object: sets an item's carrier and
// leaves any other object alone.
void SetItemCarrier(Sprite& object, Enemy* carrier);
// Lets enemies carry items: puts SetItemCarrier into g_enemyCarrierHook.
// Start-up calls it.
void InstallItemCarrier();
