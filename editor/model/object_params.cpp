/*
 * Carries the object parameter dialogs from the selection and back. ChooseObjParamDialog picks the
 * dialog by kind, FillObjectParams gives its starting values, CheckObjectParams refuses bad input
 * and ApplyObjectParams writes the result as one undo step. The check belongs before the apply,
 * which narrows numbers to 16 bits and looks up the previous enemy without testing them again.
 * Applying also lifts the objects out of the grid and the enemy table and enters them anew, so
 * position, order and fields change together.
 */
#include "editor/model/object_params.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "editor/model/edit_images.h"
#include "editor/model/edit_map.h"
#include "editor/model/edit_object.h"
#include "editor/model/editor_state.h"
#include "editor/model/enemy_number_table.h"
#include "editor/model/move_pat_session.h"
#include "editor/model/undo_queue.h"
#include "world/objects/object_types.h"

namespace {

template <size_t N>
bool OneOf(int32_t kind, const int32_t (&kinds)[N]) {
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

constexpr int32_t kPlainKinds[] = {0,  20, 35, 57, 66, 67,  68,  69,
                                   81, 82, 83, 84, 88, 107, 111, 139};
constexpr int32_t kPlainFixedKinds[] = {44, 45, 46, 47, 48, 50, 52, 61, 89};
constexpr int32_t kVariantKinds[] = {43, 98, 102, 142, 148};
constexpr int32_t kEnemyKinds[] = {51, 53, 54, 56, 133, 137, 138, 140, 141};

// The types of the four ghost variants of kinds 54 and 133.
constexpr std::array<int32_t, 4> kGhostTypes = {OBJ_GHOST_PATH, OBJ_GHOST_HOMING,
                                                OBJ_BIG_GHOST_PATH, OBJ_BIG_GHOST_HOMING};
// Both tables have the order of the names in EnemyParamTexts, because the chosen index selects the
// type: 0 and 1 are the small ghosts, 2 and 3 the big ones.
constexpr std::array<int32_t, 4> kShieldGhostTypes = {
    OBJ_SHIELD_GHOST_PATH, OBJ_SHIELD_GHOST_HOMING, OBJ_BIG_SHIELD_GHOST_PATH,
    OBJ_BIG_SHIELD_GHOST_HOMING};

// Goes by kind, which stays the same for all four variants; only the type tells them apart.
const std::array<int32_t, 4>* GhostVariants(int32_t kind) {
    if (kind == OBJ_GHOST_PATH) return &kGhostTypes;
    if (kind == OBJ_SHIELD_GHOST_PATH) return &kShieldGhostTypes;
    return nullptr;
}

bool IsBigGhost(int32_t type) {
    return type == OBJ_BIG_GHOST_PATH || type == OBJ_BIG_GHOST_HOMING ||
           type == OBJ_BIG_SHIELD_GHOST_PATH || type == OBJ_BIG_SHIELD_GHOST_HOMING;
}

EditRect PictureRect(int32_t type) {
    EditSize size = g_editImageSizes.Type(type);
    return {0, 0, size.width, size.height};
}

// Any nonzero value counts as 1, and a single object that differs from the first gives kMixed. The
// selection must not be empty or hold null, since each entry is dereferenced.
template <class Get>
uint8_t TriState(std::span<EditObject* const> selection, Get get) {
    uint8_t first = get(*selection[0]) ? 1 : 0;
    for (const EditObject* o : selection)
        if ((get(*o) ? 1 : 0) != first) return kMixed;
    return first;
}

int32_t EnemySlot(const EditObject* object) {
    for (int32_t i = 0; i < g_enemyNumberTable.Count(); ++i)
        if (g_enemyNumberTable.Get(i) == object) return i;
    return -1;
}

// The parameters are 16-bit fields.
bool FitsParam(double value) {
    // NaN and infinity are refused as well. A fraction below 65536 passes and is cut off when
    // stored: 65535.9 becomes 65535.
    return std::isfinite(value) && value >= 0 && value < 65536;
}

constexpr char kParamRange[] = "0から65535までの値を入力してください。";

// The fields of one object that only its own dialog sets.
void ApplyOwnFields(EditObject& o, ObjParamDialog dialog, const ObjectParams& p) {
    switch (dialog) {
        case ObjParamDialog::None:
        case ObjParamDialog::Plain:
        case ObjParamDialog::Enemy:  // applied with the enemy numbers
            break;
        case ObjParamDialog::Grass: {
            static constexpr int32_t kMasks[] = {3, 7, 11};
            // The clamp keeps the index inside the three masks as well as the type inside the
            // three grass shapes.
            int32_t shape = std::clamp(p.variant, 0, 2);
            o.type = OBJ_GRASS + shape;
            o.imageRect = PictureRect(o.type);
            o.noAutoJoin = 1;
            o.hitSideMask = kMasks[shape];
            break;
        }
        case ObjParamDialog::Log:
            // A piece that does not join keeps its type, so it keeps the
            // size of that type's picture.
            o.imageRect = PictureRect(o.noAutoJoin ? o.type : p.logKind);
            o.kind = p.logKind;
            break;
        case ObjParamDialog::Kind:
            if (o.kind != OBJ_INVISIBLE_BLOCK) {
                // The variants of a kind are consecutive types, so variant 2 is the kind's number
                // plus 2. The invisible block is the exception: its type stays and the choice
                // lives in the side mask, 12 for variant 0 and 15 for 1, which FillObjectParams
                // reads back.
                o.type = o.kind + p.variant;
                o.imageRect = PictureRect(o.type);
            }
            o.noAutoJoin = 1;
            if (o.kind == OBJ_INVISIBLE_BLOCK) o.hitSideMask = p.variant == 0 ? 12 : 15;
            if (o.kind == OBJ_SWITCH_BLOCK_RED) {
                // Replaces the picture's own size set above with one cell of 32 by 32.
                o.imageRect = {0, 0, 32, 32};
                o.param1 = static_cast<uint16_t>(p.param1);
            }
            if (o.kind == OBJ_SIDEONLY_RIGHT) {
                EditSize size = g_editImageSizes.Type(o.type);
                // Only the first third of the picture's width is used: 96 pixels give 32.
                o.imageRect = {0, 0, size.width / 3, size.height};
            }
            break;
        case ObjParamDialog::Retry:
            o.retryX = p.retryX;
            o.retryY = p.retryY;
            break;
        case ObjParamDialog::Edge:
            // The two ends are kinds of their own, so kind and type change together, and each
            // shows its own 10 pixel half of the picture.
            if (p.edge) {
                o.kind = o.type = OBJ_MOVE_LOAD_STOP;
                o.imageRect = {0, 0, 10, 12};
            } else {
                o.kind = o.type = OBJ_MOVE_LOAD;
                o.imageRect = {10, 0, 20, 12};
            }
            break;
        case ObjParamDialog::Dir:
            o.type = OBJ_ARROW_RIGHT + std::clamp(p.variant, 0, 3);
            o.imageRect = PictureRect(o.type);
            o.noAutoJoin = 1;
            break;
    }
}

void ApplyEnemyFields(EditObject& o, const ObjectParams& p) {
    o.numbered = p.appearMethod != APPEAR_NORMAL ? 1 : 0;
    o.item = p.item;
    o.appearMethod = p.appearMethod;
    // Stored one above the chosen enemy's slot: after slot 4 comes 5. FillObjectParams subtracts
    // the 1 again, and NumberEnemies overwrites the value for enemies placed behind a previous
    // one.
    o.enemyNumber = p.previousEnemy + 1;
    o.appearValue = p.appearValue;
    o.facingRight = p.facingRight ? 1 : 0;
    o.noAutoJoin = 1;
    if (const auto* types = GhostVariants(o.kind)) {
        o.type = (*types)[std::clamp(p.variant, 0, 3)];
        if (IsBigGhost(o.type)) {
            o.facingRightRect = {0, 109, 116, 218};
            o.facingLeftRect = {0, 0, 116, 109};
        } else {
            o.facingRightRect = {0, 0, 29, 26};
            o.facingLeftRect = {0, 26, 29, 52};
        }
    }
    if (o.kind == OBJ_FLOWER_BEE) {
        // Kept in tenths: 2.5 in the dialog is stored as 25, and FillObjectParams multiplies by
        // 0.1 to show it.
        o.param1 = static_cast<uint16_t>(p.param1 * 10);
        o.param2 = static_cast<uint16_t>(p.param2);
    }
    if (o.kind == OBJ_FISH) o.param1 = static_cast<uint16_t>(p.param1);
    // Comes last, when the type, the facing and both picture rectangles are set.
    o.UpdateRect();
}

// The enemies taken out of the table enter it again: behind the named enemy
// for the time method, by their place otherwise.
void NumberEnemies(const std::vector<EditObject*>& objects, const EditObject* previous) {
    // Looked up after the edited enemies have left the table, since their removal can move the
    // previous one. If it stands in slot 3, two edited enemies go to 4 and 5 in selection order. A
    // previous enemy not in the table gives 0, which the test below turns into an insertion by
    // place.
    int32_t next = previous ? EnemySlot(previous) + 1 : -1;
    for (EditObject* o : objects) {
        // An enemy set back to normal appearance is skipped and so stays out of the table it was
        // taken from.
        if (!o->numbered) continue;
        if (previous && o->appearMethod == APPEAR_TIME && next > 0 &&
            g_enemyNumberTable.Count() < EnemyNumberTable::kSize) {
            g_enemyNumberTable.InsertAt(next, o);
            o->enemyNumber = next++;
        } else {
            g_enemyNumberTable.Insert(o, false);
        }
    }
}

}  // namespace

// The first object must not be null; later null entries are passed over. Mixed kinds share only
// the plain dialog, with z and automatic joining locked. A kind that no branch names keeps the
// defaults of the choice.
ObjParamChoice ChooseObjParamDialog(std::span<EditObject* const> selection) {
    ObjParamChoice c;
    if (selection.empty() || !selection[0]) return c;
    int32_t kind = selection[0]->kind;
    for (const EditObject* o : selection) {
        if (o && o->kind != kind) {
            c.dialog = ObjParamDialog::Plain;
            c.zEnabled = c.noAutoJoinEnabled = false;
            return c;
        }
    }
    if (OneOf(kind, kPlainKinds)) {
        c.dialog = ObjParamDialog::Plain;
    } else if (OneOf(kind, kPlainFixedKinds)) {
        c.dialog = ObjParamDialog::Plain;
        c.zEnabled = c.noAutoJoinEnabled = false;
    } else if (kind == OBJ_GRASS) {
        c.dialog = ObjParamDialog::Grass;
        c.noAutoJoinEnabled = false;
    } else if (OneOf(kind, kLogParamKinds)) {
        c.dialog = ObjParamDialog::Log;
    } else if (OneOf(kind, kVariantKinds)) {
        c.dialog = ObjParamDialog::Kind;
        c.noAutoJoinEnabled = false;
    } else if (kind == OBJ_SMALL_TORII) {
        c.dialog = ObjParamDialog::Retry;
        c.zEnabled = c.noAutoJoinEnabled = false;
    } else if (OneOf(kind, kEnemyKinds)) {
        c.dialog = ObjParamDialog::Enemy;
        c.noAutoJoinEnabled = false;
    } else if (kind == OBJ_MOVE_LOAD || kind == OBJ_MOVE_LOAD_STOP) {
        c.dialog = ObjParamDialog::Edge;
        c.zEnabled = c.noAutoJoinEnabled = false;
    } else if (kind == OBJ_ARROW_RIGHT) {
        c.dialog = ObjParamDialog::Dir;
        c.noAutoJoinEnabled = false;
    }
    return c;
}

// Shows the values of the first object. Only the hidden and join flags are compared over the whole
// selection, and kMixed there lets ApplyObjectParams leave each object's own setting.
ObjectParams FillObjectParams(std::span<EditObject* const> selection, ObjParamDialog dialog) {
    ObjectParams p;
    if (selection.empty() || !selection[0]) return p;
    const EditObject& first = *selection[0];
    p.x = first.StageX();
    p.y = first.StageY();
    p.z = first.z;
    p.hidden = TriState(selection, [](const EditObject& o) { return o.hidden; });
    p.revealDir = first.revealDir;
    p.noAutoJoin = TriState(selection, [](const EditObject& o) { return o.noAutoJoin; });
    p.retryX = first.retryX;
    p.retryY = first.retryY;
    p.logKind = first.kind;
    p.edge = first.kind == OBJ_MOVE_LOAD_STOP;
    switch (dialog) {
        case ObjParamDialog::Grass:
            p.variant = std::clamp(first.type - OBJ_GRASS, 0, 2);
            break;
        case ObjParamDialog::Kind:
            // Mirrors the apply step: the invisible block is read from its mask, other kinds from
            // the distance of type and kind, held to the six names a kind can have at most.
            p.variant = first.kind == OBJ_INVISIBLE_BLOCK
                            ? (first.hitSideMask != 12 ? 1 : 0)
                            : std::clamp(first.type - first.kind, 0, 5);
            p.param1 = first.param1;
            break;
        case ObjParamDialog::Dir:
            p.variant = std::clamp(first.type - OBJ_ARROW_RIGHT, 0, 3);
            break;
        case ObjParamDialog::Enemy: {
            p.item = first.item;
            p.appearMethod = first.appearMethod;
            p.previousEnemy = std::max(0, first.enemyNumber - 1);
            p.appearValue = first.appearValue;
            p.facingRight = first.facingRight != 0;
            if (const auto* types = GhostVariants(first.kind)) {
                auto at = std::find(types->begin(), types->end(), first.type);
                p.variant = at == types->end() ? 0 : static_cast<int32_t>(at - types->begin());
            }
            if (first.kind == OBJ_FLOWER_BEE) {
                p.param1 = first.param1 * 0.1;
                p.param2 = first.param2;
            }
            if (first.kind == OBJ_FISH) p.param1 = first.param1;
            break;
        }
        default:
            break;
    }
    return p;
}

// The place of a name in its list is the variant that is added to the kind, so the names have to
// follow the order of the type numbers.
KindDialogTexts KindParamTexts(int32_t kind) {
    switch (kind) {
        case OBJ_INVISIBLE_BLOCK:
            return {"種類", {"上に乗れない", "上に乗れる"}, {}, {}};
        case OBJ_DIRECTION_RIGHT:
            return {"向き", {"右向き", "左向き", "上向き", "下向き"}, {}, {}};
        case OBJ_SPIKE_UP:
            return {"向き", {"上向き", "下向き", "右向き", "左向き"}, {}, {}};
        case OBJ_SWITCH_BLOCK_RED:
            return {"種類",
                    {"赤ブロック", "緑ブロック", "青ブロック", "赤スイッチ", "緑スイッチ",
                     "青スイッチ"},
                    "スイッチの継続時間：",
                    {}};
        case OBJ_SIDEONLY_RIGHT:
            return {"向き", {"右通行", "左通行", "上通行", "下通行"}, {}, {}};
        default:
            return {};
    }
}

EnemyDialogTexts EnemyParamTexts(int32_t kind) {
    EnemyDialogTexts t;
    if (GhostVariants(kind)) {
        t = {{"動き設定（小）", "追いかける（小）", "動き設定(大)", "追いかける(大)"}, 4, {}, {}};
    } else if (kind == OBJ_FLOWER_BEE) {
        t.setting1Label = "ハチの速度：";
        t.setting2Label = "ハチの発射間隔：";
    } else if (kind == OBJ_FISH) {
        t.setting1Label = "飛び出てくる間隔：";
    }
    return t;
}

std::optional<std::string> CheckObjectParams(std::span<EditObject* const> selection,
                                             ObjParamDialog dialog, const ObjectParams& p) {
    if (selection.empty() || !selection[0]) return std::nullopt;
    int32_t kind = selection[0]->kind;
    if (dialog == ObjParamDialog::Kind && kind == OBJ_SWITCH_BLOCK_RED && !FitsParam(p.param1))
        return kParamRange;
    if (dialog != ObjParamDialog::Enemy) return std::nullopt;
    if (p.appearMethod == APPEAR_TIME) {
        // The range is tested before the table is asked; a slot without an enemy is refused like a
        // number outside it.
        const EditObject* previous =
            p.previousEnemy >= 0 && p.previousEnemy < g_enemyNumberTable.Count()
                ? g_enemyNumberTable.Get(p.previousEnemy)
                : nullptr;
        if (!previous) return "指定された敵は存在しません";
        // The apply step takes the selected enemies out of the table, so one of them would have no
        // slot left to follow.
        if (std::find(selection.begin(), selection.end(), previous) != selection.end())
            return "前の敵に自分を指定することはできません";
    }
    // The first value is tested as it will be stored, times ten: 6553.5 still fits, 6553.6 does
    // not.
    if (kind == OBJ_FLOWER_BEE && (!FitsParam(p.param1 * 10) || !FitsParam(p.param2)))
        return kParamRange;
    if (kind == OBJ_FISH && !FitsParam(p.param1)) return kParamRange;
    return std::nullopt;
}

// Works in two passes. The first notes each position and frees cells and enemy slots, the second
// sets the fields and places the objects; the enemies are numbered when all stand in their new
// cells.
void ApplyObjectParams(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                       const ObjectParams& p, UndoQueue& undo) {
    std::vector<EditObject*> objects;
    for (EditObject* o : selection)
        if (o && g_editMap.Owns(o)) objects.push_back(o);
    if (objects.empty()) return;
    bool enemy = choice.dialog == ObjParamDialog::Enemy;
    // The enemy named as the previous one, before the table moves.
    const EditObject* previous =
        enemy && p.appearMethod == APPEAR_TIME ? g_enemyNumberTable.Get(p.previousEnemy) : nullptr;

    // Taken before the first change, so that undo gets back the old fields and places.
    undo.RecordBefore(objects);
    struct Where {
        int32_t x, y;
    };
    std::vector<Where> old;
    std::vector<EditObject*> renumbered;
    int32_t firstX = objects[0]->StageX();
    int32_t firstY = objects[0]->StageY();
    for (EditObject* o : objects) {
        old.push_back({o->StageX(), o->StageY()});
        // Out of their cells together, so that the group keeps its shape
        // when it moves onto cells it held itself.
        if (g_editMap.InGrid(o)) g_editMap.SetObject(o->cellX, o->cellY, nullptr, 0, 0);
        // A moved enemy takes its place in the order again; one that appears
        // by time keeps its place behind its previous enemy unless edited.
        if (o->numbered && g_enemyNumberTable.Contains(o) &&
            (enemy || o->appearMethod != APPEAR_TIME)) {
            g_enemyNumberTable.Remove(o);
            renumbered.push_back(o);
        }
    }
    // The enemy dialog can give a number to an enemy that had none, so all objects are offered;
    // NumberEnemies skips those without one.
    if (enemy) renumbered = objects;

    std::vector<EditObject*> kept;
    for (size_t i = 0; i < objects.size(); ++i) {
        EditObject& o = *objects[i];
        // The enemy dialog leaves both fields alone, and a mixed state keeps each object's own
        // pair.
        if (!enemy && p.hidden != kMixed) {
            o.hidden = p.hidden;
            o.revealDir = p.revealDir;
        }
        if (choice.noAutoJoinEnabled && p.noAutoJoin != kMixed) o.noAutoJoin = p.noAutoJoin;
        if (choice.zEnabled) o.z = p.z;
        if (enemy) ApplyEnemyFields(o, p);
        ApplyOwnFields(o, choice.dialog, p);

        // The group moves as a whole: with the first object at 100, the second at 164 and 300
        // entered, the second goes to 364. The sum is made in 64 bits because an entered number
        // near the 32-bit limit would overflow.
        int64_t x = int64_t{p.x} + (old[i].x - firstX) - g_editMap.scrollX;
        int64_t y = int64_t{p.y} + (old[i].y - firstY) - g_editMap.scrollY;
        auto clamp32 = [](int64_t v) {
            return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
        };
        // When the new place has no room the object goes back to where it was, with its new
        // fields.
        bool placed = g_editMap.PutObject(clamp32(x), clamp32(y), &o, false) ||
                      g_editMap.PutObject(old[i].x - g_editMap.scrollX,
                                          old[i].y - g_editMap.scrollY, &o, false);
        if (!placed) {
            // No free cell anywhere in its column: an object outside the
            // grid would be lost at the next save.
            std::erase(renumbered, &o);
            // Already struck from the list to renumber, or NumberEnemies would put a deleted
            // object into the table.
            g_editMap.DeleteObject(&o);
            continue;
        }
        kept.push_back(&o);
    }
    NumberEnemies(renumbered, previous);
    // Lists only the objects that are still in the grid.
    undo.RecordAfter(kept, true);
}

void ApplyMovePatName(std::span<EditObject* const> selection, const std::string& name,
                      UndoQueue& undo) {
    if (selection.empty() || !selection[0]) return;
    undo.RecordBefore(selection);
    // Only the first object gets the name, though the undo step covers the whole selection.
    selection[0]->movePath = name;
    // A preview may hold points read under the old name; stopping it clears them before the new
    // state is recorded.
    g_movePat.OnStop();
    undo.RecordAfter(selection, true);
}
