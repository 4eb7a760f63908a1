// Arbitrary bytes as a stage set and as the text a stage set is made from.
#include "format_round_trip.h"
#include "formats/stage_set_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    if (auto set = formats::ReadStageSet(bytes); set.ok()) (void)formats::StageSetEntries(*set);
    CheckRoundTrip(bytes, formats::ReadStageSet, formats::WriteStageSet);

    // Text to stage set and back gives the text without its comment lines.
    auto fromText =
        formats::StageSetFromText(std::string_view(reinterpret_cast<const char*>(data), size));
    auto written = formats::WriteStageSet(fromText);
    if (!written.ok()) std::abort();
    auto back = formats::ReadStageSet(*written);
    if (!back.ok() || *back != fromText) std::abort();
    return 0;
}
