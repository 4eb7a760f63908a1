// Arbitrary bytes as a stage file loaded by the game scene's stage loading
// into the world (grid, appearance queue, layers, music, title), with the
// templates of the default data set, then released again.
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "data/dataset.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"
#include "game/stage/game_stage.h"
#include "game/stage/object_templates.h"
#include "platform/base/message.h"
#include "world/effects/effect_proto.h"
#include "world/effects/shared_sounds.h"
#include "world/items/item.h"
#include "world/play_globals.h"
#include "world/stage/appear_table.h"
#include "world/stage/stage_map.h"

namespace {

namespace fs = std::filesystem;

// The game loads its files from the working folder; the fuzzer reads its
// corpus from where it was started.  Each run steps into the data set's
// folder and back.
struct InFolder {
    explicit InFolder(const fs::path& folder) : previous(fs::current_path()) {
        fs::current_path(folder);
    }
    ~InFolder() { fs::current_path(previous); }
    fs::path previous;
};

struct World {
    World() : folder(fs::temp_directory_path() / ("zk-fuzz-stage-" + std::to_string(::getpid()))) {
        zkdata::WriteDataSet(zkdata::BuildDataSet(), folder);
        InFolder in(folder);
        platform::SetMessageSink([](const platform::Message&) {});
        MainWindow = platform::Display::Open({"fuzz", platform::DisplayMode::kHeadless});
        InitDirectDraw(320, 240, 8);
        InstallItemCarrier();
        g_spriteList.Init();
        g_stageMap.Init();
        g_appearTable.Init(&g_stageMap);
        LoadEffects();
        LoadSharedSounds();
        templates.Load();
        g_config.bgmOn = 0;
    }
    fs::path folder;
    ObjectTemplates templates;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    InFolder in(world.folder);
    if (std::FILE* f = std::fopen("fuzz.stg", "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    GameStage stage(world.templates);
    stage.Load("fuzz.stg");
    stage.PlaceLayers(stage.restartX, stage.restartY);
    stage.Clear();
    g_stageMap.Clear();
    g_spriteList.Clear();
    g_appearTable.Clear();
    return 0;
}
