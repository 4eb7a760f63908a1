// The stage editor on a stage of the largest size the grid takes: opening it
// and drawing one full view, and the redraw after each mouse move of a
// one-object drag.  Pictures of 32 x 32 pixels stand for every type.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "editor/model/edit_map.h"
#include "editor/model/edit_scene.h"
#include "editor/model/editor_state.h"
#include "editor/model/selection.h"
#include "editor/model/view_state.h"
#include "editor/render/edit_pictures.h"
#include "editor/view/view_core.h"
#include "formats/stage_file.h"
#include "platform/base/message.h"
#include "world/objects/object_types.h"

namespace {

// Ignores what the view asks of its window, so the timings hold the editor's own work and no
// window system is needed.
class NoWindow : public ViewHost {
public:
    void Repaint() override {}
    void SetCursor(ViewCursor) override {}
    void StartDragTimer() override {}
    void StopDragTimer() override {}
    void SetPositionPane(std::string_view) override {}
    void SetZPane(std::string_view) override {}
    void SetScrollBars(int32_t, int32_t, int32_t, int32_t) override {}
    void ShowPopupMenu(const PopupMenuModel&, int32_t, int32_t) override {}
    // An empty answer: no bulk placement is ever supplied.
    std::optional<BulkPlacement> AskBulkPlacement(bool) override { return std::nullopt; }
    void Quit() override {}
};

constexpr int32_t kMapWidth = 1999, kMapHeight = 100;  // 199900 cells
constexpr int32_t kClientWidth = 1280, kClientHeight = 960;

void MakePictures() {
    for (int32_t t = 0; t < kObjectTypeCount; ++t) {
        auto s = platform::Surface::Create(32, 32, platform::SurfaceMemory::kSystem);
        s->Fill(static_cast<uint8_t>(10 + t));
        // Rows 0, 5 and on to 30 each get one pixel of the key colour on the diagonal, so a
        // picture has seven transparent holes.
        for (int y = 0; y < 32; y += 5) s->Row(y)[y] = 253;
        s->SetColorKey(253);
        g_editPictures.MutableType(t) = {s, 32, 32};
        g_editImageSizes.SetType(t, {32, 32});
    }
    // Has to follow the loop, which would set this type back to 32 x 32. Only the recorded size
    // changes; the picture itself stays 32 x 32.
    g_editImageSizes.SetType(OBJ_SOIL_BLOCK, {256, 64});
    g_editImageSizes.SetSpecial(EditSpecialImage::Digits, {80, 14});
}

formats::StageObject Object(int32_t type, int32_t kind, int32_t x, int32_t y, int32_t z) {
    formats::StageObject o;
    o.record.type = type;
    o.record.kind = kind;
    o.record.cellX = x;
    o.record.cellY = y;
    o.record.z = z;
    o.record.revealDir = 2;
    o.record.hitSideMask = 15;
    return o;
}

// The ground along the whole stage, platforms, coins and numbered enemies:
// about ten thousand objects, every second cell of every second ground row
// taken.
std::vector<uint8_t> LargestStage() {
    formats::StageFile s;
    s.header.mapWidth = s.header.stageWidth = kMapWidth;
    s.header.mapHeight = kMapHeight;
    s.header.startY = kMapHeight * 8 - 240;
    int enemy = 0;
    for (int32_t y = 0; y < kMapHeight; ++y) {
        for (int32_t x = 0; x < kMapWidth; ++x) {
            // Rows 84, 86 and on to 98 with 1000 blocks each make 8000 objects; the branches below
            // add 167, 84 and 50, or 8301 in all.
            if (y >= 84 && x % 2 == 0 && y % 2 == 0)
                s.objects.push_back(Object(OBJ_STONE_BLOCK, OBJ_STONE_BLOCK, x, y, 140));
            else if (y == 60 && x % 12 == 0)
                s.objects.push_back(Object(OBJ_GROUND_BLOCK, OBJ_GROUND_BLOCK, x, y, 140));
            else if (y == 56 && x % 24 == 4)
                s.objects.push_back(Object(OBJ_N_COIN, OBJ_N_COIN, x, y, 130));
            else if (y == 78 && x % 40 == 20 && enemy < 1000) {
                // x runs 20, 60 and on to 1980, so the enemies are numbered 0 to 49 and the limit
                // of 1000 is not reached at this width.
                formats::StageObject e = Object(OBJ_ZOMBIE, OBJ_ZOMBIE, x, y, 120);
                e.record.numbered = 1;
                e.record.enemyNumber = enemy++;
                e.record.appearMethod = 1;
                s.objects.push_back(e);
            }
        }
    }
    auto bytes = formats::WriteStage(s);
    // Checked before the result is dereferenced; without a stage there is nothing to measure.
    if (!bytes) std::abort();
    return *bytes;
}

// The view is given ui and window, so both are declared before it: members are destroyed in
// reverse order, and the view goes first.
struct Editor {
    Editor() {
        platform::SetMessageSink([](const platform::Message&) {});
        InstallEditorImageLoading();
        MakePictures();
        view = std::make_unique<ViewCore>("/nonexistent/Tessaro2.ini", ui, window);
        view->SetClientSize(kClientWidth, kClientHeight);
    }
    NullEditorUi ui;
    NoWindow window;
    std::unique_ptr<ViewCore> view;
};

// Built at the first call and shared by both benchmarks, which ask for it before their timed
// loops. State left in the view therefore carries over to the next run.
Editor& TheEditor() {
    static Editor editor;
    return editor;
}

const std::vector<uint8_t>& Stage() {
    static const std::vector<uint8_t> bytes = LargestStage();
    return bytes;
}

void BM_OpenAndDrawLargestStage(benchmark::State& state) {
    Editor& e = TheEditor();
    for (auto _ : state) {
        if (e.view->io.LoadStageBytes(Stage()) != LoadResult::Loaded) state.SkipWithError("load");
        benchmark::DoNotOptimize(e.view->PrepareFrame());
    }
    // Read after the loop, so it reports the scene as the last frame left it.
    state.counters["drawn"] = static_cast<double>(g_mainScene.Count());
}

void BM_RedrawWhileDraggingOneObject(benchmark::State& state) {
    Editor& e = TheEditor();
    e.view->io.LoadStageBytes(Stage());
    e.view->PrepareFrame();
    e.view->ScrollTo(4000, kMapHeight * 8 - kClientHeight);
    // Prepared again after the scroll, as the search below picks its block by view position.
    e.view->PrepareFrame();
    // Press on a ground block near the middle of the view and drag it.
    int32_t x = 0, y = 0;
    // Takes the first match in draw list order. Comparing kind with a type constant works because
    // LargestStage gives its objects the same number for both.
    for (EditObject* o : g_mainScene.DrawList())
        if (o->kind == OBJ_STONE_BLOCK && o->viewX > 600 && o->viewY > 0) {
            // Four pixels in from the corner, so the press lands on the block and not on its edge.
            x = o->viewX + 4;
            y = o->viewY + 4;
            break;
        }
    e.view->controller.OnLButtonDown(x, y, {});
    // Draws the result of the press outside the timed loop, which then measures moves alone.
    e.view->PrepareFrame();
    int step = 0;
    for (auto _ : state) {
        // Each move differs from the one before: step 5 is 5 right and 2 up, step 63 is 63 right
        // and 31 up, then step 0 returns to the start.
        step = (step + 1) % 64;
        e.view->controller.OnMouseMove(x + step, y - step / 2);
        benchmark::DoNotOptimize(e.view->PrepareFrame());
    }
    // Ends the drag, or the shared view would still be dragging when the library runs this
    // function again.
    e.view->controller.OnLButtonUp(x + step, y);
    state.counters["drawn"] = static_cast<double>(g_mainScene.Count());
}

}  // namespace

BENCHMARK(BM_OpenAndDrawLargestStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWhileDraggingOneObject)->Unit(benchmark::kMillisecond);

// Written out in place of BENCHMARK_MAIN so that the budgets can be printed before the results.
// They are only printed: a slower run still returns 0.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("Budgets: open and draw at most 100 ms; a redraw during a drag at most 5 ms\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
