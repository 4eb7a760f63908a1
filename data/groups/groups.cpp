#include "data/groups/groups.h"

namespace zkdata {

std::span<const AssetGroup> AssetGroups() {
    static constexpr AssetGroup kGroups[] = {
        // The engine and the start-up.
        {"palettes", BuildPalettes},             // screen palettes and their translucency tables
        {"logo", BuildLogo},                     // the logo scene's pictures
        {"settings", BuildSettings},             // "config.bin" and "zekrin.ini"
        {"effects", BuildEffects},               // shared effects, object sounds, key display icons
        {"blocks_devices", BuildBlocksDevices},  // terrain blocks and stage devices
        {"enemies", BuildEnemies},               // the crow, pumpkin, fish, flower bee and ghosts
        {"stage_objects", BuildStageObjects},    // the game scene's object templates
        {"music", BuildMusic},                   // the stages' music, as MIDI files
        {"player", BuildPlayer},                 // the shrine maiden: pictures, animations, sounds
        {"editor", BuildEditor},  // the stage editor's pictures, template stages and help page
        {"status", BuildStatus},                 // status display, result screen, jingles
        {"stages", BuildStages},                 // course 1: stage set, stages, titles, layers
        {"milda", BuildMilda},                   // her milda and its balloon
        {"title", BuildTitle},  // title, its menus and backgrounds, demo caption, game-over sounds
        {"techniques", BuildTechniques},  // technique stages, their stage sets and scripts
        {"tutorial", BuildTutorial},      // the explanation window's pad, buttons and cursor
        {"courses", BuildCourses},        // courses 2 to 5: stage sets and stages
        // Later groups go here, one source file each in data/groups/:
        //  - player, milda, effects, objects, enemies, status: the world's sprites,
        //    their ".fai" animations and sounds (stage palette, art/palettes.h);
        //  - stages, stage sets, movement files and play records, written through
        //    the shared format writers of formats/ (linked into this library).
    };
    return kGroups;
}

}  // namespace zkdata
