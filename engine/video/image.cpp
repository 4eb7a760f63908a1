/*
 * Loads pictures from the data folder into DIB sections and turns them into surfaces. LoadBmp
 * reads the whole file once and chooses the plain or the compressed reader by the first two bytes;
 * failures in either go through Refuse, which reports them and gives null. LoadSurface and
 * CreateBlankSurface borrow a temporary Sprite to make the surface and take it over, while
 * RestoreSurface draws the picture again into a surface that was lost.
 */
#include "engine/video/image.h"

#include <cerrno>
#include <cstring>

#include "codec/img_codec.h"
#include "engine/base/error.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/surface_access.h"
#include "engine/video/screen.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"
#include "platform/gdi/device_context.h"

namespace {

using ombrix::kUnsupported;

// Copies a value out of the file bytes, whatever their alignment. The offset is tested first, so
// the subtraction cannot wrap: a 14-byte header at offset 0 of a 10-byte file gives false and
// leaves `out` alone.
template <typename T>
bool ReadAt(const std::vector<uint8_t>& file, size_t offset, T& out) {
    if (offset > file.size() || file.size() - offset < sizeof out) return false;
    std::memcpy(&out, file.data() + offset, sizeof out);
    return true;
}

#pragma pack(push, 1)
// Packed to match the file: with normal alignment `size` would start at byte 4 instead of 2 and
// every later field would be read from the wrong place.
struct FileHeader {
    uint16_t type;
    uint32_t size;
    uint16_t reserved1;
    uint16_t reserved2;
    uint32_t pixelOffset;
};
#pragma pack(pop)
static_assert(sizeof(FileHeader) == 14);

// While this is null, failures open an error box.
ImageLoadReport g_imageLoadReport = nullptr;

// Refuses with the reader's own message (and the system's text of `error`).
platform::DibPtr Refuse(int error, const std::string& message) {
    errno = error;
    if (g_imageLoadReport)
        g_imageLoadReport(message);
    else
        ErrorBoxLastError(message);
    return nullptr;
}

platform::DibPtr LoadUncompressed(const std::vector<uint8_t>& file, const FileHeader& fh,
                                  const std::string& failedName, int32_t* width, int32_t* height,
                                  uint8_t** pixels, DibInfo* info, int32_t* bytesPerPixel,
                                  int32_t* rowPadding) {
    DibInfoHeader header;
    if (!ReadAt(file, sizeof fh, header)) return Refuse(EIO, "ReadFileに失敗");
    // These are filled before the format is checked, so a caller can find a size here although the
    // load then returns null.
    if (width) *width = header.width;
    if (height) *height = header.height;
    if (bytesPerPixel) *bytesPerPixel = header.bitCount / 8;
    if (!info) {
        return Refuse(EINVAL, "LoadBmpを呼び出す前に引数lpbmiのヒープを確保してください。");
    }
    // Only 8-bit uncompressed pictures become DIB sections here.
    if (header.bitCount != 8 || header.compression != 0) return Refuse(EINVAL, kUnsupported);
    // The palette has room for 256 colours, so a larger count is refused before the loop below
    // writes to it.
    if (header.size < sizeof header || header.clrUsed > 256 ||
        DibPixelBytes(header.width, header.height) == 0) {
        return Refuse(EINVAL, failedName);
    }
    std::memset(info, 0, sizeof *info);
    info->header = header;
    if (rowPadding) *rowPadding = RowPadding(header.width, 1);

    // Zero in the header means the full 256 colours.
    const uint32_t colors = header.clrUsed == 0 ? 256 : header.clrUsed;
    // The table follows the header by the header's own stated size, so longer headers are skipped
    // properly: 14 + 40 puts it at byte 54.
    const size_t tableAt = sizeof fh + header.size;
    for (uint32_t i = 0; i < colors; ++i) {
        DibRgbQuad quad;
        if (!ReadAt(file, tableAt + i * sizeof quad, quad)) return Refuse(EIO, "ReadFileに失敗");
        info->colors[i] = {quad.blue, quad.green, quad.red, 0};
    }

    platform::DibPtr dib = platform::CreateDibSection(*info);
    if (!dib) return Refuse(ENOMEM, failedName);
    const size_t bytes = static_cast<size_t>(dib->pitch) * static_cast<size_t>(header.height);
    // The pixel rows are copied in one block, padding included, so all of them must be present in
    // the file. The subtraction comes after the offset test and cannot wrap.
    if (fh.pixelOffset > file.size() || file.size() - fh.pixelOffset < bytes) {
        return Refuse(EIO, "ReadFileに失敗");
    }
    std::memcpy(dib->bits, file.data() + fh.pixelOffset, bytes);
    if (pixels) *pixels = dib->bits;
    return dib;
}

// Decodes an ".img" picture from the bytes read, as the codec's ExtractData
// does from its file (same messages), so that the file is read only once.
platform::DibPtr LoadCompressed(const std::vector<uint8_t>& file, int32_t* width, int32_t* height,
                                uint8_t** pixels, DibInfo* info, int32_t* bytesPerPixel,
                                int32_t* rowPadding) {
    ombrix::ImgHeader header;
    if (!ombrix::ReadHeader(file, header)) return Refuse(EIO, ombrix::kHeaderFailed);
    const uint32_t bytes = DibPixelBytes(header.width, header.height);
    if (bytes == 0) return Refuse(EINVAL, ombrix::kHeaderFailed);
    // Here `info` may be null, unlike in the uncompressed reader; the section is then made from a
    // local one.
    DibInfo scratch;
    DibInfo& filled = info ? *info : scratch;
    ombrix::FillInfo(header, bytes, filled);
    platform::DibPtr dib = platform::CreateDibSection(filled);
    if (!dib) return Refuse(ENOMEM, ombrix::kOpenFailed);
    ombrix::ExpandFile(file, header, dib->bits, bytes);
    // The results are written only after the section exists, so a refused picture leaves the
    // caller's variables unchanged, apart from `info`.
    if (width) *width = header.width;
    if (height) *height = header.height;
    if (pixels) *pixels = dib->bits;
    if (bytesPerPixel) *bytesPerPixel = 1;
    if (rowPadding) *rowPadding = DibRowPadding(header.width);
    return dib;
}

}  // namespace

