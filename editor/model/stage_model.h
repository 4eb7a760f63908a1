// The grid's side of reading and writing a stage file: the header values
// and the object records.  The texts and the layers belong to the view and
// the renderer.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "formats/stage_file.h"

// Resizes the grid to the header's map size (refused: false, the grid
// keeps its size), then takes the stage width, the start and the
// auto-scroll either way.
bool LoadStageHeader(const formats::StageHeader& header);

// Puts every record into the grid at its cell moved by (dx, dy), through the
// factory by its kind (a cell outside the grid is brought to its edge, as
// placing does): inner-corner pieces are passed over; records of types
// outside 0 to 151, of kinds outside the table and numbered ones with a
// number outside 0 to 1023 are refused (told to `refused`); a Z outside 0
// to 65536 is brought to 0 or 255.  A numbered object enters the enemy table
// at its number.  The selection is emptied.
using RefusedRecord = std::function<void(const formats::ObjectRecord& record)>;
void LoadStageObjects(std::span<const formats::StageObject> objects, int32_t dx, int32_t dy,
                      const RefusedRecord& refused = {});

// The map resize of the stage settings, in memory: the grid takes the new
// size and every object moves by (dx, dy) cells, one that falls outside
// coming to the grid's edge as placing brings it; the start, the stage
// width and the auto-scroll stay (the caller sets them).  False after the
// refusal message when the grid does not take the size (nothing changes).
// Undo steps name the old cells: the caller empties the undo queue.
bool ResizeStageMap(int32_t w, int32_t h, int32_t dx, int32_t dy,
                    const RefusedRecord& refused = {});

// The header values of the grid (map size, stage width, start, auto-scroll).
formats::StageHeader MakeStageHeader();

// Every object of the grid, row by row, each row from column 0.
std::vector<formats::StageObject> CollectStageObjects();
