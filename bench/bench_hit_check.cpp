// The enemies' contact passes on a full display list of 1024 sprites: 50 and
// 200 enemies, standing on blocks (each pass finds contacts) or floating
// clear of everything (no contacts).  One frame of MoveAll, where the passes
// run; the blocks and the enemies' own motion cost next to nothing.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>

#include "engine/sprite/sprite_list.h"
#include "world/enemies/enemy.h"
#include "world/objects/hit_attr.h"
#include "world/stage/stage_map.h"

namespace {

std::shared_ptr<AniInit> OneFrame(std::initializer_list<std::pair<IntRect, int32_t>> rects,
                                  int32_t w, int32_t h, uint8_t faceRight = 1) {
    auto a = std::make_shared<AniInit>();
    a->rect = {0, 0, w, h};
    a->framesPerRow = 1;
    a->frameCount = 1;
    a->playFlags = ANI_LOOP;
    a->faceRight = faceRight;
    a->durations = {1};
    a->rectAttrs.assign(AniInit::kHitSlots, 0);
    a->all_hitRect.assign(AniInit::kHitSlots, IntRect{});
    a->hitsPerFrame = int32_t(rects.size());
    size_t i = 0;
    for (const auto& [r, attr] : rects) {
        a->all_hitRect[i] = r;
        a->rectAttrs[i++] = uint32_t(attr);
    }
    return a;
}

// An enemy that stands still where it is put (no gravity), with a body and a
// ledge sensor, so that each frame runs both of its passes.
struct StillEnemy : Enemy {
    void StartFall(int32_t previous) override {
        Enemy::StartFall(previous);
        gravity = 0.0;
    }
};

struct Stage {
    std::shared_ptr<AniInit> block, walkRight, walkLeft;
    std::deque<Sprite> blocks;
    std::deque<StillEnemy> enemies;

    Stage(int enemyCount, bool contacts) {
        g_spriteList.Init();
        g_stageMap.Init();
        g_stageMap.SetSize(40, 30);
        block = OneFrame({{{0, 0, 16, 16}, HIT_SOLID}}, 16, 16);
        walkRight = OneFrame({{{0, 0, 16, 16}, HIT_ENEMY}, {{16, 16, 17, 18}, HIT_LEDGE}}, 16, 16);
        walkLeft = OneFrame({{{0, 0, 16, 16}, HIT_ENEMY}, {{-1, 16, 0, 18}, HIT_LEDGE}}, 16, 16, 0);
        const int blockCount = SpriteList::kCapacity - enemyCount;
        // Blocks in rows of 20 across the screen and far beyond it.
        for (int i = 0; i < blockCount; ++i) {
            Sprite& b = blocks.emplace_back();
            b.Create(0, 0, 140, SP_HITRECT);
            b.SetAni(block.get());
            b.hitSideMask = 15;
            b.posX = double((i % 20) * 16);
            b.posY = double(64 + (i / 20) * 32);
            g_spriteList.Add(&b);
        }
        for (int i = 0; i < enemyCount; ++i) {
            StillEnemy& e = enemies.emplace_back();
            e.Create(0, 0, 120, SP_MOVE);
            e.walkRight = walkRight;
            e.walkLeft = walkLeft;
            e.facing = 1;
            // On every other block's top, or apart from each other in the open
            // to the right of the blocks.
            if (contacts) {
                e.posX = double((i % 10) * 32);
                e.posY = double(64 + (i / 10) * 32 - 16);
            } else {
                e.posX = double(400 + (i % 20) * 20);
                e.posY = double((i / 20) * 20);
            }
            g_spriteList.Add(&e);
            e.SetCommand(-1);
            e.SetCommand(1);
        }
    }
    ~Stage() {
        g_spriteList.Init();
        g_stageMap.Init();
    }
};

void Passes(benchmark::State& state, bool cells) {
    Stage stage(int(state.range(0)), state.range(1) != 0);
    SpriteList::cellsEnabled = cells;
    g_spriteList.MoveAll();  // settles the first frame
    for (auto _ : state) {
        g_spriteList.MoveAll();
        benchmark::ClobberMemory();
    }
    SpriteList::cellsEnabled = true;
    state.counters["contacts"] = double(stage.enemies.front().maxY != Enemy::kNoFloor);
}

void BM_EnemyPasses_Cells(benchmark::State& s) {
    Passes(s, true);
}
void BM_EnemyPasses_WholeList(benchmark::State& s) {
    Passes(s, false);
}
// 50 and 200 enemies, without and with contacts.
void Cases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"enemies", "contacts"})->Unit(benchmark::kMicrosecond);
    for (int contacts : {0, 1})
        for (int enemies : {50, 200}) b->Args({enemies, contacts});
}
BENCHMARK(BM_EnemyPasses_Cells)->Apply(Cases);
BENCHMARK(BM_EnemyPasses_WholeList)->Apply(Cases);

}  // namespace

BENCHMARK_MAIN();
