/*
 * Makes a stage file's layers into sprites for scenes without a running stage, then restores,
 * drifts and frees them. The array owns the sprites and the display list gets bare pointers to
 * them.
 */
#include "game/stage/background_layers.h"

#include "engine/sprite/sprite_list.h"
#include "game/stage/stage_reader.h"

int LoadBackgroundLayers(std::string_view path, BackgroundLayers& layers) {
    std::optional<formats::StageFile> stage = ReadGameStage(path, StageExtent::Layers);
    if (!stage) return 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        layers[i].reset();
        const formats::StageLayer& layer = stage->layers[i];
        if (layer.image.empty()) continue;
        if (layer.record.kind == formats::kLayerLandscape)
            layers[i] = MakeLandscapeLayer(layer, int32_t(i));
        else if (layer.record.kind == formats::kLayerPicture && i < 16) {
            layers[i] = MakePictureLayer(layer, int32_t(i));
            // Leave-screen removal as the image's load sets it.
            layers[i]->killOffscreen = 1;
        }
        if (layers[i]) g_spriteList.Add(layers[i].get());
    }
    return 1;
}

int RestoreBackgroundLayers(std::string_view path, BackgroundLayers& layers) {
    std::optional<formats::StageFile> stage = ReadGameStage(path, StageExtent::Layers);
    if (!stage) return 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        // Slots are matched to records by index, so the path has to be the one the layers were
        // loaded from.
        const formats::StageLayer& layer = stage->layers[i];
        Sprite* s = layers[i].get();
        if (layer.image.empty() || !s) continue;
        // A plane renders its picture again from its own copy of the texture.
        const bool plane = layer.record.kind == formats::kLayerLandscape;
        if (!(plane ? s->Restore("") : s->Restore(layer.image))) return 0;
    }
    return 1;
}

void ReleaseBackgroundLayers(BackgroundLayers& layers) {
    for (std::unique_ptr<Sprite>& layer : layers) {
        if (layer) layer->Release();
        layer.reset();
    }
}

void ScrollBackgroundLayers(BackgroundLayers& layers) {
    for (std::unique_ptr<Sprite>& layer : layers) {
        if (!layer) continue;
        // posX keeps the fraction that x drops. With a factor of 0.5 from 0, posX runs -0.5, -1.0,
        // -1.5 and x runs 0, -1, -1; subtracting from x directly would lose the half steps.
        layer->posX -= layer->scrollFactorX;
        layer->x = int32_t(layer->posX);
    }
}
