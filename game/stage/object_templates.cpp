/*
 * Fills one template sprite per object type from the rows of the type table and hands out pointers
 * to them for cloning. Load sets up the cover, then the plain rows, then through LoadClasses the
 * members that have a class of their own. Most animations pass through Shared, which keeps each
 * under its name, so sprites that name the same one borrow the same AniInit. Restore reloads
 * images in place and leaves the animations alone. Release lets go of the sprites first and the
 * animations last, after which pointers handed out earlier must not be used.
 */
#include "game/stage/object_templates.h"

#include "world/objects/hit_attr.h"

namespace {

// Not for enemies alone: the reflector, the panel and the gate are loaded with these flags too.
constexpr uint32_t kEnemyFlags = SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT;

// Indexes the table without a range check, and a negative type would turn into a huge index. Plain
// and CopyAnimation therefore ask CreatesObject first; the other callers pass constants.
const ObjectTypeRow& Row(int32_t type) {
    return object_type::Table()[size_t(type)];
}

// The colour key a template's table row names (after its image is loaded).
void ApplyKey(Sprite& s, const ColorKeyRule& key) {
    // For Corner, key.x holds the number of the corner and key.y is not read; for Pixel the two
    // are a position in the image. Any other kind leaves the sprite's key as it is.
    switch (key.kind) {
        case ColorKeyRule::Corner:
            s.ChangeColorkey(key.x);
            break;
        case ColorKeyRule::Pixel:
            s.SetColorkeyAt(key.x, key.y);
            break;
        default:
            break;
    }
}

// Changes a field only when the row asks for it, so a row with neither mark keeps the values the
// sprite already had.
void ApplyActor(Sprite& s, const ObjectTemplate& t) {
    if (t.actor) s.gridFlag = 1;
    if (t.stays) s.killOffscreen = 0;
}

}  // namespace

// An empty name means "no animation" and is not a failure: the result is null and `failed` stays
// untouched. A failed load is not remembered, so the next request for that name tries the file
// again. The map holds the AniInit through a pointer, so the address given out stays good while
// more names are added.
AniInit* ObjectTemplates::Shared(std::string_view name, bool* failed) {
    if (name.empty()) return nullptr;
    if (auto it = animations_.find(name); it != animations_.end()) return it->second.get();
    auto ani = std::make_unique<AniInit>();
    if (!ani->Load(name)) {
        if (failed) *failed = true;
        return nullptr;
    }
    return animations_.emplace(std::string(name), std::move(ani)).first->second.get();
}

int ObjectTemplates::LoadPlain(const ObjectTypeRow& row) {
    const ObjectTemplate& t = row.first;
    Sprite& s = plain_[size_t(row.code)];
    bool failed = false;
    // A copy takes over the source's slot as it is at this moment, so the source's row must come
    // before the copy's row in the table.
    if (row.templateFrom == TemplateFrom::CopyOf) {
        s.Copy(plain_[size_t(row.templateCode)]);
    } else {
        if (!s.Load(t.image, t.z_order, t.flags)) failed = true;
        ApplyKey(s, t.key);
        ApplyActor(s, t);
    }
    // Comes after Copy or Load so that a row with an animation name of its own gets that animation
    // in either case. For a copied row this is the only step that can report a failure.
    if (AniInit* ani = Shared(t.animation, &failed)) s.SetAni(ani);
    return failed ? 0 : 1;
}

// The row's first animation is the walk to the right, the second the walk to the left, and the
// template starts out with the right one. Both are held by the enemy's own pointers, not by
// animations_. A missing one makes the result 0 but does not stop the rest.
int ObjectTemplates::LoadWalker(Enemy& enemy, const ObjectTemplate& t) {
    int ok = enemy.LoadTemplate(t.image, t.z_order, t.flags);
    if (!Enemy::LoadShared(enemy.walkRight, t.animation)) ok = 0;
    if (!Enemy::LoadShared(enemy.walkLeft, t.animation2)) ok = 0;
    if (enemy.walkRight) enemy.SetAni(enemy.walkRight.get());
    return ok;
}

