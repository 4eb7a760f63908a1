/*
 * Defines the shared sprite settings, which start with the header's defaults.
 */
#include "engine/sprite/sprite_settings.h"

SpriteSettings g_spriteSettings;
