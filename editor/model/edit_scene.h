// A drawing holder: what one window of the editor shows.  Its drawing list
// (objects sorted by Z), its 32 background layers and its Z range.  Two
// process-wide instances: the main view's and the preview window's.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "editor/model/bg_layer.h"
#include "editor/model/scene_link.h"

class EditObject;

class EditScene : public EditSceneLink {
public:
    static constexpr int32_t kListLimit = 65536;  // entries of the drawing list
    static constexpr int32_t kMaxKey = 65536;     // highest Z (the selection is drawn at it)
    static constexpr int kLayerCount = 32;
    static constexpr int kFrontLayers = 16;  // layers 16 to 31 lie in front of the objects

    // Layers reset, Z range 0 to 255, filter on, nothing drawn outside it,
    // empty list.
    void Reset();

    std::span<EditObject* const> DrawList() const override { return objects_; }
    void ClearDrawList() override;
    EditZRange ZRange() const override { return {zMin, zMax, zFilterOn != 0}; }

    // Sorts the object in by its Z (or by `key` when one is given: the
    // selection is sorted in above everything).  Equal keys go where the
    // halving search meets them.  0 after a reported refusal: a full list or
    // a key outside 0 to 65536.
    int Insert(EditObject* object);
    int Insert(EditObject* object, int32_t key);
    void Remove(const EditObject* object);
    void RemoveAt(int index);
    // The key an entry was sorted in with.
    int32_t KeyAt(int index) const { return keys_[static_cast<size_t>(index)]; }
    int Count() const { return static_cast<int>(objects_.size()); }

    void SetZMin(int32_t z) { zMin = z; }
    void SetZMax(int32_t z) { zMax = z; }
    // The layers forget their pictures and names (when the view goes).
    void ReleaseLayers();

    std::array<BgLayer, kLayerCount> layers;
    int32_t drawCount = 0;
    uint8_t zFilterOn = 1;
    uint8_t drawOutside = 0;  // objects outside the range are drawn all the same
    int32_t zMin = 0;
    int32_t zMax = 255;

private:
    std::vector<EditObject*> objects_;
    std::vector<int32_t> keys_;
};

extern EditScene g_mainScene;     // the main view's
extern EditScene g_previewScene;  // the preview window's
