// Arbitrary bytes through the movement-file reader and the old-form converter.
#include "format_round_trip.h"
#include "formats/movement_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    auto form = formats::ClassifyMovePat(bytes);
    auto converted = formats::ConvertOldMovePat(bytes);
    // Conversion must succeed for exactly the inputs classified as Old. The next check runs one
    // way only: Current input must be readable, but other input may be readable too.
    if (converted.ok() != (form == formats::MovePatForm::Old)) std::abort();
    if (form == formats::MovePatForm::Current && !formats::ReadMovePat(bytes).ok()) std::abort();
    CheckRoundTrip(bytes, formats::ReadMovePat, formats::WriteMovePat);
    return 0;
}
