// The display list: up to 1024 sprites in ascending z_order, moved and drawn
// once a frame, and asked which listed sprite a hit rectangle touches.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_list_cells.h"

// The side of the listed sprite that the checker touches (and the bits of
// `Sprite::hitSideMask`).
enum HitSide : uint32_t {
    HIT_SIDE_TOP = 1,
    HIT_SIDE_BOTTOM = 2,
    HIT_SIDE_RIGHT = 4,
    HIT_SIDE_LEFT = 8,
};

class SpriteList {
public:
    static constexpr int32_t kCapacity = 1024;
    static constexpr int32_t kMaxZOrder = 1024;

    std::array<Sprite*, kCapacity> items{};
    std::array<Sprite*, kCapacity> snapshot{};
    int32_t count = 0;

    void Init();
    void Clear();
    int Add(Sprite* sprite);
    void InsertAt(int32_t index, Sprite* sprite);
    int Remove(Sprite* sprite);
    void RemoveAt(int32_t index);
    int32_t GetAt(const Sprite* sprite) const;
    int MoveAll();
    int DrawAll();
    void PurgeDead();

    // The listed sprite whose hit rectangle (not yet marked) rectangle k of
    // `checker` touches, or null; marks the rectangle it reports.  The first
    // such rectangle in list order, whichever way it is found: inside MoveAll
    // only the sprites of the cells the rectangle covers are asked.
    Sprite* HitCheck(Sprite* checker, int32_t* checkerRect, int32_t* otherRect, uint32_t* side,
                     int32_t k);

    // Clears the first hitCount marks of every listed sprite (only the marks
    // set since the last clearing while the list has not changed).
    void ClearHitMarks();

    // The cells are used inside MoveAll (on by default; benchmarks compare).
    static inline bool cellsEnabled = true;

private:
    struct Found {
        int32_t rect = -1;
        uint32_t side = 0;
    };
    // The first unmarked rectangle of `t` that the checker's rectangle meets.
    static Found Meet(const Sprite& t, int64_t sl, int64_t st, int64_t sr, int64_t sb);
    // The first contact in list order over the whole list (without marking).
    Sprite* FirstInList(const Sprite* checker, int64_t sl, int64_t st, int64_t sr, int64_t sb,
                        Found& found) const;
    // The same over the sprites of the cells the rectangle covers.
    Sprite* FirstInCells(const Sprite* checker, int64_t sl, int64_t st, int64_t sr, int64_t sb,
                         Found& found);
    bool Holds(const Sprite* s) const {
        return s->listIndex >= 0 && s->listIndex < count && items[size_t(s->listIndex)] == s;
    }
    // Enters a listed sprite into the cells again with its current rectangles.
    void Reenter(Sprite* s);
    void RefreshCells();
    // Any change of the list: the marks set may belong to sprites no longer
    // listed, so the next clearing walks the list; the sprites near a
    // rectangle are asked of the cells again.
    void Changed() {
        marksKnown_ = false;
        marks_.clear();
        ++changes_;
    }
    // In list order, each once.
    void SortCandidates();
    static constexpr size_t kMarksKept = 4096;

    std::array<SpriteListCells::Box, kCapacity> boxes_{};
    SpriteListCells cells_;
    bool cellsOn_ = false;             // asked inside MoveAll (kept up to date always)
    std::vector<Sprite*> candidates_;  // near the rectangle of candidatesOf_
    struct CandidateKey {
        const Sprite* checker = nullptr;
        int64_t left = 0, top = 0, right = 0, bottom = 0;
        uint64_t changes = 0;
        bool operator==(const CandidateKey&) const = default;
    };
    CandidateKey candidatesOf_;
    uint64_t changes_ = 0;               // of the list and of the cells
    std::vector<Sprite*> touched_;       // reported while one sprite moves
    std::vector<Sprite*> justReported_;  // by the last check
    struct Mark {
        Sprite* sprite;
        uint32_t rect;
    };
    std::vector<Mark> marks_;  // set since the last clearing
    bool marksKnown_ = false;
};

extern SpriteList g_spriteList;
