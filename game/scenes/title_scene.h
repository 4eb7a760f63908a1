// The title screen and every menu of the game: a background stage drifting
// to the left, the title flying in, and one menu at a time drawn as outlined
// text.  A choice sets the course and stage, chooses the successor and hands
// over to it after a short blink; left alone the title starts the demo.  The
// menu state outlives the visits, so a mode started from a list comes back
// to that list.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/static_sound.h"
#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "game/scenes/scene.h"
#include "game/title/replay_list.h"
#include "game/title/tech_list.h"
#include "game/title/user_stage_list.h"
#include "platform/gdi/device_context.h"

// `g_menuState`.
enum MenuState : int32_t {
    MENU_INTRO = -1,  // the title flies in; no menu
    MENU_MAIN = 0,
    MENU_COURSE = 1,
    MENU_LOCKED = 2,  // "選択できません"
    MENU_REPLAYS = 3,
    MENU_TA_SETS = 4,
    MENU_TA_STAGES = 5,
    MENU_TECHNIQUES = 6,
    MENU_USER_STAGES = 7,
    MENU_USER_REPLAYS = 8,
    MENU_NO_REPLAYS = 9,  // "選択できません" after a user stage without records
};

class TitleScene : public Scene {
public:
    TitleScene();

    int Enter() override;
    void Leave() override;
    int Frame() override;
    int Restore() override;

    // Reads the input and steps the menu; 0 ends the program.
    int MenuStep();
    int LoadSounds();
    void ReleaseSounds();

    // ---- Lists (title_lists.cpp) -------------------------------------------
    // The menu of a menu list file: 1, or 0 after "%sが見つかりません。" (or
    // "%sの読み込みに失敗" for a file without a usable count), the items as
    // they were.
    int LoadMenuList(std::string_view path, uint32_t colour);
    // The records of "playsave"; the first one's name and author are taken.
    void ListReplays();
    // The technique list of the course shown (tech.sts, or stech.sts once
    // the first 28 techniques are learned).
    void LoadTechList();
    int BuildUserStageList();
    // The records of the user stage under the cursor.
    int ListUserStageReplays();
    // 1, or 0 after "%sのOPENに失敗"; with the flag set it reports the file as
    // no stage set and returns 1.
    int ReadStageSetHeader(std::string_view path, int notStageSet);
    int LoadStagePalette(std::string_view path);
    // The background's layers 0-15 (pictures) and every landscape, added to
    // the display list.
    int LoadStageLayers(std::string_view path);
    int RestoreStageLayers(std::string_view path);

    // The successors, set by LinkScenes.
    Scene* demoScene = nullptr;
    Scene* replayScene = nullptr;
    Scene* timeAttackScene = nullptr;
    Scene* gameScene = nullptr;
    Scene* techniqueScene = nullptr;
    Scene* explainScene = nullptr;

    std::array<std::unique_ptr<Sprite>, 32> layers;
    std::string bgStagePath;
    Sprite titleSprite;
    std::array<Sprite, 3> titleCopies;
    std::string tranBase;
    // Idle frames; while a hand-over is pending, frames since the choice.
    int32_t frameCounter = 0;
    std::string replayName;  // of the record under the cursor
    std::string replayAuthor;
    std::vector<ReplayEntry> replays;
    TechList techs;
    Sprite starSprite;
    Sprite ribbonSprite;
    AniInit ribbonAni;
    StaticSound selectSound;  // the cursor moved
    StaticSound enterSound;   // a sub-menu opened
    StaticSound cancelSound;
    StaticSound decideSound;  // a mode chosen
    StaticSound booSound;     // refused
    int32_t leaving = 0;      // a choice was made; the hand-over is pending
    int32_t rightHeldFrames = 0;
    int32_t leftHeldFrames = 0;
    std::vector<std::string> items;  // the menu of a menu list file
    uint32_t menuColour = 0;
    std::vector<UserStageEntry> userStages;

private:
    // Enter's resumption of the list that was left.
    int ResumeList();
    void EndFlyIn();
    void PlaceCopies();
    // The hand-over after a choice, once the blink is over.
    int LeaveForChoice();
    // The title image joins the display list unless it is there.
    void ShowTitle();

    // MenuStep's parts (title_menu.cpp).
    int Decide();
    int Cancel();
    void Navigate(uint8_t held);
    int LoadMainMenu();
    int LoadCourseMenu();
    int LoadTimeAttackSets();
    int LoadTimeAttackStages(int32_t set);
    // Leaves for `scene` after the blink; a scene that is not there yet
    // refuses with the cancel sound.
    void Choose(Scene* scene);
    void Refuse(int32_t state);
    void ShowMarks(bool ribbon);
    void HideMarks();
    void TakeReplay(int32_t index);
    bool ReplayPlayable(uint32_t code) const;
    void DecideMain(const std::string& item);
    // A list of the main menu opens, its cursor on the first entry, the
    // title image away; an empty one is refused.
    bool OpenList(int32_t state, bool hasEntries);
    void DecideCourse(const std::string& item);
    void DecideTechnique();
    void DecideUserStage();
    void DecideUserReplay();
    // The user-stage list again, with the cancel sound and its marks.
    void BackToUserStages();

    // The menu drawing (title_draw.cpp).
    void DrawMenu(platform::DeviceContext& dc);
    void DrawWheel(platform::DeviceContext& dc);
    void DrawChoices(platform::DeviceContext& dc, const std::array<std::string_view, 3>& names,
                     bool third);
    void DrawCounter(platform::DeviceContext& dc, int32_t position, int32_t count);
    // A blinking text is hidden on some frames while a hand-over is pending.
    bool BlinkShown() const;
};

extern TitleScene g_titleScene;

// The background for the course progress and a random number: one of the
// template stages (the first two for progress 0 and 1).
std::string_view ChooseTitleStage(int32_t progress, int random);

// The title's link to the game scenes: the user stage of the game, time
// attack or replay scene (title_game_link.cpp).
void SetUserStageOf(Scene* scene, const std::string& path);
void ClearUserStageOf(Scene* scene);
// The game scene plays a course (not a user stage).
bool PlaysCourse(Scene* scene);
// Loads a play record for the scene chosen next (any playback before it
// stopped); its result does not stop the choice.
void LoadPlayRecordFor(const std::string& path);
