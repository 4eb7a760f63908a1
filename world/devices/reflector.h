// The reflector: the thrown milda bounces off it, and it plays its flash.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"

class Reflector : public Sprite {
public:
    std::shared_ptr<AniInit> animation;  // shared by every clone

    int LoadTemplate(int32_t z, uint32_t spriteFlags);
    int InitFrom(const Reflector& tmpl);

    void Release() override;
    // -1 rests on frame 0; 1 plays the flash through.
    void SetCommand(int32_t command) override;

private:
    // The ping-pong run turned backwards: at frame 0 it stays there.
    void RestOnFirstFrame();
};
