// Lays out a stage as the stage editor would save it: terrain placed as one
// kind per family and joined to its neighbours (type and side mask by the
// neighbour mask), the inner corners between stone or ground blocks, objects
// with the defaults of a newly placed object, and the records row by row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/stage_file.h"

namespace zkdata {

class StageBuilder {
public:
    StageBuilder(int32_t mapWidth, int32_t mapHeight);

    // A rectangle of 64 x 64 ground blocks (8 x 8 cells each) from cell
    // (cx, cy), `w` blocks wide and `h` high.
    void Ground(int32_t cx, int32_t cy, int32_t w, int32_t h);
    // A rectangle of 32 x 32 stone blocks (4 x 4 cells each).
    void Stone(int32_t cx, int32_t cy, int32_t w, int32_t h);
    // Removes the terrain block at a cell.
    void Dig(int32_t cx, int32_t cy);

    // An object of `type` at a cell with the editor's defaults for its kind;
    // the returned record may be changed until Build.
    formats::ObjectRecord& Put(int32_t type, int32_t cx, int32_t cy, int32_t offsetX = 0,
                               int32_t offsetY = 0);
    // The same with a movement-file name.
    formats::ObjectRecord& PutMoving(int32_t type, int32_t cx, int32_t cy, std::string moveFile);

    // The stage: header values and texts from `head` (its objects replaced).
    formats::StageFile Build(formats::StageFile head) const;

private:
    struct Block {
        int32_t kind, cx, cy;
    };
    struct Placed {
        formats::ObjectRecord record;
        std::string move;
    };
    bool HasBlock(int32_t kind, int32_t cx, int32_t cy) const;
    void AddBlock(int32_t kind, int32_t cx, int32_t cy);

    int32_t width_, height_;
    std::vector<Block> blocks_;
    std::vector<Placed> objects_;
};

// The defaults a newly placed object of a kind gets in the editor (Z by
// kind, the side mask, the reveal direction and the parameters).
formats::ObjectRecord DefaultRecord(int32_t type);
// The same at a cell.
formats::ObjectRecord RecordAt(int32_t type, int32_t cellX, int32_t cellY);

// A picture layer entry: the image at (x, y), repeating or not, following the
// camera by (sx, sy) and moving by (ax, ay) a frame, keyed on `corner`.
formats::StageLayer PictureLayer(const std::string& image, int32_t x, int32_t y, bool repeat,
                                 double sx, double sy, double ax = 0, int32_t corner = 1);

}  // namespace zkdata