// Returns 0 only for a failed pickup. The results of the other loads are dropped on purpose of the
// rule that a stage can go on without those images.
int ObjectTemplates::LoadClasses() {
    // The pickups and the cover: a stage cannot be played without them.
    int fatal = 1;
    // The two arrays run in parallel: entry i of one belongs to entry i of the other, so a change
    // of order must be made in both. Restore has the same pair.
    Item* const pickups[] = {&nCoin, &sCoin, &ribbon, &oneUp};
    const int32_t pickupTypes[] = {OBJ_N_COIN, OBJ_S_COIN, OBJ_RIBBON, OBJ_ONE_UP};
    for (int i = 0; i < 4; ++i) {
        const ObjectTemplate& t = Row(pickupTypes[i]).first;
        if (!pickups[i]->LoadTemplate(t.image, t.animation, t.z_order, t.flags, t.classArg))
            fatal = 0;
    }

    soil.LoadTemplate(150, SP_COLORKEY | SP_MOVE | SP_HITRECT);
    hardSoil.LoadTemplate(150, SP_MOVE | SP_HITRECT);
    ice.LoadTemplate(150, SP_COLORKEY | SP_MOVE | SP_HITRECT);

    const ObjectTemplate& log = Row(OBJ_MOVING_LOG).first;
    movingLog.Load(log.image, log.z_order, log.flags);
    ApplyActor(movingLog, log);
    if (AniInit* ani = Shared(log.animation, nullptr)) movingLog.SetAni(ani);

    const ObjectTypeRow& wheelRow = Row(OBJ_ROTATING_WHEEL);
    wheel[0].LoadTemplate(wheelRow.first.z_order, wheelRow.first.flags, 0, kWheelRadiusX,
                          kWheelRadiusY);
    if (AniInit* ani = Shared(wheelRow.first.animation, nullptr)) wheel[0].SetAni(ani);
    wheel[1].LoadTemplate(wheelRow.second.z_order, wheelRow.second.flags, 1, kWheelRadiusX,
                          kWheelRadiusY);
    wheel[1].refX = wheelRow.secondPlace.offsetX;
    // The link runs from the first half to the second only. It is the address of a template, not
    // of an object in the stage.
    wheel[0].partner = &wheel[1];

    const ObjectTypeRow& toriiRow = Row(OBJ_SMALL_TORII);
    torii[0].LoadTemplate(toriiRow.first.image, toriiRow.first.z_order, toriiRow.first.flags);
    if (AniInit* ani = Shared(toriiRow.first.animation, nullptr)) torii[0].SetAni(ani);
    torii[1].LoadTemplate(toriiRow.second.image, toriiRow.second.z_order, toriiRow.second.flags);
    torii[0].partner = &torii[1];

    const ObjectTypeRow& bigRow = Row(OBJ_BIG_TORII);
    // Both parts are ordinary sprites, so unlike the small torii they get their actor marks here
    // and have no partner link.
    const ObjectTemplate* bigParts[] = {&bigRow.first, &bigRow.second};
    for (int i = 0; i < 2; ++i) {
        const ObjectTemplate& t = *bigParts[i];
        bigTorii[i].Load(t.image, t.z_order, t.flags);
        ApplyActor(bigTorii[i], t);
        if (AniInit* ani = Shared(t.animation, nullptr)) bigTorii[i].SetAni(ani);
    }

    LoadWalker(zombie, Row(OBJ_ZOMBIE).first);
    LoadWalker(redZombie, Row(OBJ_RED_ZOMBIE).first);
    LoadWalker(skeleton, Row(OBJ_SKELETON).first);
    // Steps through the odd kinds 1, 3, 5 and 7 and fills two slots each time. With kind 3,
    // ghosts[2] is loaded from files, then ghosts[3] is set up from it and becomes kind 4.
    for (int kind = 1; kind <= 8; kind += 2) {
        ghosts[size_t(kind - 1)].LoadTemplate(kind, 145, kEnemyFlags);
        // The homing kind shares the path kind's images.
        ghosts[size_t(kind)].InitFrom(ghosts[size_t(kind - 1)]);
        // Must follow InitFrom, so that the number set here is the one that stays.
        ghosts[size_t(kind)].kind = kind + 1;
    }
    flowerBee.LoadTemplate(kFlowerBeeTemplateSpeed, kFlowerBeeTemplateInterval, 120, kEnemyFlags);
    pumpkin.LoadTemplate(150, kEnemyFlags);
    crow.LoadTemplate();
    fish.LoadTemplate(kFishTemplateInterval, kFishTemplateTopY);

    reflector.LoadTemplate(180, kEnemyFlags);
    panel.LoadTemplate(180, kEnemyFlags);
    colorSwitch.LoadTemplate(150, SP_COLORKEY | SP_MOVE | SP_HITRECT);
    gate.LoadTemplate(150, kEnemyFlags);
    return fatal;
}

int ObjectTemplates::Load() {
    int result = 1;
    cover.LoadTemplate("image\\system\\fai\\inv_life_up.fai", 125, SP_MOVE | SP_HITRECT, HIT_COVER,
                       nullptr);
    for (const ObjectTypeRow& row : object_type::Table()) {
        // Shared rows have no template of their own, since Plain sends them to another row's slot.
        // Two-part rows are loaded by LoadClasses into their own members.
        if (row.creates != ObjectClass::PlainCopy || row.templateFrom == TemplateFrom::SharedWith ||
            row.twoPart)
            continue;
        // LoadPlain stands first because it must run for every row that gets here; with the
        // operands swapped, only the invisible block would be loaded.
        if (!LoadPlain(row) && row.code == OBJ_INVISIBLE_BLOCK) result = 0;
    }
    if (!LoadClasses()) result = 0;
    return result;
}

