// The playing scene: plays the stages of a course one after the other, a
// single user stage or the stage of a test play.  From Enter to Leave it owns
// everything a stage needs that does not come from the stage file: the
// player, the status display, the key display, the replay-save prompt, the
// result screen, the effect prototypes and shared sounds, and one template of
// every object type.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/static_sound.h"
#include "engine/sprite/ani_init.h"
#include "engine/sprite/circle_clip.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/text_sprite.h"
#include "formats/stage_records.h"
#include "game/play/status_display.h"
#include "game/scenes/scene.h"
#include "game/stage/game_stage.h"
#include "game/stage/object_templates.h"
#include "world/keyview/key_view.h"
#include "world/player/player.h"

// `GameScene::playState`.
enum PlayState : int32_t {
    PLAY_TITLE_SLIDE = 0,  // the stage title slides in and bounces; play runs
    PLAY_TITLE_CUT = 1,    // the stage title is cut away from the right
    PLAY_RUN = 2,
    PLAY_MISS = 100,   // the miss sequence (PlayerDeadStep)
    PLAY_CLEAR = 101,  // the goal and result sequence (StageClearStep)
};

class GameScene : public Scene {
public:
    GameScene();

    int Enter() override;
    void Leave() override;
    int Frame() override;
    int Restore() override;
    virtual void PlayerDeadStep();
    virtual void StageClearStep();
    virtual void StartStage();
    virtual int InputStep();

    // Releases the stage in play before another is loaded.
    void ClearStage();
    // The stage list from a stage-set file; 1 (with its message, the list
    // untouched) for a file not named as one.
    int LoadStageSet(std::string_view path, int notStageSet);
    // The title's choice of one user stage for the next Enter.
    void SetUserStage(std::string_view path);
    void MakeUserStageList();
    int LoadSounds();
    void ReleaseSounds();
    int LoadEffects();
    void ReleaseEffects();
    int RestoreEffects();

    int LoadStagePalette(std::string_view path) { return stage.LoadPalette(path); }
    int LoadStage(std::string_view path) { return stage.Load(path); }
    int ReloadStageImages(std::string_view path) { return stage.ReloadImages(path); }
    Sprite* CreateStageObject(std::string_view moveName, formats::ObjectRecord record) {
        return stage.factory.Create(moveName, record);
    }
    // The clear mark of a cleared user stage ("info.bin" beside it).
    int SaveClearMark();

    // The path of the current entry of the stage list; null when the list
    // has no such entry.
    const std::string* CurrentStagePath() const;
    int32_t stageCount() const { return int32_t(stageList.size()); }

    // Members, in the order of the game.
    ObjectTemplates templates;
    GameStage stage{templates};  // the stage in play, its music and title image
    Scene* gameOverScene = nullptr;
    Scene* titleScene = nullptr;
    StatusDisplay status;
    KeyView keyView;
    Sprite promptCursor;
    TextSprite promptText, promptYes, promptNo;
    int8_t promptChoice = 0;
    std::vector<std::string> stageList;
    int32_t stageIndex = 0;
    uint8_t userStage = 0;
    std::string userStagePath;
    Player player;
    TextSprite resultTitle;
    std::array<Sprite, 3> resultHearts;
    std::array<Sprite, 5> resultRibbons;
    Sprite completeMark;
    AniInit resultHeartAni, resultRibbonAni, completeAni;
    StaticSound missSound, clearSound, resultNumSound, resultCompleteSound;
    CircleClip iris;
    uint8_t irisOn = 0;
    uint8_t checkpointPassed = 0;
    int32_t playState = PLAY_TITLE_SLIDE;
    int32_t stepCounter = 0;
    int32_t subState = 0;
    uint8_t clockStopped = 0;
    int8_t shownCount = 0;
    int32_t slideFrames = 0;
    uint8_t drawSkip = 0;
    uint8_t testPlay = 0;
    // The world's flags the last frame took (for traces; the flags themselves
    // are cleared as they are taken).
    uint8_t tookMiss = 0, tookGoal = 0, tookCheckpoint = 0;

    // A miss or clear sequence stops while the game is paused (otherwise the
    // pause is put off during them).
    uint8_t pauseHoldsSequences = 0;

protected:
    // The frame's parts, for the scenes that play with differences: the
    // restore after a surface loss, and everything after the input step.
    int RestoreIfLost();
    int PlayFrame();
    // The world's step of the frame (nothing while paused); 0 ends the program.
    virtual int StepWorld();
    // The frame's drawing: the display list, every second frame with that
    // setting; 0 after a failed draw.
    virtual int DrawWorld();
    // The display list's drawing; `drawn` tells whether it was drawn.
    int DrawList(bool* drawn);
    // The input step's answers to the result screen and the replay-save
    // prompt, on the frame's pressed byte.
    void ResultAndPromptStep(uint8_t pressed);
    // The clear's iris closing on the player (the clear's step 6 follows).
    void CloseIrisOnPlayer();
    // The prompt's cursor beside the choice ("はい" at y 100, "いいえ" at 125).
    void PutCursorAtChoice();
    // Toggles the prompt's choice and puts the cursor beside it.
    void TogglePromptChoice();
    // The frame's steps after the presentation.
    void TakeWorldFlags();
    void StepPlayState();
    void StepTitle();
    void ShowPrompt();
    void HidePrompt();
    // The answer to the replay-save prompt (KEY_A) with the current choice.
    void AnswerPrompt();
    // Saves the recording, for a user stage into its folder's "playsave".
    int SaveRecording();
    void DropRecording();
    // The pause menu's navigation on the pressed byte; false when the step
    // ends here (a hand-over or the player gave up).
    bool PauseStep(uint8_t& pressed, uint8_t& released);
    void ShowAllResults(int count, std::span<Sprite> places);
    void StartIris(int32_t cx, int32_t cy, double radius, int32_t minRadius);
    // Hands over (lenient) and tells whether the scene is no longer current.
    void HandOverTo(Scene* to);
};

// The game scene singleton.
GameScene& TheGameScene();
