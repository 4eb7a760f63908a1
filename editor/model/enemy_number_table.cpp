/*
 * Keeps the enemies packed from slot 0 up, with count_ one past the last used slot. Insert picks a
 * slot, either the enemy's own number or the place of its map key, and InsertAt makes room there;
 * SetAt fills slots directly and may leave holes. The enemyNumber fields are not touched by any of
 * these, so they are stale after a change until Renumber writes the slot indexes back.
 */
#include "editor/model/enemy_number_table.h"

#include <algorithm>
#include <string>

#include "editor/model/edit_map.h"
#include "editor/model/edit_object.h"
#include "editor/model/editor_state.h"

EnemyNumberTable g_enemyNumberTable;

namespace {

// Column by column, top to bottom within a column.
int64_t Key(const EditObject* o) {
    if (!o) return -1;  // a hole not yet closed
    // With a grid height of 20, cell (2, 3) gives 43 and sorts before cell (3, 0) with 60. The
    // product is 64-bit so that it cannot overflow.
    return int64_t{o->cellX} * g_editMap.GetHeight() + o->cellY;
}

}  // namespace

void EnemyNumberTable::Reset() {
    slots_.fill(nullptr);
    count_ = 0;
    timeAtZero_ = 0;
}

bool EnemyNumberTable::Full() const {
    if (count_ < kSize) return false;
    ShowEditorMessage("番号をつけられる敵の上限は" + std::to_string(kSize) + "です");
    return true;
}

int32_t EnemyNumberTable::Find(const EditObject* object) const {
    for (int32_t i = 0; i < count_; ++i)
        if (slots_[i] == object) return i;
    return -1;
}

EditObject* EnemyNumberTable::Get(int32_t index) const {
    if (index < 0 || index >= kSize) return nullptr;
    return slots_[index];
}

int EnemyNumberTable::InsertAt(int32_t index, EditObject* object) {
    if (count_ >= kSize) return 0;
    index = std::clamp(index, 0, count_);
    // Runs from the top down so that no slot is overwritten before it was copied; the check above
    // guarantees that slot count_ exists.
    for (int32_t i = count_; i > index; --i) slots_[i] = slots_[i - 1];
    slots_[index] = object;
    ++count_;
    return 1;
}

int EnemyNumberTable::SetAt(int32_t index, EditObject* object) {
    if (index < 0 || index >= kSize || !object) return 0;
    if (Contains(object)) return 1;
    while (index < kSize && slots_[index]) ++index;
    if (index >= kSize) return 0;
    slots_[index] = object;
    // Number 5 in an empty table makes the count 6 with slots 0 to 4 as holes, which later entries
    // may fill and Renumber otherwise closes.
    count_ = std::max(count_, index + 1);
    return 1;
}

int EnemyNumberTable::Insert(EditObject* object, bool ownNumber) {
    if (!object) return 0;
    if (Contains(object)) return 1;
    if (ownNumber && object->appearMethod == APPEAR_TIME) {
        if (Full()) return 0;
        // InsertAt clamps the number: 9 in a table of 4 enemies lands in slot 4.
        return InsertAt(object->enemyNumber, object);
    }
    // The search below reads slots_[p - 1] and so needs at least one entry.
    if (count_ == 0) return InsertAt(0, object);
    if (Full()) return 0;

    // Halving search for the place of the key.
    int64_t key = Key(object);
    int32_t n = count_;
    int32_t low = 0;
    while (n > 1) {
        int32_t mid = (n + 1) / 2 + low;
        int64_t at = Key(slots_[mid - 1]);
        if (key == at) return InsertAt(mid, object);
        if (key >= at) low = mid;
        n /= 2;
    }
    int32_t p = low + n;
    return InsertAt(key >= Key(slots_[p - 1]) ? p : p - 1, object);
}

void EnemyNumberTable::InsertSelection(std::span<EditObject* const> objects) {
    // A lone time enemy returns to its recorded number; in a group the numbers are ignored and the
    // map place decides.
    bool single = objects.size() == 1;
    for (EditObject* o : objects)
        if (o && o->numbered) Insert(o, single);
}

void EnemyNumberTable::Remove(const EditObject* object) {
    int32_t i = Find(object);
    if (i >= 0) RemoveAt(i);
}

void EnemyNumberTable::RemoveAt(int32_t index) {
    if (index < 0 || index >= count_) return;
    for (int32_t i = index; i + 1 < count_; ++i) slots_[i] = slots_[i + 1];
    // The freed last slot is nulled because Get reads beyond count_ and SetAt takes null for free.
    slots_[--count_] = nullptr;
}

void EnemyNumberTable::Renumber() {
    if (slots_[0] && slots_[0]->appearMethod == APPEAR_TIME) {
        timeAtZero_ = 1;
        SetEditorMainTitle("エラー：時間設定の敵が0番に登録されています");
    } else {
        if (timeAtZero_) SetEditorMainTitle("");
        timeAtZero_ = 0;
    }
    for (int32_t i = 0; i < count_; ++i) {
        if (!slots_[i]) {
            // The enemy that moves down into slot i is numbered next time.
            ReportEditorError("敵の番号" + std::to_string(i) +
                              "が抜け落ちていたので、修正しました。");
            RemoveAt(i);
        } else {
            slots_[i]->enemyNumber = i;
        }
    }
}
