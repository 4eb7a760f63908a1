/* 8-bit device-independent bitmaps shared by libombrix and the platform layer.
 *
 * A DibSection is one heap block: the 40-byte information header, 256 colour
 * entries, then the pixels (bottom-up rows, each padded to 4 bytes).  Whoever
 * receives one deletes it with DibDelete (the platform's bitmap deletion). */
#ifndef OMBRIX_DIB_H
#define OMBRIX_DIB_H

#include <stdint.h>
#include <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)
typedef struct DibInfoHeader {
    uint32_t size; /* 40 */
    int32_t width;
    int32_t height; /* positive: rows stored bottom-up */
    uint16_t planes;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t sizeImage;
    int32_t xPelsPerMeter;
    int32_t yPelsPerMeter;
    uint32_t clrUsed;
    uint32_t clrImportant;
} DibInfoHeader;

typedef struct DibRgbQuad {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t reserved;
} DibRgbQuad;

/* The 1064-byte information buffer: header and a full colour table. */
typedef struct DibInfo {
    DibInfoHeader header;
    DibRgbQuad colors[256];
} DibInfo;
#pragma pack(pop)

typedef struct DibSection {
    DibInfo info;
    int32_t pitch; /* bytes per row: width + padding */
    uint8_t* bits; /* points just past this structure */
} DibSection;

/* Largest pixel array accepted anywhere: 64 MiB. */
#define DIB_MAX_PIXEL_BYTES (64u * 1024u * 1024u)
/* Longest side accepted anywhere: far more than a 320 x 240 game shows. */
#define DIB_MAX_SIDE 32768

static inline int32_t DibRowPadding(int32_t width) {
    return (4 - width % 4) % 4;
}

/* Bytes of the pixel array of a width x height 8-bit image, or 0 when the
 * sizes are not positive, a side exceeds DIB_MAX_SIDE or the array would
 * exceed DIB_MAX_PIXEL_BYTES. */
static inline uint32_t DibPixelBytes(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width > DIB_MAX_SIDE || height > DIB_MAX_SIDE) return 0;
    uint64_t pitch = (uint64_t)width + (uint64_t)DibRowPadding(width);
    uint64_t total = pitch * (uint64_t)height;
    return total > DIB_MAX_PIXEL_BYTES ? 0 : (uint32_t)total;
}

/* A zero-filled section with a copy of the given information buffer, or NULL
 * when its sizes are unusable or memory is short. */
static inline DibSection* DibCreate(const DibInfo* info) {
    uint32_t bytes = DibPixelBytes(info->header.width, info->header.height);
    if (bytes == 0) return NULL;
    DibSection* dib = (DibSection*)calloc(1, sizeof(DibSection) + bytes);
    if (!dib) return NULL;
    dib->info = *info;
    dib->pitch = info->header.width + DibRowPadding(info->header.width);
    dib->bits = (uint8_t*)(dib + 1);
    return dib;
}

static inline void DibDelete(DibSection* dib) {
    free(dib);
}

#ifdef __cplusplus
}
#endif

#endif
