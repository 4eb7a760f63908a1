// Arbitrary bytes through the reader of first-game ("NSTG") stages.
#include "format_round_trip.h"
#include "formats/first_stage_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckRoundTrip(std::span<const uint8_t>(data, size), formats::ReadFirstStage,
                   [](const formats::FirstStageFile& s) {
                       return formats::WriteFirstStage(LayersAsWritten(s));
                   });
    return 0;
}
