// DIB sections: the codec's 8-bit bitmaps (codec/ombrix_dib.h), owned here.
#pragma once

#include <cstdint>
#include <memory>

#include "codec/ombrix_dib.h"

namespace platform {

struct DibDeleter {
    void operator()(DibSection* dib) const { DibDelete(dib); }
};
using DibPtr = std::unique_ptr<DibSection, DibDeleter>;

// A new zero-filled section described by `info` (8 bits per pixel), or null.
inline DibPtr CreateDibSection(const DibInfo& info) {
    return DibPtr(DibCreate(&info));
}

inline int32_t DibWidth(const DibSection& dib) {
    return dib.info.header.width;
}
inline int32_t DibHeight(const DibSection& dib) {
    return dib.info.header.height;
}

// Row `y` counted from the top of the picture (the rows are stored bottom-up).
inline const uint8_t* DibRow(const DibSection& dib, int32_t y) {
    return dib.bits + static_cast<ptrdiff_t>(DibHeight(dib) - 1 - y) * dib.pitch;
}
inline uint8_t* DibRow(DibSection& dib, int32_t y) {
    return dib.bits + static_cast<ptrdiff_t>(DibHeight(dib) - 1 - y) * dib.pitch;
}

}  // namespace platform
