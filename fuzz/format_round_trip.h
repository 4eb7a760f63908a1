// Shared check of the format fuzz targets: whatever a reader accepts, its
// writer writes, and that reads back to the same bytes again.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "formats/result.h"
#include "formats/stage_records.h"

// Layers as writers write them: both readers take any empty layer of kind 1
// (the editor's with a landscape record after it) and landscape records whose
// copied values differ from the layer record's; no writer writes either.
template <class Stage>
Stage LayersAsWritten(Stage stage) {
    for (formats::StageLayer& layer : stage.layers) {
        if (layer.image.empty()) {
            layer.record.kind = formats::kLayerPicture;
            layer.landscape.reset();
        } else if (layer.landscape) {
            formats::LandscapeRecord land =
                formats::MakeLandscapeRecord(layer.record, layer.landscape->angle,
                                             layer.landscape->depth, layer.landscape->drawType);
            land.reserved22 = layer.landscape->reserved22;
            layer.landscape = land;
        }
    }
    return stage;
}

template <class Read, class Write>
void CheckRoundTrip(std::span<const uint8_t> bytes, Read read, Write write) {
    auto first = read(bytes);
    if (!first.ok()) return;
    auto written = write(*first);
    if (!written.ok()) {
        // Only a text that came in as bytes outside Shift-JIS cannot go back.
        if (written.error() != formats::FormatError::Unencodable) std::abort();
        return;
    }
    auto second = read(std::span<const uint8_t>(*written));
    if (!second.ok()) std::abort();
    auto rewritten = write(*second);
    if (!rewritten.ok() || *rewritten != *written) std::abort();
}
