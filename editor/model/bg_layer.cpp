/*
 * Keeps a layer's values and its picture together: SetFromEntry passes a file entry to Set, which
 * stores the values and calls Reload, and ToEntry goes the other way. One loader serves all
 * layers; a layer set before it is installed gets its picture at a later Reload.
 */
#include "editor/model/bg_layer.h"

namespace {

// Created at first use, so it exists whenever a loader is installed, even during static
// initialisation.
LayerImageLoader& Loader() {
    static LayerImageLoader loader;
    return loader;
}

}  // namespace

void SetLayerImageLoader(LayerImageLoader loader) {
    Loader() = std::move(loader);
}

void BgLayer::Reset() {
    *this = BgLayer{};
}

void BgLayer::Set(std::string_view name, int32_t x, int32_t y, int32_t newCorner, int32_t newRepeat,
                  int32_t newGap, double factorX, double factorY, double autoX, double autoY,
                  int32_t kind) {
    surface.reset();
    if (name.empty()) {
        Reset();
        return;
    }
    image = std::string(name);
    baseX = curX = x;
    baseY = curY = y;
    corner = newCorner;
    repeat = newRepeat;
    // A gap without repeating is dropped: repeat 0 with gap 32 stores 0.
    gap = newRepeat ? newGap : 0;
    scrollFactorX = factorX;
    scrollFactorY = factorY;
    autoScrollX = autoX;
    autoScrollY = autoY;
    layerKind = kind;
    width = height = 0;
    Reload();
}

int BgLayer::Reload() {
    // A layer without a name has nothing to load and counts as success. After a 0 the name and
    // values remain, so the layer can still be saved or reloaded.
    if (image.empty()) return 1;
    surface.reset();
    width = height = 0;
    if (!Loader()) return 0;
    int32_t w = 0, h = 0;
    surface = Loader()(image, corner, w, h);
    if (!surface) return 0;
    width = w;
    height = h;
    return 1;
}

void BgLayer::SetLandscape(int32_t newAngle, int32_t newDepth, int32_t newDrawType) {
    angle = newAngle;
    depth = newDepth;
    drawType = newDrawType;
}

void BgLayer::SetFromEntry(const formats::StageLayer& entry) {
    const formats::LayerRecord& r = entry.record;
    Set(entry.image, r.x, r.y, r.transparentCorner, r.repeat, r.gap, r.scrollFactorX,
        r.scrollFactorY, r.autoScrollX, r.autoScrollY, r.kind);
    if (!Empty() && r.kind == formats::kLayerLandscape && entry.landscape)
        SetLandscape(entry.landscape->angle, entry.landscape->depth, entry.landscape->drawType);
}

formats::StageLayer BgLayer::ToEntry() const {
    formats::StageLayer entry;
    if (Empty()) return entry;  // corner 1, repeat 1, everything else 0
    formats::LayerRecord& r = entry.record;
    r.transparentCorner = corner;
    // The base position is stored, not curX and curY, which follow the scrolling.
    r.x = baseX;
    r.y = baseY;
    r.repeat = static_cast<uint8_t>(repeat);
    r.gap = repeat ? gap : 0;
    r.scrollFactorX = scrollFactorX;
    r.scrollFactorY = scrollFactorY;
    r.autoScrollX = autoScrollX;
    r.autoScrollY = autoScrollY;
    r.kind = layerKind;
    entry.image = image;
    // Comes last because the landscape record is made from the filled r.
    if (layerKind == formats::kLayerLandscape)
        entry.landscape = formats::MakeLandscapeRecord(r, angle, static_cast<uint8_t>(depth),
                                                       static_cast<uint8_t>(drawType));
    return entry;
}
