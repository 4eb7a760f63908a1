// The ground of a stage as the players at the keyboard of the tests and the
// technique models see it: where its ground blocks are.
#pragma once

#include <vector>

#include "formats/stage_file.h"

// One stretch of ground blocks, world pixels.
struct FloorSpan {
    double left, right;
};

// Every ground block of the stage, sorted from the left.
std::vector<FloorSpan> FloorSpansOf(const formats::StageFile& stage);

// There is ground below world x.
bool OnFloor(const std::vector<FloorSpan>& spans, double x);
