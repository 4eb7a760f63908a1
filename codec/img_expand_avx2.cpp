// The run-length expansion for processors with AVX2 (this source is built
// with -mavx2; ExpandRuns calls it only where the processor has it).
#include "codec/img_expand.h"

namespace ombrix {

uint32_t ExpandRunsAvx2(std::span<const uint8_t> data, uint8_t* dst, uint32_t limit) {
    return ExpandRunsHere(data, dst, limit);
}

}  // namespace ombrix
