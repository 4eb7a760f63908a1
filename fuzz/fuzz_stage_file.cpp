// Arbitrary bytes through the "STG2" stage readers, both ways of reading.
#include "format_round_trip.h"
#include "formats/stage_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    auto head = formats::ReadStageHead(bytes);
    (void)formats::ReadStageLayers(bytes, formats::StageReadMode::Editor);
    // A map size no grid takes is read but never written.
    const bool writable =
        head.ok() && formats::ValidMapSize(head->header.mapWidth, head->header.mapHeight);
    for (auto mode : {formats::StageReadMode::Game, formats::StageReadMode::Editor}) {
        if (!writable) {
            (void)formats::ReadStage(bytes, mode);
            continue;
        }
        CheckRoundTrip(
            bytes, [mode](std::span<const uint8_t> b) { return formats::ReadStage(b, mode); },
            [](const formats::StageFile& s) { return formats::WriteStage(LayersAsWritten(s)); });
    }
    return 0;
}
