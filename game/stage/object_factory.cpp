/*
 * Turns stage records into game objects. Create has MakeOfType copy the right template, applies
 * the record's common fields, may wrap the result in a cover, and then enters it in the restore
 * list, gives it an item and queues it if numbered. Everything made goes into objects_, which owns
 * it; the grid, the queue, covers and partners get bare pointers that hold until ReleaseAll.
 * Putting the returned object into the grid is left to the caller, but the second part of an
 * uncovered pair is put there here.
 */
#include "game/stage/object_factory.h"

#include "game/stage/object_templates.h"
#include "world/stage/appear_table.h"
#include "world/stage/stage_map.h"

// Keeps bare pointers, so the list has to be cleared when the objects go. cover is null for an
// object that was not hidden.
void RestoreList::Add(Sprite* object, const CoverBlock* cover) {
    entries_.push_back({object, cover});
}

void RestoreList::PutBack(StageMap& map) {
    for (const Entry& e : entries_) {
        // Under a cover not yet revealed the object is still hidden and has no cell of its own to
        // return to.
        if (e.cover && !e.cover->revealed) continue;
        Sprite* object = e.object;
        // An object still in its cell is left alone, its dead flag included; another is put back
        // in the cell it remembers and made alive.
        if (map.GetCell(object->gridX, object->gridY) == object) continue;
        map.PutCell(object->gridX, object->gridY, object);
        object->dead = 0;
    }
}

