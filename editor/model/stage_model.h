// The grid's side of reading and writing a stage file: the header values
// and the object records.  The texts and the layers belong to the view and
// the renderer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formats/stage_file.h"

// Resizes the grid to the header's map size (refused: false, nothing
// changed), then takes the stage width, the start and the auto-scroll.
bool LoadStageHeader(const formats::StageHeader& header);

// Puts every record into the grid at its cell moved by (dx, dy), through the
// factory by its kind: inner-corner pieces, types outside 0 to 151 and kinds
// outside the table are passed over; a Z outside 0 to 65536 is brought to 0
// or 255.  A numbered object enters the enemy table at its number.  The
// selection is emptied.
void LoadStageObjects(std::span<const formats::StageObject> objects, int32_t dx, int32_t dy);

// The header values of the grid (map size, stage width, start, auto-scroll).
formats::StageHeader MakeStageHeader();

// Every object of the grid, row by row, each row from column 0.
std::vector<formats::StageObject> CollectStageObjects();
