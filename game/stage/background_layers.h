// The background of the scenes that show a stage behind their own drawing
// (the title's menus, the ending's credits): its layers, standing where their
// records put them and drifting left.  (Its palette: LoadStagePalette of
// game/stage/stage_reader.h.)
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sprite/sprite.h"

using BackgroundLayers = std::array<std::unique_ptr<Sprite>, 32>;

// Makes the pictures of layers 0-15 (z_order their index) and every
// landscape layer, and adds each to the display list; a slot without one
// holds none.  0 after the reader's message.
int LoadBackgroundLayers(std::string_view path, BackgroundLayers& layers);
// Reloads the layers' images after a surface loss; 0 at the first failure.
int RestoreBackgroundLayers(std::string_view path, BackgroundLayers& layers);
// Releases and frees every layer.
void ReleaseBackgroundLayers(BackgroundLayers& layers);
// One frame of the drift: every layer moves left by its horizontal scroll factor.
void ScrollBackgroundLayers(BackgroundLayers& layers);
