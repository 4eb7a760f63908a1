// The small torii of a checkpoint, in two halves: passed by the player, both
// halves sink into the ground and vanish.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/sound/static_sound.h"
#include "engine/sprite/sprite.h"

class ToriiGate : public Sprite {
public:
    static constexpr int32_t kSinkFrames = 100;

    ToriiGate* partner = nullptr;
    int32_t sinkFrames = 0;
    // Where the stage restarts once this checkpoint is passed (the camera's
    // position, set by the object factory; 0 in the templates).
    int32_t retryX = 0, retryY = 0;
    StaticSound breakSound;

    // The image, then the sound of its breaking; 0 when either fails.
    int LoadTemplate(std::string_view imageName, int32_t z, uint32_t spriteFlags);
    int InitFrom(const ToriiGate& tmpl);

    void Release() override;
    // The first -2 starts the sinking of both halves.
    void SetCommand(int32_t command) override;
    // Sinking (command -2): a pixel a frame, gone after 100 frames.
    void DieAtAniEnd() override;
};
