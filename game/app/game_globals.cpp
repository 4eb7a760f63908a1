/*
 * Holds the game flow's globals; InitGame later sets all but g_courseNo again.
 */
#include "game/app/game_globals.h"

int32_t g_courseNo = 0;
int32_t g_stageNo = 0;
uint8_t g_allComplete = 0;

int32_t g_menuState = -1;
int32_t g_menuCursor = 0;
int32_t g_menuSubChoice = 0;
