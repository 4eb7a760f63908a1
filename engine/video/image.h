// Image loading: 8-bit pictures from uncompressed bitmap files ("BM") or
// ".img" files ("IM"), chosen by their signature, into DIB sections; and the
// small routines around loading.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "codec/ombrix_dib.h"
#include "platform/gdi/dib.h"
#include "platform/video/surface.h"

// Loads the picture into a new DIB section (the caller owns it).  `info`
// receives its header and colours; `width` and `height` may be null.  Null
// after the reader's message when the file is missing, unreadable, of another
// kind, or describes an impossible picture.
platform::DibPtr LoadBmp(std::string_view name, int32_t* width, int32_t* height, uint8_t** pixels,
                         DibInfo* info, int32_t* bytesPerPixel, int32_t* rowPadding);

// Where LoadBmp reports a refusal (errno holds the system's reason); null
// gives back the game's ErrorBoxLastError.  The stage editor has its own log.
using ImageLoadReport = void (*)(std::string_view text);
void SetImageLoadReport(ImageLoadReport report);

// LoadBmp with an information buffer of its own.
platform::DibPtr LoadBmpImage(std::string_view name, int32_t* width, int32_t* height);

// Bytes that pad a row of `width` pixels of `bytesPerPixel` to 4 bytes.
int32_t RowPadding(int32_t width, int32_t bytesPerPixel);

// A new surface holding the picture (its top-left pixel the colour key), or null.
std::shared_ptr<platform::Surface> LoadSurface(std::string_view name, int32_t* width,
                                               int32_t* height, int systemMemory);

// A new empty surface, or null.
std::shared_ptr<platform::Surface> CreateBlankSurface(int32_t width, int32_t height,
                                                      int systemMemory);

// Restores a lost surface and, when a name is given, loads the picture into
// it again (the colour key stays as it was).  No surface: 1.
int RestoreSurface(platform::Surface* surface, std::string_view name);

// The path up to and including its last '/' or '\' ("" for a bare name).
std::string GetDirectory(std::string_view path);

// Nonzero when a file or folder of exactly that name exists (letter case
// aside); wildcards match nothing.
int FileExists(std::string_view path);
