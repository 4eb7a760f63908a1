/*
 * Collects terrain blocks and objects in two lists and turns them into sorted stage records in
 * Build. Blocks are stored with just a kind and a top-left cell; their types, side masks and
 * corner pieces are worked out in Build from the final list, so Ground, Stone and Dig may come in
 * any order that leaves the wanted blocks. Build is const and works on copies, so a builder can go
 * on being changed and built again. Positions and sizes of the map are in cells.
 */
#include "data/kit/stage_builder.h"

#include <algorithm>
#include <stdexcept>

namespace zkdata {

namespace {

constexpr int32_t kStoneKind = 0, kGroundKind = 111;

// The join table of the editor: neighbour mask (1 up, 2 down, 4 right,
// 8 left) to type, for stone and ground.
constexpr int32_t kStoneTypes[16] = {0, 11, 10, 19, 13, 7, 1, 8, 12, 5, 3, 4, 18, 6, 2, 9};
// Each entry is the stone entry plus 111, so both families share one layout of joins; offsets 14
// to 17 are absent because Build uses them for the inner corners.
constexpr int32_t kGroundTypes[16] = {111, 122, 121, 130, 124, 118, 112, 119,
                                      123, 116, 114, 115, 129, 117, 113, 120};

int32_t BlockCells(int32_t kind) {
    return kind == kGroundKind ? 8 : 4;
}

// `type` is the search key and `kind` the value stored in the record; they differ for type 145,
// which gets kind 142. Rows that leave out the parameters get 0 for them.
struct KindDefaults {
    int32_t type, kind, z, mask;
    uint16_t param1 = 0, param2 = 0;
};

// The editor's defaults for a newly placed object of the kinds the data set's
// stages use.
constexpr KindDefaults kDefaults[] = {
    {0, 0, 140, 15},         {20, 20, 140, 15},        {21, 21, 180, 3},
    {26, 26, 120, 15},       {44, 44, 160, 15},        {45, 45, 130, 15},
    {46, 46, 125, 15},       {47, 47, 125, 15},        {48, 48, 130, 15},
    {49, 49, 130, 15},       {50, 50, 130, 15},        {51, 51, 120, 15},
    {52, 52, 125, 15},       {53, 53, 120, 15},        {56, 56, 120, 15},
    {57, 57, 135, 15},       {61, 61, 159, 15},        {66, 66, 140, 15},
    {67, 67, 140, 15},       {68, 68, 140, 15},        {69, 69, 170, 15},
    {81, 81, 180, 15},       {82, 82, 140, 15},        {83, 83, 140, 15},
    {88, 88, 170, 15},       {94, 94, 140, 15},        {98, 98, 180, 15},
    {102, 102, 135, 15},     {111, 111, 140, 15},      {137, 137, 120, 15, 20, 180},
    {138, 138, 120, 15},     {139, 139, 150, 3},       {140, 140, 120, 15},
    {141, 141, 120, 15, 60}, {142, 142, 145, 15, 300}, {145, 142, 145, 15, 300},
    {148, 148, 170, 15},
};

}  // namespace

// A type without a row in kDefaults keeps the values set first: its own number as kind, z 150 and
// all four side bits. The inner corner types take this path, and Build then sets their z itself.
formats::ObjectRecord DefaultRecord(int32_t type) {
    formats::ObjectRecord r;
    r.type = type;
    r.kind = type;
    r.z = 150;
    r.revealDir = 2;
    r.hitSideMask = 15;
    for (const KindDefaults& d : kDefaults) {
        if (d.type != type) continue;
        r.kind = d.kind;
        r.z = d.z;
        r.hitSideMask = d.mask;
        r.param1 = d.param1;
        r.param2 = d.param2;
    }
    return r;
}

formats::ObjectRecord RecordAt(int32_t type, int32_t cellX, int32_t cellY) {
    formats::ObjectRecord r = DefaultRecord(type);
    r.cellX = cellX;
    r.cellY = cellY;
    return r;
}

StageBuilder::StageBuilder(int32_t mapWidth, int32_t mapHeight)
    : width_(mapWidth), height_(mapHeight) {}

// Compares exact top-left cells, so blocks join only when they are of one kind and lie exactly one
// block size apart: stones at (0, 0) and (4, 0) are neighbours, stones at (0, 0) and (4, 1) are
// not.
bool StageBuilder::HasBlock(int32_t kind, int32_t cx, int32_t cy) const {
    return std::any_of(blocks_.begin(), blocks_.end(),
                       [&](const Block& b) { return b.kind == kind && b.cx == cx && b.cy == cy; });
}

// The range check is on the block's top-left cell. A block already there is skipped, so rectangles
// of one kind may overlap without doubling records. When a rectangle throws, the blocks added
// before the failing one stay.
void StageBuilder::AddBlock(int32_t kind, int32_t cx, int32_t cy) {
    if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_)
        throw std::invalid_argument("stage builder: a block outside the map");
    if (!HasBlock(kind, cx, cy)) blocks_.push_back({kind, cx, cy});
}

void StageBuilder::Ground(int32_t cx, int32_t cy, int32_t w, int32_t h) {
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) AddBlock(kGroundKind, cx + 8 * i, cy + 8 * j);
}

void StageBuilder::Stone(int32_t cx, int32_t cy, int32_t w, int32_t h) {
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) AddBlock(kStoneKind, cx + 4 * i, cy + 4 * j);
}

