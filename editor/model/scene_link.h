// What the grid and the selection need of a drawing holder (the renderer's
// EditScene): its drawing list, sorted by Z, and its Z range.
#pragma once

#include <cstdint>
#include <span>

class EditObject;

struct EditZRange {
    int32_t min = 0;
    int32_t max = 255;
    bool filterOn = true;  // the range applies

    constexpr bool Holds(int32_t z) const { return z >= min && z <= max; }
};

class EditSceneLink {
public:
    virtual ~EditSceneLink() = default;
    // Front-most entry last.
    virtual std::span<EditObject* const> DrawList() const = 0;
    virtual void ClearDrawList() = 0;
    virtual EditZRange ZRange() const = 0;
};
