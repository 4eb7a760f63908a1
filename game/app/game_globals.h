// The game flow's globals: the course and stage chosen, and the title's
// menu state, which outlives the title's visits.
#pragma once

#include <cstdint>

extern int32_t g_courseNo;     // 1-5 the courses, 8 and 9 the technique courses
extern int32_t g_stageNo;      // index in the course's stage list; -1 a single user stage
extern uint8_t g_allComplete;  // every stage of the course run cleared complete

extern int32_t g_menuState;      // -1: the title menu not yet shown
extern int32_t g_menuCursor;     // item under the cursor
extern int32_t g_menuSubChoice;  // the second selector
