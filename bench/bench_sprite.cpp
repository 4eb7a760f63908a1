// Colour-keyed 8-bit sprite blits against SDL_BlitSurface on the same INDEX8
// pixels, and one frame of the display list with 1024 moving sprites.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"

namespace {

constexpr uint8_t kKey = 0;

// A sprite sheet: a transparent background (kKey) around shapes, with runs of
// a few to a few dozen pixels either way.  Its top-left pixel, which becomes
// the sprite's key, is a shape's colour (16), not kKey.
void Paint(platform::Surface& s) {
    for (int32_t y = 0; y < s.height(); ++y)
        for (int32_t x = 0; x < s.width(); ++x) {
            const int32_t cx = x % 32 - 16, cy = y % 32 - 16;
            const bool inside = cx * cx + cy * cy < 150 || (x / 5 + y / 7) % 4 == 0;
            s.Row(y)[x] = inside ? uint8_t(16 + (x * 7 + y * 3) % 200) : kKey;
        }
}

// The engine's sprite of that size, with its SDL twin sharing the pixels.
struct KeyedPair {
    Sprite sprite;
    SDL_Surface* sdlSource = nullptr;
    SDL_Surface* sdlTarget = nullptr;
    SDL_Palette* palette = nullptr;

    KeyedPair(int32_t w, int32_t h) {
        BackBuffer = platform::Surface::Create(kScreenWidth, kScreenHeight);
        BackBuffer->Fill(3);
        sprite.Create(w, h, 1, SP_COLORKEY);
        Paint(*sprite.surface);
        sprite.ChangeColorkey(1);
        sdlSource = SDL_CreateRGBSurfaceWithFormatFrom(
            sprite.surface->pixels(), w, h, 8, sprite.surface->pitch(), SDL_PIXELFORMAT_INDEX8);
        sdlTarget =
            SDL_CreateRGBSurfaceWithFormatFrom(BackBuffer->pixels(), kScreenWidth, kScreenHeight, 8,
                                               BackBuffer->pitch(), SDL_PIXELFORMAT_INDEX8);
        // One palette for both, so SDL copies indices without mapping them.
        palette = SDL_AllocPalette(256);
        SDL_SetSurfacePalette(sdlSource, palette);
        SDL_SetSurfacePalette(sdlTarget, palette);
        // The sprite's own key (its top-left pixel), so both draw one picture.
        SDL_SetColorKey(sdlSource, SDL_TRUE, sprite.colorKey);
    }

    // The screen after one blit at (x, y) onto a cleared back buffer.
    std::vector<uint8_t> Screen() const {
        std::vector<uint8_t> out;
        for (int32_t row = 0; row < kScreenHeight; ++row)
            out.insert(out.end(), BackBuffer->Row(row), BackBuffer->Row(row) + kScreenWidth);
        return out;
    }
    // Both blits give the same screen: the timings compare like with like.
    bool SameOutput(int32_t x, int32_t y) {
        BackBuffer->Fill(3);
        sprite.Blit(x, y);
        const std::vector<uint8_t> ours = Screen();
        BackBuffer->Fill(3);
        SDL_Rect to{x, y, sprite.frameWidth, sprite.frameHeight};
        SDL_BlitSurface(sdlSource, nullptr, sdlTarget, &to);
        return ours == Screen();
    }
    ~KeyedPair() {
        SDL_FreeSurface(sdlSource);
        SDL_FreeSurface(sdlTarget);
        SDL_FreePalette(palette);
        sprite.Release();
        BackBuffer.reset();
    }
};

void Ours(benchmark::State& state, int32_t w, int32_t h, int32_t x, int32_t y) {
    KeyedPair pair(w, h);
    if (!pair.SameOutput(x, y)) return state.SkipWithError("the two blits draw differently");
    for (auto _ : state) {
        pair.sprite.Blit(x, y);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(w) * h);
}

void Sdl(benchmark::State& state, int32_t w, int32_t h, int32_t x, int32_t y) {
    KeyedPair pair(w, h);
    if (!pair.SameOutput(x, y)) return state.SkipWithError("the two blits draw differently");
    for (auto _ : state) {
        SDL_Rect to{x, y, w, h};
        SDL_BlitSurface(pair.sdlSource, nullptr, pair.sdlTarget, &to);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(w) * h);
}

void BM_KeyedBlit32x32_Sprite(benchmark::State& s) {
    Ours(s, 32, 32, 100, 80);
}
void BM_KeyedBlit32x32_SDL(benchmark::State& s) {
    Sdl(s, 32, 32, 100, 80);
}
void BM_KeyedBlit320x240_Sprite(benchmark::State& s) {
    Ours(s, 320, 240, 0, 0);
}
void BM_KeyedBlit320x240_SDL(benchmark::State& s) {
    Sdl(s, 320, 240, 0, 0);
}

BENCHMARK(BM_KeyedBlit32x32_Sprite);
BENCHMARK(BM_KeyedBlit32x32_SDL);
BENCHMARK(BM_KeyedBlit320x240_Sprite);
BENCHMARK(BM_KeyedBlit320x240_SDL);

// One frame of a busy display list: 1024 animated, moving, colour-keyed
// 16 x 16 sprites from one shared sheet, moved and drawn.
void BM_DisplayList1024_MoveAllDrawAll(benchmark::State& state) {
    BackBuffer = platform::Surface::Create(kScreenWidth, kScreenHeight);
    Sprite sheet;
    sheet.Create(128, 16, 1, SP_COLORKEY);
    Paint(*sheet.surface);
    sheet.ChangeColorkey(1);
    AniInit walk;
    walk.rect = {0, 0, 16, 16};
    walk.framesPerRow = 8;
    walk.frameCount = 8;
    walk.playFlags = ANI_LOOP;
    walk.durations.assign(8, 4);
    walk.rectAttrs.assign(8 * AniInit::kHitSlots, 0);
    walk.all_hitRect.assign(8 * AniInit::kHitSlots, IntRect{2, 2, 14, 14});
    walk.hitsPerFrame = 1;
    std::deque<Sprite> sprites(SpriteList::kCapacity);
    g_spriteList.Init();
    for (size_t i = 0; i < sprites.size(); ++i) {
        Sprite& s = sprites[i];
        s.Copy(sheet);
        s.flags = SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT;
        s.z_order = int32_t(i % 1025);
        s.SetAni(&walk);
        s.killOffscreen = 0;
        s.posX = double(i * 37 % 300);
        s.posY = double(i * 53 % 220);
        s.vx = (i % 2 ? 0.5 : -0.5);
        s.maxY = 230;
        s.minY = 0;
        g_spriteList.Add(&s);
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        g_spriteList.MoveAll();
        g_spriteList.DrawAll();
        for (Sprite& s : sprites)
            if (s.posX < -16 || s.posX > 320) s.vx = -s.vx;
        benchmark::ClobberMemory();
    }
    // The time of one frame as a percentage of the 17 ms frame budget.
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    state.counters["percent_of_17ms"] =
        state.iterations() ? spent.count() / double(state.iterations()) / 17.0 * 100.0 : 0.0;
    g_spriteList.Clear();
    BackBuffer.reset();
}
BENCHMARK(BM_DisplayList1024_MoveAllDrawAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