// The vector holds pointers, so the object itself stays in place when objects_ grows and the
// returned address remains good until the vector is cleared.
template <class T>
T* ObjectFactory::Make() {
    auto object = std::make_unique<T>();
    T* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

// The path is stored in the animation, so the object first gets a copy of its own; loading into
// the one it has would change it for whatever else uses it. An object without an animation gets no
// path.
void ObjectFactory::GivePath(Sprite& object, std::string_view moveName) {
    if (!object.ani) return;
    auto own = std::make_unique<AniInit>();
    own->CopyFrom(*object.ani);
    uint8_t vanishAtEnd = 0, staysOffscreen = 0;
    // A file that cannot be read leaves the object on a path of no points.
    if (!own->LoadPath(moveName, &vanishAtEnd, &staysOffscreen)) own->pathCount = 0;
    object.ani = nullptr;
    object.SetAni(own.get());
    object.ownsAni = 1;
    // Both flags work one way: a path file that does not set them leaves the values the template
    // gave.
    if (vanishAtEnd) object.pathDieAtEnd = 1;
    if (staysOffscreen) object.killOffscreen = 0;
    animations_.push_back(std::move(own));
}

Sprite* ObjectFactory::Carry(Sprite& carrier, int32_t itemNumber) {
    Item* tmpl = templates_.CarriedItem(itemNumber);
    auto* enemy = dynamic_cast<Enemy*>(&carrier);
    // Only enemies carry (the editor offers items in the enemy dialog only).
    if (!tmpl || !enemy) return nullptr;
    Item* item = Make<Item>();
    item->InitFrom(*tmpl);
    // The animation's rectangle counts as the size when there is one, and is written back as the
    // carrier's frame size.
    const int32_t width = carrier.ani ? carrier.ani->rect.Width() : carrier.frameWidth;
    const int32_t height = carrier.ani ? carrier.ani->rect.Height() : carrier.frameHeight;
    carrier.frameWidth = width;
    carrier.frameHeight = height;
    // Integer division truncates toward zero, as the offsets are taken.
    enemy->Carry(item, (width - item->frameWidth) / 2, (height - item->frameHeight) / 2);
    return item;
}

// The type indexes the table unchecked, so Create tests it first. rec is a reference because some
// cases replace rec.z, which Create later copies into z_order. For a hidden gate pair the second
// part comes back through heldBack, to go under the cover instead of into the grid.
Sprite* ObjectFactory::MakeOfType(formats::ObjectRecord& rec, std::string_view moveName,
                                  Sprite** heldBack) {
    ObjectTemplates& t = templates_;
    const int32_t type = rec.type;
    const ObjectTypeRow& row = object_type::Table()[size_t(type)];
    const bool hidden = rec.hidden != 0;
    auto facing = [&](Enemy& e) { e.facing = rec.facingRight; };

    switch (row.creates) {
        case ObjectClass::PlainCopy: {
            if (type == OBJ_BIG_TORII) {
                Sprite* first = Make<Sprite>();
                first->Copy(t.bigTorii[0]);
                // Without this Create would overwrite the template's depth with the record's. The
                // second part is not touched by Create and keeps the depth it was copied with.
                rec.z = t.bigTorii[0].z_order;
                Sprite* second = Make<Sprite>();
                second->Copy(t.bigTorii[1]);
                second->refX = row.secondPlace.offsetX;
                if (hidden)
                    *heldBack = second;
                else
                    g_stageMap.PutCell(rec.cellX + row.secondPlace.cellDx,
                                       rec.cellY + row.secondPlace.cellDy, second);
                return first;
            }
            Sprite* s = Make<Sprite>();
            s->Copy(*t.Plain(type));
            // A type with an animation copy of its own runs apart from its template; for the
            // others the one from Copy stays.
            if (AniInit* own = t.CopyAnimation(type)) {
                s->ani = nullptr;
                s->SetAni(own);
            }
            if (type == OBJ_MOVING_CLOUD || type == OBJ_MOVING_SPIKE_LOG) GivePath(*s, moveName);
            return s;
        }
        case ObjectClass::SoilBlock: {
            auto* b = Make<SoilBlock>();
            b->InitFrom(t.soil);
            return b;
        }
        case ObjectClass::HardSoilBlock: {
            auto* b = Make<HardSoilBlock>();
            b->InitFrom(t.hardSoil);
            return b;
        }
        case ObjectClass::IceBlock: {
            auto* b = Make<IceBlock>();
            b->InitFrom(t.ice);
            return b;
        }
        case ObjectClass::MovingLog: {
            auto* log = Make<MovingLog>();
            log->InitFrom(t.movingLog);
            GivePath(*log, moveName);
            return log;
        }
        case ObjectClass::Item: {
            auto* item = Make<Item>();
            // The numbers 1 to 4 are the same ones a record's item field uses for carried items.
            item->InitFrom(*t.CarriedItem(type == OBJ_N_COIN   ? 1
                                          : type == OBJ_S_COIN ? 2
                                          : type == OBJ_RIBBON ? 3
                                                               : 4));
            return item;
        }
        case ObjectClass::RotatingWheel: {
            auto* first = Make<RotatingWheel>();
            first->InitFrom(t.wheel[0]);
            auto* second = Make<RotatingWheel>();
            second->InitFrom(t.wheel[1]);
            second->refX = row.secondPlace.offsetX;
            second->partner = nullptr;
            // Placed from the record's unshifted cell; GameStage::Load moves the first part's cell
            // only after Create returns.
            g_stageMap.PutCell(rec.cellX + row.secondPlace.cellDx,
                               rec.cellY + row.secondPlace.cellDy, second);
            first->partner = second;
            rec.z = 125;
            return first;
        }
        case ObjectClass::ToriiGate: {
            auto* first = Make<ToriiGate>();
            first->InitFrom(t.torii[0]);
            first->retryX = rec.retryX;
            first->retryY = rec.retryY;
            rec.z = t.torii[0].z_order;
            auto* second = Make<ToriiGate>();
            second->InitFrom(t.torii[1]);
            second->refX = row.secondPlace.offsetX;
            second->partner = nullptr;
            // The link runs one way, from first to second, and the retry point is stored in the
            // first part alone.
            first->partner = second;
            if (hidden)
                *heldBack = second;
            else
                g_stageMap.PutCell(rec.cellX + row.secondPlace.cellDx,
                                   rec.cellY + row.secondPlace.cellDy, second);
            return first;
        }
        case ObjectClass::Zombie: {
            auto* z = Make<Zombie>();
            z->InitFrom(type == OBJ_RED_ZOMBIE ? t.redZombie : t.zombie);
            facing(*z);
            return z;
        }
        case ObjectClass::Skeleton: {
            auto* s = Make<Skeleton>();
            s->InitFrom(t.skeleton);
            return s;
        }
        case ObjectClass::Ghost: {
            const int32_t kind = object_type::GhostKindOf(type);
            auto* g = Make<Ghost>();
            // Ghost kinds count from 1, the templates from 0.
            g->InitFrom(t.ghosts[size_t(kind - 1)]);
            if (object_type::GhostFollowsPath(kind)) {
                AniInit path;
                // The points belong to the local path and are freed right after, so the span is
                // good just for the SetPath call. If the file does not load, the ghost is returned
                // without a path.
                if (path.LoadPath(moveName, nullptr, nullptr)) {
                    const int32_t n = path.PathSize();
                    g->SetPath(std::span<const IntPoint>(path.pathPoints.data(), size_t(n)),
                               (path.playFlags & ANI_PATH_REPEAT) != 0,
                               (path.playFlags & ANI_PATH_ROUNDTRIP) != 0);
                }
                path.Free();
            }
            return g;
        }
        case ObjectClass::FlowerBee: {
            auto* f = Make<FlowerBee>();
            f->InitFrom(t.flowerBee);
            facing(*f);
            f->interval = rec.param2;
            // The record holds tenths: param1 of 15 gives a speed of 1.5.
            f->beeSpeed = rec.param1 * 0.1;
            return f;
        }
        case ObjectClass::Pumpkin: {
            auto* p = Make<Pumpkin>();
            p->InitFrom(t.pumpkin);
            facing(*p);
            return p;
        }
        case ObjectClass::Crow: {
            auto* c = Make<Crow>();
            c->InitFrom(t.crow);
            facing(*c);
            return c;
        }
        case ObjectClass::Fish: {
            auto* f = Make<Fish>();
            // The start height in pixels, at 8 to a cell: cell 20 with offset 3 gives 163.
            f->InitFrom(t.fish, double(rec.cellY * 8 + rec.offsetY));
            facing(*f);
            f->interval = f->waitFrames = rec.param1;
            return f;
        }
        case ObjectClass::Reflector: {
            auto* r = Make<Reflector>();
            r->InitFrom(t.reflector);
            return r;
        }
        case ObjectClass::DirectionPanel: {
            auto* p = Make<DirectionPanel>();
            p->InitFrom(t.panel);
            p->direction = object_type::DirectionOf(type);
            return p;
        }
        case ObjectClass::ColorSwitch: {
            auto* c = Make<ColorSwitch>();
            c->InitFrom(t.colorSwitch, uint8_t(object_type::ColorOf(type)), rec.param1);
            // This leans on the order of the type numbers: a colour type added after
            // OBJ_SWITCH_RED would get these two settings as well.
            if (type >= OBJ_SWITCH_RED) {
                c->killOffscreen = 0;
                c->gridFlag = 1;
            }
            return c;
        }
        case ObjectClass::SideOnlyGate: {
            auto* g = Make<SideOnlyGate>();
            g->InitFrom(t.gate, uint8_t(object_type::DirectionOf(type)));
            return g;
        }
    }
    return nullptr;
}

// rec comes by value, so the depth changed in MakeOfType does not reach the caller's record. Null
// means that the type makes no object.
Sprite* ObjectFactory::Create(std::string_view moveName, formats::ObjectRecord rec) {
    if (!object_type::CreatesObject(rec.type)) return nullptr;
    Sprite* heldBack = nullptr;
    Sprite* object = MakeOfType(rec, moveName, &heldBack);
    if (!object) return nullptr;

    // These follow MakeOfType so that the record's values win over those copied from the template.
    object->z_order = rec.z;
    object->refX = rec.offsetX;
    object->refY = rec.offsetY;
    object->hitSideMask = uint32_t(rec.hitSideMask);

    Sprite* made = object;
    CoverBlock* cover = nullptr;
    if (rec.hidden) {
        cover = Make<CoverBlock>();
        cover->InitFrom(templates_.cover);
        // The content is set before FitToContent, which has nothing else here to take a size from.
        cover->hidden = object;
        cover->FitToContent();
        cover->spareBits = uint32_t(rec.revealDir);
        if (heldBack) {
            const int32_t dx = object_type::Table()[size_t(rec.type)].secondPlace.cellDx;
            cover->SetSecondPart(heldBack, dx, 0);
        }
        // From here the cover stands for the object in the grid or queue, while the restore list
        // and the carried item go with the object inside.
        made = cover;
    }
    if (object_type::Table()[size_t(rec.type)].restoreList) restoreList_.Add(object, cover);

    // The object itself carries, also under a cover.
    if (rec.item >= 1 && rec.item <= 4) Carry(*object, rec.item);

    // The queue gets pixels: cell 12 with offset 3 is 99. The object is returned all the same, so
    // the caller has to check numbered itself before using the grid.
    if (rec.numbered)
        g_appearTable.Add(made, rec.enemyNumber, rec.appearValue, rec.appearMethod,
                          rec.cellX * 8 + rec.offsetX, rec.cellY * 8 + rec.offsetY);
    return made;
}

void ObjectFactory::ReleaseAll() {
    // Covers release what they hide; here every object is released once.
    for (auto& object : objects_) {
        if (auto* cover = dynamic_cast<CoverBlock*>(object.get())) {
            cover->hidden = nullptr;
            cover->hidden2 = nullptr;
        }
    }
    // A loop of its own before the clear: objects point at partners and items, and this way each
    // of those still exists while any Release runs.
    for (auto& object : objects_) object->Release();
    objects_.clear();
    // Freed after the objects, whose ani pointers lead into these.
    animations_.clear();
    restoreList_.Clear();
}
