// The registry of asset groups: one source file per group of files, each
// adding its files (with their manifest entries) to the data set.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "data/dataset.h"

namespace zkdata {

struct AssetGroup {
    const char* name;
    void (*build)(DataSet& set);
};

// Every group, in build order.
std::span<const AssetGroup> AssetGroups();

void BuildPalettes(DataSet& set);       // groups/palettes.cpp
void BuildLogo(DataSet& set);           // groups/logo.cpp
void BuildSettings(DataSet& set);       // groups/settings.cpp
void BuildEffects(DataSet& set);        // groups/effects.cpp
void BuildBlocksDevices(DataSet& set);  // groups/blocks_devices.cpp
void BuildEnemies(DataSet& set);        // groups/enemies.cpp
void BuildStageObjects(DataSet& set);   // groups/stage_objects.cpp
void BuildMusic(DataSet& set);          // groups/music.cpp
void BuildPlayer(DataSet& set);         // groups/player.cpp
void BuildEditor(DataSet& set);         // groups/editor.cpp
void BuildStatus(DataSet& set);         // groups/status.cpp
void BuildStages(DataSet& set);         // groups/stages.cpp
void BuildMilda(DataSet& set);          // groups/milda.cpp
void BuildTitle(DataSet& set);          // groups/title.cpp
void BuildTechniques(DataSet& set);     // groups/techniques.cpp
void BuildTutorial(DataSet& set);       // groups/tutorial.cpp
void BuildCourses(DataSet& set);        // groups/courses.cpp

// The name of stage `stage` (from 1) of course `course` (2 to 5; empty for
// others), as its stage file and the time-attack menus give it.
std::string CourseStageName(int32_t course, int32_t stage);

}  // namespace zkdata
