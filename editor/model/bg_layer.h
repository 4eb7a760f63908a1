// One background layer of a drawing holder: the values of a stage file's
// layer entry and the picture they name.  Layers 0 to 15 lie behind the
// objects, 16 to 31 in front of them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "formats/stage_records.h"
#include "platform/video/surface.h"

// Loads a layer's picture with its colour key taken from `corner`; null
// after the loader's own report.  `width` and `height` get its size.
using LayerImageLoader = std::function<std::shared_ptr<platform::Surface>(
    std::string_view name, int32_t corner, int32_t& width, int32_t& height)>;
// Installed by the renderer; without one layers keep their names and no picture.
void SetLayerImageLoader(LayerImageLoader loader);

class BgLayer {
public:
    // Empty name, repeat 1, transparent corner 1, everything else 0.
    void Reset();
    // Releases the old picture, then takes the values (an empty name resets
    // the layer) and loads the named picture.  Gap only when repeating.
    void Set(std::string_view name, int32_t x, int32_t y, int32_t corner, int32_t repeat,
             int32_t gap, double factorX, double factorY, double autoX, double autoY,
             int32_t layerKind);
    void SetLandscape(int32_t angle, int32_t depth, int32_t drawType);
    // Reloads the picture of the named layer (a lost surface); 1 when it is there.
    int Reload();

    // A stage file's layer entry into the layer (the picture is loaded).
    void SetFromEntry(const formats::StageLayer& entry);
    // The entry a stage file stores for the layer: an empty layer as the
    // editor writes one, a landscape with its record.
    formats::StageLayer ToEntry() const;

    bool Empty() const { return image.empty(); }
    bool IsPicture() const { return layerKind == formats::kLayerPicture; }

    std::string image;  // picture name as stored (UTF-8); empty: no layer
    int32_t curX = 0;   // where it is drawn for the current scroll position
    int32_t curY = 0;
    int32_t baseX = 0;  // the position from the stage file
    int32_t baseY = 0;
    int32_t repeat = 1;
    int32_t gap = 0;
    double autoScrollX = 0;
    double autoScrollY = 0;
    double scrollFactorX = 0;
    double scrollFactorY = 0;
    std::shared_ptr<platform::Surface> surface;
    int32_t width = 0;  // of the picture
    int32_t height = 0;
    int32_t corner = 1;  // transparent corner
    int32_t layerKind = formats::kLayerPicture;
    int32_t angle = 0;  // landscape values
    int32_t depth = 0;
    int32_t drawType = 0;
};