// Takes the top-left cell of a block and removes blocks of either kind there; another cell inside
// the block matches nothing. The neighbours need no update, since Build works out the joins.
void StageBuilder::Dig(int32_t cx, int32_t cy) {
    std::erase_if(blocks_, [&](const Block& b) { return b.cx == cx && b.cy == cy; });
}

// The reference points into objects_, so make changes through it before the next Put or PutMoving,
// which may move the vector's contents.
formats::ObjectRecord& StageBuilder::Put(int32_t type, int32_t cx, int32_t cy, int32_t offsetX,
                                         int32_t offsetY) {
    if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_)
        throw std::invalid_argument("stage builder: an object outside the map");
    formats::ObjectRecord r = RecordAt(type, cx, cy);
    r.offsetX = offsetX;
    r.offsetY = offsetY;
    objects_.push_back({r, {}});
    return objects_.back().record;
}

formats::ObjectRecord& StageBuilder::PutMoving(int32_t type, int32_t cx, int32_t cy,
                                               std::string moveFile) {
    formats::ObjectRecord& r = Put(type, cx, cy);
    r.movable = 1;
    // Put has just appended this object, so back() is the entry that `r` refers to.
    objects_.back().move = std::move(moveFile);
    return r;
}

formats::StageFile StageBuilder::Build(formats::StageFile head) const {
    // Objects go in ahead of the terrain; with the stable sort below, an object comes before a
    // block or corner piece in the same cell, and objects sharing a cell keep the order they were
    // put in.
    std::vector<Placed> all = objects_;
    for (const Block& b : blocks_) {
        const int32_t n = BlockCells(b.kind);
        uint32_t mask = 0;
        // A map edge or a block of the other kind counts as no neighbour. For ground at (0, 0) and
        // (8, 0), the left block gets mask 4 and type 124, the right one mask 8 and type 123.
        if (HasBlock(b.kind, b.cx, b.cy - n)) mask |= 1;
        if (HasBlock(b.kind, b.cx, b.cy + n)) mask |= 2;
        if (HasBlock(b.kind, b.cx + n, b.cy)) mask |= 4;
        if (HasBlock(b.kind, b.cx - n, b.cy)) mask |= 8;
        formats::ObjectRecord r = DefaultRecord(b.kind);
        r.type = b.kind == kGroundKind ? kGroundTypes[mask] : kStoneTypes[mask];
        r.kind = b.kind;
        r.cellX = b.cx;
        r.cellY = b.cy;
        // Clears the bits of the joined sides: a lone block keeps 15, one with neighbours on all
        // four sides gets 0, and mask 4 leaves 11.
        r.hitSideMask = int32_t(15 - mask);
        all.push_back({r, {}});
        // The inner corners (8 x 8 pieces of type kind + 14 .. 17): where two
        // neighbours meet and the block between them diagonally is missing.
        struct Corner {
            uint32_t bits;
            int32_t dx, dy, type, px, py;
        };
        const int32_t far = n - 1;  // the corner piece's cell inside the block
        // For ground at (0, 0), (0, 8) and (8, 8), the block at (0, 8) has neighbours up and right
        // but none at (8, 0), so it gets a piece of type 126 at cell (7, 8).
        const Corner corners[4] = {{1 | 4, n, -n, b.kind + 15, far, 0},
                                   {1 | 8, -n, -n, b.kind + 14, 0, 0},
                                   {2 | 4, n, n, b.kind + 17, far, far},
                                   {2 | 8, -n, n, b.kind + 16, 0, far}};
        for (const Corner& c : corners) {
            if ((mask & c.bits) != c.bits || HasBlock(b.kind, b.cx + c.dx, b.cy + c.dy)) continue;
            formats::ObjectRecord piece = DefaultRecord(c.type);
            piece.kind = c.type;
            // One above the block's z, 141 for ground, as the piece lies within the block's own
            // area.
            piece.z = r.z + 1;
            piece.cellX = b.cx + c.px;
            piece.cellY = b.cy + c.py;
            all.push_back({piece, {}});
        }
    }
    // Row by row, each row from column 0, as the editor writes its grid.
    std::stable_sort(all.begin(), all.end(), [](const Placed& a, const Placed& b) {
        if (a.record.cellY != b.record.cellY) return a.record.cellY < b.record.cellY;
        return a.record.cellX < b.record.cellX;
    });
    // The map size comes from the constructor, whatever `head` held.
    head.header.mapWidth = width_;
    head.header.mapHeight = height_;
    head.objects.clear();
    for (const Placed& p : all) head.objects.push_back({p.record, p.move});
    return head;
}

// Fields not set here, the vertical automatic scroll among them, keep the values of a fresh
// LayerRecord.
formats::StageLayer PictureLayer(const std::string& image, int32_t x, int32_t y, bool repeat,
                                 double sx, double sy, double ax, int32_t corner) {
    formats::StageLayer l;
    l.record = formats::LayerRecord{};
    l.record.transparentCorner = corner;
    l.record.x = x;
    l.record.y = y;
    l.record.repeat = repeat ? 1 : 0;
    l.record.scrollFactorX = sx;
    l.record.scrollFactorY = sy;
    l.record.autoScrollX = ax;
    l.image = image;
    return l;
}

}  // namespace zkdata
