#include "world/items/item.h"

#include "engine/sprite/sprite_list.h"
#include "world/effects/effect_proto.h"
#include "world/effects/shared_sounds.h"
#include "world/enemies/enemy.h"
#include "world/objects/hit_attr.h"
#include "world/stage/stage_map.h"

ItemPickup ItemPickupFor(int32_t attribute) {
    switch (attribute) {
        case HIT_N_COIN:
            return {&g_getNCoinEffect, &g_nCoinSound, -7, 0};
        case HIT_S_COIN:
            return {&g_getSCoinEffect, &g_sCoinSound, -10, -10};
        case HIT_RIBBON:
            return {&g_ribbonEffect, &g_ribbonSound, -23, -14};
        case HIT_ONE_UP:
            return {&g_oneUpEffect, &g_lifeUpSound, 0, 0};
        case HIT_COVER:
            // The cover places its flash itself.
            return {&g_getSCoinEffect, &g_ribbonSound, 0, 0};
        default:
            return {};
    }
}

void Item::Release() {
    Sprite::Release();
    animation.Free();
    pickupSound.Release();
}

void Item::SetCommand(int32_t value) {
    Sprite::SetCommand(value);
    if (command != -2) return;
    const ItemPickup pickup = ItemPickupFor(attribute);
    ShowPickup(posX + pickup.offsetX, posY + pickup.offsetY);
    // Only the cell that holds this item: a carried item has none.
    if (g_stageMap.GetCell(gridX, gridY) == this) g_stageMap.PutCell(gridX, gridY, nullptr);
    dead = 1;
    if (carrier) DetachFromCarrier();
}

void Item::ShowPickup(double x, double y) {
    const ItemPickup pickup = ItemPickupFor(attribute);
    if (pickup.effect) {
        StartEffect(pickupEffect, *pickup.effect, x, y);
        // Listed once even when a flash of an earlier pickup still plays.
        g_stageMap.RemoveActive(&pickupEffect);
        g_stageMap.AddActive(&pickupEffect);
    }
    if (pickup.sound) pickupSound.Play(0);
}

void Item::TakePickup() {
    const ItemPickup pickup = ItemPickupFor(attribute);
    if (pickup.effect) CopyEffect(pickupEffect, *pickup.effect);
    // A shared sound that did not load was reported by its loader already.
    if (pickup.sound && pickup.sound->loaded())
        pickupSound.Duplicate(*pickup.sound);
    else
        pickupSound.Release();
}

int Item::LoadTemplate(std::string_view imageName, std::string_view aniName, int32_t z,
                       uint32_t spriteFlags, int32_t attr) {
    if (!Load(imageName, z, spriteFlags)) return 0;
    attribute = attr;
    TakePickup();
    if (aniName.empty()) return 1;
    // A pickup without its animation has no rectangles to be collected by.
    if (!animation.Load(aniName)) return 0;
    ani = nullptr;
    return SetAni(&animation);
}

int Item::InitFrom(const Item& tmpl) {
    Sprite::Copy(tmpl);
    attribute = tmpl.attribute;
    carrier = tmpl.carrier;
    animation.CopyFrom(tmpl.animation);
    // The copy is current where the template's own animation was.
    if (tmpl.ani == &tmpl.animation) {
        ani = nullptr;
        SetAni(&animation);
    }
    TakePickup();
    return 1;
}

void Item::SetCarrier(Enemy* enemy) {
    gridFlag = 1;
    carrier = enemy;
}

void Item::DetachFromCarrier() {
    if (carrier) carrier->Action10();
    carrier = nullptr;
}

void InstallItemCarrier() {
    g_enemyCarrierHook = &SetItemCarrier;
}

void SetItemCarrier(Sprite& object, Enemy* carrier) {
    if (auto* item = dynamic_cast<Item*>(&object)) item->SetCarrier(carrier);
}
