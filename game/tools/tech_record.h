// Recording the technique models: each modelled technique stage played
// through the technique scene by its model (tools/tech_models.h) with the
// recording on, up to the goal; the record is the model run
// ("system/tech/tech%d.bin") and the explanation's run ("tech%dt.bin").
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "formats/play_record.h"

namespace platform {
class ScriptedInput;
}

// Holds the keys of the settings ("config.bin" as loaded) for the input bits.
void HoldBits(platform::ScriptedInput& input, uint8_t bits);

// What the model saw and did in one frame (for checks and the trace).
struct ModelFrame {
    uint8_t keys = 0;  // the input bits it held
    uint8_t state = 0, mildaMode = 0;
    double x = 0, y = 0;    // her body's middle and her top, world pixels
    double vx = 0, vy = 0;  // her speeds
    double mx = 0, my = 0;  // the milda's world position
    bool enemy = false;     // an enemy is in play: the nearest one's world position
    double ex = 0, ey = 0;
};

struct RecordedModel {
    formats::PlayRecord record;
    bool cleared = false;             // the goal was reached
    uint32_t goalFrame = 0;           // the frame of the goal
    std::vector<uint8_t> states;      // the player's state each frame (for checks)
    std::vector<uint8_t> mildaModes;  // the milda's mode each frame
    std::vector<ModelFrame> frames;
};

// Runs in the working folder (the data set's).  Nullopt when the technique
// has no model or its stage cannot be read.
std::optional<RecordedModel> RecordTechniqueModel(
    int32_t number, const std::function<void(const std::string&)>& message);

// Records every modelled technique and writes both files of each; false (with
// `log` told why) when a model did not reach its goal or a file could not be
// written.
bool WriteTechniqueModels(const std::function<void(const std::string&)>& log);
