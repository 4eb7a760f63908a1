// Arbitrary bytes through the play-record readers (plain and "2LPR").
#include "format_round_trip.h"
#include "formats/play_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    auto header = formats::ReadPlayRecordHeader(bytes);
    auto record = formats::ReadPlayRecord(bytes);
    if (record.ok() && !header.ok()) std::abort();
    CheckRoundTrip(bytes, formats::ReadPlayRecord, formats::WritePlayRecord);
    return 0;
}
