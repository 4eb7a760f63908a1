/*
 * Defines the view's shared globals, starting in select mode without a drag.
 */
#include "editor/model/view_state.h"


int32_t g_placeKind = -1;
uint32_t g_draggingObjects = 0;
uint32_t g_screenLineOn = 0;
EditPoint g_screenFrame;
std::string g_startFolder;
uint8_t g_mayClose = 0;
