// The numbered enemies (appearing by coordinate or by time) in the order the
// game releases them, ordered by their place in the map; slot i holds enemy
// number i.  One process-wide instance, `g_enemyNumberTable`; it does not
// own the objects.
#pragma once

#include <array>
#include <cstdint>
#include <span>

class EditObject;

class EnemyNumberTable {
public:
    static constexpr int32_t kSize = 1024;

    void Reset();
    // Moves slots index .. count - 1 up and stores the object at index
    // (an index past the used slots appends).  0 when the table is full.
    int InsertAt(int32_t index, EditObject* object);
    // The reader's entry of an object under its recorded number (0 to 1023).
    // A taken slot passes it to the next free one above.  0 when refused.
    int SetAt(int32_t index, EditObject* object);
    // A time enemy with `ownNumber` goes to its own number; every other
    // enemy to its place by cell x x grid height + cell y.  0 when the
    // table is full (with the limit message).
    int Insert(EditObject* object, bool ownNumber);
    // One object: Insert with its own number; several: by place.
    void InsertSelection(std::span<EditObject* const> objects);
    void Remove(const EditObject* object);
    void RemoveAt(int32_t index);
    // Numbers every enemy by its slot, closes holes (reported) and notes a
    // time enemy in slot 0 (in the main title).
    void Renumber();

    EditObject* Get(int32_t index) const;
    int32_t Count() const { return count_; }
    bool TimeAtZero() const { return timeAtZero_ != 0; }
    bool Contains(const EditObject* object) const { return Find(object) >= 0; }

private:
    int32_t Find(const EditObject* object) const;
    bool Full() const;

    std::array<EditObject*, kSize> slots_{};  // slots from count_ on are empty
    int32_t spare_ = 0;
    int32_t count_ = 0;
    int32_t timeAtZero_ = 0;
};

extern EnemyNumberTable g_enemyNumberTable;
