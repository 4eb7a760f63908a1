// Arbitrary bytes through the "timeattack.bin" reader.
#include "format_round_trip.h"
#include "formats/time_attack_file.h"

// The bytes are read straight from memory, so no scratch folder is entered; reader and writer go
// in as a pair.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckRoundTrip(std::span<const uint8_t>(data, size), formats::ReadTimeAttack,
                   formats::WriteTimeAttack);
    return 0;
}
