/* libombrix: the ".img" run-length image format.
 *
 * Every function returns 1 on success and 0 on failure; a failure shows one
 * message box owned by `owner` (which may be NULL).  Messages go to
 * OmbrixShowMessage when the program defines it, otherwise to standard error. */
#ifndef OMBRIX_H
#define OMBRIX_H

#include <stdint.h>

#include "codec/ombrix_dib.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Owner window of the message boxes: opaque to the library. */
typedef struct OmbrixWindow* OmbrixOwner;

/* Compresses an uncompressed 8-bit bitmap file into an ".img" file. */
int CompressionFile(OmbrixOwner owner, const char* bitmapPath, const char* imgPath);

/* Decodes an ".img" file into a new DIB section (the caller deletes it with
 * DibDelete).  `info` is the caller's 1064-byte information buffer. */
int ExtractData(OmbrixOwner owner, const char* imgPath, DibSection** bitmap, int32_t* width,
                int32_t* height, uint8_t** pixels, DibInfo* info, int32_t* bytesPerPixel,
                int32_t* rowPadding);

/* Decodes an ".img" file into an uncompressed 8-bit bitmap file. */
int ExtractFile(OmbrixOwner owner, const char* imgPath, const char* bitmapPath);

/* Expands the run-length data of an ".img" file into `destination`, which holds
 * (width + padding) x height bytes.  The signature is not checked. */
int ExtractImageData(OmbrixOwner owner, const char* imgPath, uint8_t* destination);

/* Defined by a program that wants the library's messages (UTF-8, no caption);
 * looked up when the library is loaded. */
void OmbrixShowMessage(OmbrixOwner owner, const char* text) __attribute__((weak));

#ifdef __cplusplus
}
#endif

#endif
