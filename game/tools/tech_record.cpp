/*
 * Plays each modelled technique through the technique scene, with a model choosing the keys, and
 * turns the result into a play record. RecordTechniqueModel gives RunScene two hooks: one sets up
 * the settings and stage, the other runs before a frame, samples the player, asks the model and
 * passes its keys to the scripted input. The hooks work on globals shared with the game, so the
 * recording buffer is read as soon as the clear state is seen. WriteTechniqueModels repeats this
 * for the listed techniques and saves the cleared runs.
 */
#include "game/tools/tech_record.h"

#include <cmath>
#include <cstdio>

#include "engine/sprite/sprite_list.h"
#include "formats/file_io.h"
#include "formats/stage_file.h"
#include "game/app/game_globals.h"
#include "game/scenes/technique_scene.h"
#include "game/tools/scene_run.h"
#include "game/tools/tech_models.h"
#include "platform/input/scripted_input.h"
#include "world/enemies/enemy.h"
#include "world/play_globals.h"
#include "world/stage/stage_map.h"

namespace {

constexpr uint32_t kFrameLimit = 4000;
constexpr int32_t kModelCourse = 8;  // every technique stage, in the order of both sets
constexpr char kAuthor[] = "zekrin data";

std::string TechPath(int32_t number, const char* suffix) {
    char path[48];
    std::snprintf(path, sizeof path, "system/tech/tech%d%s", number, suffix);
    return path;
}

// The frame as the model saw it, with the enemy in play nearest to her.
ModelFrame FrameOf(const Player& p, const ModelView& view, uint8_t keys) {
    // Adding the scroll turns a sprite's position into a world position.
    const double sx = g_stageMap.scrollX, sy = g_stageMap.scrollY;
    ModelFrame f{keys,     p.state,  p.milda.mode,      view.worldX,      p.posY + sy,
                 p.speedX, p.speedY, p.milda.posX + sx, p.milda.posY + sy};
    // Means nothing until `f.enemy` is set, so the first living enemy is taken at any distance.
    double best = 0;
    for (int32_t i = 0; i < g_spriteList.count; ++i) {
        const auto* e = dynamic_cast<const Enemy*>(g_spriteList.items[size_t(i)]);
        if (!e || e->dead) continue;
        const double d = std::abs(e->posX + sx - view.worldX);
        // Only the horizontal distance counts, and a tie keeps the earlier sprite: with 40, 25 and
        // 25 the second one stays.
        if (f.enemy && d >= best) continue;
        f.enemy = true;
        best = d;
        f.ex = e->posX + sx;
        f.ey = e->posY + sy;
    }
    return f;
}

}  // namespace

// Bit i stands for entry i of `keys`, and clear bits are passed on too, so keys of the last frame
// are let go. With bits 0x09, bits 0 and 3 hold up and right and the others are released.
void HoldBits(platform::ScriptedInput& input, uint8_t bits) {
    const formats::ConfigRecord& c = g_config;
    const uint16_t keys[] = {c.keyUp, c.keyDown, c.keyLeft, c.keyRight,
                             c.keyA,  c.keyB,    c.keyC,    c.keyD};
    // A setting of 256 or more is skipped, since the cast to a byte would turn it into another key
    // (256 into 0).
    for (int bit = 0; bit < 8; ++bit)
        if (keys[bit] < 256) input.SetKey(uint8_t(keys[bit]), bits & (1 << bit));
}

std::optional<RecordedModel> RecordTechniqueModel(
    int32_t number, const std::function<void(const std::string&)>& message) {
    formats::Result<formats::StageFile> stage = formats::LoadStageFile(TechPath(number, ".stg"));
    if (!stage) return std::nullopt;
    std::unique_ptr<TechniqueModel> model = MakeTechniqueModel(number, *stage);
    if (!model) return std::nullopt;

    RecordedModel out;
    platform::ScriptedInput input;
    TechniqueScene& scene = TheTechniqueScene();
    SceneRunOptions options;
    options.message = message;
    options.start = [&] {
        // Recorded as a player with the default settings records it.
        g_config.recordPlay = 1;
        g_config.askAfterClear = g_config.askAfterMiss = 0;
        g_config.bgmOn = 0;
        g_courseNo = kModelCourse;
        // Techniques count from 1 and stages from 0, so technique 1 is stage 0; the stage code
        // below uses the same shift.
        g_stageNo = number - 1;
        EnterInstead(scene);
    };
    options.beforeFrame = [&](uint32_t frame) {
        // Ends a run that never reaches the goal; `cleared` then stays false and the record has no
        // frames.
        if (frame > kFrameLimit) return false;
        // Tested before the model is asked, so the goal frame adds nothing to `states`,
        // `mildaModes` or `frames`.
        if (scene.playState == PLAY_CLEAR) {
            out.cleared = true;
            out.goalFrame = frame;
            // The buffer holds four bytes a frame, of which the first three are copied. The
            // minimum keeps the loop inside it: 4000 bytes allow at most 1000 frames.
            const uint32_t frames =
                std::min<uint32_t>(g_recordFrames, uint32_t(g_recordBuffer.size() / 4));
            for (uint32_t i = 0; i < frames; ++i)
                out.record.frames.push_back(
                    {g_recordBuffer[4 * i], g_recordBuffer[4 * i + 1], g_recordBuffer[4 * i + 2]});
            return false;
        }
        const Player& p = scene.player;
        const ModelView view = ViewOf(p);
        const uint8_t keys = model->Keys(view);
        out.states.push_back(p.state);
        out.mildaModes.push_back(p.milda.mode);
        out.frames.push_back(FrameOf(p, view, keys));
        HoldBits(input, keys);
        return true;
    };
    RunScene(options);
    // Filled in for an uncleared run as well, so callers must look at `cleared` before using the
    // record.
    out.record.form = formats::PlayRecordForm::Plain;
    out.record.stageCode = formats::MakeStageCode(kModelCourse, number - 1);
    out.record.author = kAuthor;
    return out;
}

bool WriteTechniqueModels(const std::function<void(const std::string&)>& log) {
    bool ok = true;
    for (int32_t number : ModelledTechniques()) {
        std::optional<RecordedModel> model =
            RecordTechniqueModel(number, [&](const std::string& text) {
                log("technique " + std::to_string(number) + ": " + text);
            });
        if (!model || !model->cleared) {
            log("technique " + std::to_string(number) + ": the model did not reach the goal");
            ok = false;
            // One failed model does not stop the others; `ok` remembers it for the result.
            continue;
        }
        // Encoded once and saved twice: technique 3 gives tech3.bin and tech3t.bin from the same
        // bytes.
        const formats::Result<std::vector<uint8_t>> bytes = formats::WritePlayRecord(model->record);
        for (const char* suffix : {".bin", "t.bin"}) {
            if (!formats::SaveEncoded(TechPath(number, suffix), bytes)) {
                log(TechPath(number, suffix) + " could not be written");
                ok = false;
            }
        }
    }
    return ok;
}
