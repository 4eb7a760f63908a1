// Arbitrary file contents through the three ".img" readers and the bitmap reader.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codec/ombrix.h"
#include "fuzz/scratch_dir.h"

extern "C" void OmbrixShowMessage(OmbrixOwner, const char*) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Scratch::Inside inside;
    const std::string in = "input.bin", out = "output.bin";
    if (!fuzz::WriteInput(in.c_str(), data, size)) return 0;

    DibSection* bitmap = nullptr;
    int32_t w, h, bpp, pad;
    uint8_t* pixels;
    DibInfo info;
    // The bitmap is released only when the call reports success; otherwise the pointer is not
    // touched again.
    if (ExtractData(nullptr, in.c_str(), &bitmap, &w, &h, &pixels, &info, &bpp, &pad))
        DibDelete(bitmap);
    ExtractFile(nullptr, in.c_str(), out.c_str());
    if (size >= 16) {
        int32_t iw, ih;
        std::memcpy(&iw, data + 4, 4);
        std::memcpy(&ih, data + 8, 4);
        uint32_t bytes = DibPixelBytes(iw, ih);
        // ExtractImageData is given no buffer size, so the buffer is sized beforehand from the two
        // dimensions at bytes 4 to 11 of the input. A size of zero or above 1 MiB skips the call,
        // which keeps arbitrary dimensions from causing huge allocations.
        if (bytes != 0 && bytes <= (1u << 20)) {
            std::vector<uint8_t> dst(bytes);
            ExtractImageData(nullptr, in.c_str(), dst.data());
        }
    }
    CompressionFile(nullptr, in.c_str(), out.c_str());
    return 0;
}