void SetImageLoadReport(ImageLoadReport report) {
    g_imageLoadReport = report;
}

// Bytes that fill a row up to a multiple of 4: width 5 at 1 byte gives 3, width 8 gives 0. The
// outer remainder turns 4 into 0, and 64 bits keep the product from overflowing.
int32_t RowPadding(int32_t width, int32_t bytesPerPixel) {
    const int64_t rowBytes = int64_t{width} * bytesPerPixel;
    if (rowBytes <= 0) return 0;
    return static_cast<int32_t>((4 - rowBytes % 4) % 4);
}

platform::DibPtr LoadBmp(std::string_view name, int32_t* width, int32_t* height, uint8_t** pixels,
                         DibInfo* info, int32_t* bytesPerPixel, int32_t* rowPadding) {
    const std::string failedName = std::string(name) + "の読み込みに失敗";
    std::optional<std::string> path = platform::ResolveDataPath(name);
    if (!path) return Refuse(EACCES, failedName);  // leaves the working folder
    std::optional<std::vector<uint8_t>> file = platform::ReadFileBytes(*path);
    if (!file) return Refuse(errno, failedName);

    FileHeader fh;
    if (!ReadAt(*file, 0, fh)) return Refuse(EIO, "ReadFileに失敗");
    // The file's own mark decides, not the extension of its name.
    if (fh.type == 0x4D42) {  // "BM"
        return LoadUncompressed(*file, fh, failedName, width, height, pixels, info, bytesPerPixel,
                                rowPadding);
    }
    if (fh.type == 0x4D49) {  // "IM"
        return LoadCompressed(*file, width, height, pixels, info, bytesPerPixel, rowPadding);
    }
    return Refuse(EINVAL, kUnsupported);
}

platform::DibPtr LoadBmpImage(std::string_view name, int32_t* width, int32_t* height) {
    // The uncompressed reader refuses a null info, so one is supplied here and dropped after the
    // load.
    auto info = std::make_unique<DibInfo>();
    uint8_t* pixels = nullptr;
    int32_t bytesPerPixel = 0, rowPadding = 0;
    return LoadBmp(name, width, height, &pixels, info.get(), &bytesPerPixel, &rowPadding);
}

// The size is handed out once the picture is decoded, even if making or filling the surface fails
// afterwards and null is returned.
std::shared_ptr<platform::Surface> LoadSurface(std::string_view name, int32_t* width,
                                               int32_t* height, int systemMemory) {
    int32_t w = 0, h = 0;
    platform::DibPtr bitmap = LoadBmpImage(name, &w, &h);
    if (!bitmap) return nullptr;
    if (width) *width = w;
    if (height) *height = h;
    Sprite temporary;
    if (!temporary.Create(w, h, 1, systemMemory ? uint32_t{SP_SYSMEM} : 0u)) return nullptr;
    if (!temporary.CopyBitmap(std::move(bitmap), 0, 0, w, h, 0, 0)) return nullptr;
    // Moving the pointer out leaves the temporary sprite without the surface, which lives on with
    // the caller.
    return std::move(temporary.surface);
}

std::shared_ptr<platform::Surface> CreateBlankSurface(int32_t width, int32_t height,
                                                      int systemMemory) {
    Sprite temporary;
    if (!temporary.Create(width, height, 1, systemMemory ? uint32_t{SP_SYSMEM} : 0u))
        return nullptr;
    return std::move(temporary.surface);
}

// A null surface counts as success, and with an empty name the surface is restored but nothing is
// drawn into it.
int RestoreSurface(platform::Surface* surface, std::string_view name) {
    if (!surface) return 1;
    platform::SurfaceResult r = surface->Restore();
    if (r != platform::SurfaceResult::kOk) {
        ErrorBox(platform::ResultCode(r), "Spriteサーフェイスのリストアに失敗");
        return 0;
    }
    if (name.empty()) return 1;
    int32_t w = 0, h = 0;
    // Loaded before the device context is opened, so a missing picture returns without having
    // touched the surface's context.
    platform::DibPtr bitmap = LoadBmpImage(name, &w, &h);
    if (!bitmap) return 0;
    platform::DeviceContext dc;
    r = dc.Open(*surface);
    if (r != platform::SurfaceResult::kOk) {
        // If the surface is lost again or busy, this returns 1 although the picture was not
        // copied.
        return SurfaceCallResult(r, *surface, "スプライト用サーフェイスのDCの取得に失敗");
    }
    dc.CopyBitmap(0, 0, w, h, *bitmap, 0, 0);
    return 1;
}

std::string GetDirectory(std::string_view path) {
    return platform::DirectoryOf(path);
}

int FileExists(std::string_view path) {
    return platform::FileExists(path) ? 1 : 0;
}