// Follows a shared row one step only, so its templateCode must name a row that has a filled slot.
// The caller gets the template itself, and a change made to it shows in every later clone.
Sprite* ObjectTemplates::Plain(int32_t type) {
    if (!object_type::CreatesObject(type)) return nullptr;
    const ObjectTypeRow& row = Row(type);
    if (row.creates != ObjectClass::PlainCopy || row.twoPart) return nullptr;
    const int32_t from = row.templateFrom == TemplateFrom::SharedWith ? row.templateCode : type;
    return &plain_[size_t(from)];
}

const Sprite* ObjectTemplates::Plain(int32_t type) const {
    return const_cast<ObjectTemplates*>(this)->Plain(type);
}

AniInit* ObjectTemplates::CopyAnimation(int32_t type) {
    if (!object_type::CreatesObject(type)) return nullptr;
    const ObjectTypeRow& row = Row(type);
    if (!row.animationOnCopy) return nullptr;
    // Loads the animation now if no template has asked for it yet; a failed load gives null, the
    // same as a type without one. The pointer still belongs to animations_.
    return Shared(row.first.animation, nullptr);
}

Item* ObjectTemplates::CarriedItem(int32_t item) {
    switch (item) {
        case 1:
            return &nCoin;
        case 2:
            return &sCoin;
        case 3:
            return &ribbon;
        case 4:
            return &oneUp;
        default:
            return nullptr;
    }
}

int ObjectTemplates::Restore() {
    for (const ObjectTypeRow& row : object_type::Table()) {
        // Rows that copy or share draw from a surface restored through its owner, and a row
        // without an image has no file to reload.
        if (row.creates != ObjectClass::PlainCopy || row.templateFrom != TemplateFrom::Own ||
            row.twoPart || row.first.image.empty())
            continue;
        if (!plain_[size_t(row.code)].Restore(row.first.image)) return 0;
    }
    const int32_t pickupTypes[] = {OBJ_N_COIN, OBJ_S_COIN, OBJ_RIBBON, OBJ_ONE_UP};
    Item* const pickups[] = {&nCoin, &sCoin, &ribbon, &oneUp};
    for (int i = 0; i < 4; ++i)
        if (!pickups[i]->Restore(Row(pickupTypes[i]).first.image)) return 0;
    if (!soil.Restore("") || !hardSoil.Restore("") || !ice.Restore("")) return 0;
    if (!movingLog.Restore(Row(OBJ_MOVING_LOG).first.image)) return 0;
    const ObjectTypeRow& toriiRow = Row(OBJ_SMALL_TORII);
    if (!torii[0].Restore(toriiRow.first.image) || !torii[1].Restore(toriiRow.second.image))
        return 0;
    const ObjectTypeRow& bigRow = Row(OBJ_BIG_TORII);
    if (!bigTorii[0].Restore(bigRow.first.image) || !bigTorii[1].Restore(bigRow.second.image))
        return 0;
    if (!zombie.Restore(Row(OBJ_ZOMBIE).first.image) ||
        !redZombie.Restore(Row(OBJ_RED_ZOMBIE).first.image) ||
        !skeleton.Restore(Row(OBJ_SKELETON).first.image))
        return 0;
    // Only the odd kinds are reloaded, in slots 0, 2, 4 and 6; the slots between them use the same
    // images.
    for (int kind = 1; kind <= 8; kind += 2)
        if (!ghosts[size_t(kind - 1)].Restore("")) return 0;
    if (!flowerBee.Restore("") || !pumpkin.Restore("image/pumpkin/pumpkin.img") ||
        !crow.Restore("image/karasu/karasu.img") || !fish.Restore("image/fish/fish.img"))
        return 0;
    if (!reflector.Restore("image/st1_bg/milda_reflect01.img") || !panel.Restore("") ||
        !colorSwitch.Restore("") || !gate.Restore(""))
        return 0;
    return 1;
}

void ObjectTemplates::Release() {
    cover.Release();
    // A copy's release leaves the surface it shares alone.
    for (Sprite& s : plain_) {
        s.Release();
        // These sprites hold plain pointers into animations_, which is emptied below, so they are
        // cleared before they can dangle.
        s.ani = nullptr;
    }
    for (Item* item : {&nCoin, &sCoin, &ribbon, &oneUp}) item->Release();
    soil.Release();
    hardSoil.Release();
    ice.Release();
    movingLog.Release();
    for (RotatingWheel& half : wheel) half.Release();
    for (ToriiGate& half : torii) half.Release();
    for (Sprite& half : bigTorii) half.Release();
    zombie.Release();
    redZombie.Release();
    skeleton.Release();
    for (Ghost& g : ghosts) g.Release();
    flowerBee.Release();
    pumpkin.Release();
    crow.Release();
    fish.Release();
    reflector.Release();
    panel.Release();
    colorSwitch.Release();
    gate.Release();
    // Free runs on each animation before clear destroys the objects and forgets the names, so a
    // later Load reads the files afresh.
    for (auto& [name, ani] : animations_) ani->Free();
    animations_.clear();
}
