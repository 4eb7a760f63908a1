// The model runs of the techniques: for each technique stage a player at
// the keyboard who performs the technique on her way to the goal.  Played
// through the technique scene, what she does is recorded as the technique's
// model ("system/tech/tech%d.bin").
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "formats/stage_file.h"
#include "game/tools/stage_floor.h"

class Player;

// What the model sees each frame.
struct ModelView {
    const Player* player = nullptr;
    double worldX = 0;  // her body's middle, world pixels
    double speedX = 0;
    bool grounded = false;
    uint8_t state = 0;
    uint8_t mildaMode = 0;
};

// What the model sees of the player now.
ModelView ViewOf(const Player& player);

class TechniqueModel {
public:
    virtual ~TechniqueModel() = default;
    // The input bits held this frame (the bits of the input bytes).
    virtual uint8_t Keys(const ModelView& view) = 0;
};

// The model of technique `number` (from 1) on its stage, or null when the
// technique has none yet.
std::unique_ptr<TechniqueModel> MakeTechniqueModel(int32_t number, const formats::StageFile& stage);

// A player who runs right through a stage, jumping at the end of the
// ground, at walls and over enemies close ahead (the model of the running
// techniques, and the player of the course tests).
std::unique_ptr<TechniqueModel> MakeStageWalker(const formats::StageFile& stage);

// The numbers of the techniques that have a model.
std::vector<int32_t> ModelledTechniques();
