/*
 * Runs the title scene from entry to hand-over. Enter loads the palette, sounds, layers and
 * sprites, then either starts the title's flight or lets ResumeList reopen the list that was left;
 * Leave gives all this up again. Frame steps the menu first, then scrolls, moves and draws, and
 * last acts on frameCounter, which counts the blink after a choice or else the idle time before
 * the demo. Enter doesn't reset g_menuState, g_menuCursor and g_menuSubChoice on its own account,
 * and so they carry the player's place from one visit to the next.
 */
#include "game/scenes/title_scene.h"

#include <algorithm>

#include "engine/sprite/sprite_list.h"
#include "engine/sprite/sprite_place.h"
#include "engine/sprite/surface_access.h"
#include "engine/video/screen.h"
#include "engine/video/tran_table.h"
#include "formats/template_stages.h"
#include "game/app/game_globals.h"
#include "game/app/game_settings.h"
#include "game/stage/background_layers.h"
#include "game/stage/stage_reader.h"
#include "platform/base/random.h"
#include "world/effects/effect_proto.h"
#include "world/play_globals.h"

TitleScene g_titleScene;

std::string_view ChooseTitleStage(int32_t progress, int random) {
    const auto& stages = formats::kTemplateStages;
    if (progress <= 0) return stages[0];
    if (progress == 1) return stages[1];
    // `random` must not be negative, as a negative remainder would become a huge index. With ten
    // stages, 23 would pick stages[3].
    return stages[size_t(random % int(stages.size()))];
}

namespace {

constexpr std::string_view kTitleImage = "image/title/title.img";
constexpr std::string_view kRibbonImage = "image/system/ribon.img";
constexpr std::string_view kRibbonAni = "image/system/fai/ribon.fai";

// Where the title rests, and the four images' starts (x, y, vx, vy): they
// meet there after 40 moves of 7.5 pixels.
constexpr double kTitleX = 50.0, kTitleY = 20.0;
struct FlyStart {
    double x, y, vx, vy;
};
// The first start belongs to titleSprite and has to come from the left, because Frame ends the
// flight once its posX reaches kTitleX: -250 + 40 * 7.5 = 50. A start at 350 would end it at once.
constexpr FlyStart kFlyStarts[4] = {
    {-250, -280, 7.5, 7.5}, {350, -280, -7.5, 7.5}, {-250, 320, 7.5, -7.5}, {350, 320, -7.5, -7.5}};

// Frames of the blink before a hand-over, and of idleness before the demo.
constexpr int32_t kLeaveFrames = 50;
constexpr int32_t kIdleFrames = 600;

}  // namespace

TitleScene::TitleScene() = default;

int TitleScene::Enter() {
    // Kept in a member, since Restore has to reload the same background and a new draw could pick
    // another.
    bgStagePath = ChooseTitleStage(g_config.progress, platform::Random());
    frameCounter = 0;
    leaving = 0;
    rightHeldFrames = leftHeldFrames = 0;
    items.clear();
    techs = {};
    userStages.clear();
    replays.clear();

    if (!LoadStagePalette(bgStagePath)) return 0;
    if (!Scene::Enter()) return 0;
    if (!LoadSounds()) return 0;
    if (!LoadStageLayers(bgStagePath)) return 0;
    LoadTranTables(tranBase);

    titleSprite.Load(kTitleImage, 1024, SP_COLORKEY | SP_MOVE);
    titleSprite.killOffscreen = 0;
    titleSprite.effects |= SP_EFFECT_TRANSLUCENT;
    for (Sprite& copy : titleCopies) copy.Copy(titleSprite);

    // The marks of the lists, made before a resumed list shows them.
    LoadStarEffect();
    CopyEffect(starSprite, g_starEffect);
    PlaceAt(starSprite, -100, -100);
    starSprite.z_order = 255;
    ribbonSprite.Load(kRibbonImage, 255, SP_COLORKEY | SP_ANIMATE | SP_MOVE);
    ribbonAni.Load(kRibbonAni);
    ribbonSprite.SetAni(&ribbonAni);

    if (g_menuState == MENU_INTRO) {
        PlaceCopies();
        if (!LoadMainMenu()) return 0;
    } else {
        // On a return the title stands where EndFlyIn would have put it; ResumeList takes it away
        // again if it reopens a list that hides it.
        titleSprite.effects &= ~SP_EFFECT_TRANSLUCENT;
        PlaceAt(titleSprite, kTitleX, kTitleY);
        titleSprite.vx = titleSprite.vy = 0.0;
        g_spriteList.Add(&titleSprite);
    }
    if (!ResumeList()) return 0;

    // Forgets the user stage of the last visit, so that a course chosen next isn't played as one;
    // a choice that needs a user stage sets it again.
    ClearUserStageOf(gameScene);
    ClearUserStageOf(timeAttackScene);
    ClearUserStageOf(replayScene);
    return 1;
}

void TitleScene::PlaceCopies() {
    Sprite* const four[4] = {&titleSprite, &titleCopies[0], &titleCopies[1], &titleCopies[2]};
    for (int i = 0; i < 4; ++i) {
        PlaceAt(*four[i], kFlyStarts[i].x, kFlyStarts[i].y);
        four[i]->vx = kFlyStarts[i].vx;
        four[i]->vy = kFlyStarts[i].vy;
        g_spriteList.Add(four[i]);
    }
}

// Leave has emptied the lists, so they are read again here and the cursors fitted to them, as
// entries may have gone in the meantime: cursor 7 over five records becomes 4. A `break` gives up
// on the list and goes on to the main menu below the switch.
int TitleScene::ResumeList() {
    switch (g_menuState) {
        case MENU_INTRO:
            return 1;
        case MENU_REPLAYS:
            ListReplays();
            LoadTechList();
            if (replays.empty()) break;
            g_menuCursor = std::clamp(g_menuCursor, 0, int32_t(replays.size()) - 1);
            Unlist(titleSprite);
            TakeReplay(g_menuCursor);
            return 1;
        case MENU_TA_STAGES:
            ReadStageSetHeader("system/stageset/stageset" + std::to_string(g_courseNo) + ".sts", 0);
            if (!LoadTimeAttackStages(g_courseNo - 1)) return 0;
            g_menuCursor = std::clamp(g_stageNo, 0, int32_t(items.size()) - 1);
            return 1;
        case MENU_TECHNIQUES:
            LoadTechList();
            if (techs.titles.empty()) break;
            g_menuCursor = std::clamp(g_menuCursor, 0, int32_t(techs.titles.size()) - 1);
            Unlist(titleSprite);
            ShowMarks(false);
            return 1;
        case MENU_USER_STAGES:
            BuildUserStageList();
            if (userStages.empty()) break;
            g_menuCursor = std::clamp(g_menuCursor, 0, int32_t(userStages.size()) - 1);
            Unlist(titleSprite);
            ShowMarks(true);
            return 1;
        case MENU_USER_REPLAYS:
            BuildUserStageList();
            if (userStages.empty()) break;
            // Must come before ListUserStageReplays, which reads the records of the stage under
            // this cursor.
            g_menuCursor = std::clamp(g_menuCursor, 0, int32_t(userStages.size()) - 1);
            ListUserStageReplays();
            if (replays.empty()) {
                // The records went away meanwhile: the stage's list again.
                g_menuState = MENU_USER_STAGES;
                g_menuSubChoice = 1;
                Unlist(titleSprite);
                ShowMarks(true);
                return 1;
            }
            g_menuSubChoice = std::clamp(g_menuSubChoice, 0, int32_t(replays.size()) - 1);
            Unlist(titleSprite);
            TakeReplay(g_menuSubChoice);
            return 1;
        default:
            break;
    }
    // Any other state, or a list that is empty now: the main menu.
    ShowTitle();
    g_menuState = MENU_MAIN;
    g_menuCursor = 0;
    g_menuSubChoice = 0;
    return LoadMainMenu();
}

void TitleScene::Leave() {
    Scene::Leave();
    replays.clear();
    techs = {};
    ReleaseSounds();
    ReleaseBackgroundLayers(layers);
    titleSprite.Release();
    for (Sprite& copy : titleCopies) copy.Release();
    ReleaseStarEffect();
    starSprite.Release();
    ribbonSprite.Release();
    ribbonAni.Free();
    FreeTran();
    items.clear();
    userStages.clear();
}

int TitleScene::Restore() {
    if (!Scene::Restore()) return 0;
    if (!RestoreStageLayers(bgStagePath)) return 0;
    if (!titleSprite.Restore(kTitleImage)) return 0;
    if (!ribbonSprite.Restore(kRibbonImage)) return 0;
    return RestoreStarEffect();
}

int TitleScene::LoadSounds() {
    StaticSound* const sounds[] = {&selectSound, &enterSound, &cancelSound, &decideSound,
                                   &booSound};
    constexpr std::string_view kNames[] = {"sound/title/select.wav", "sound/title/enter.wav",
                                           "sound/title/cancel.wav", "sound/title/decition.wav",
                                           "sound/title/boo.wav"};
    // The two arrays are paired by index, so a sound added to one needs its name at the same place
    // in the other.
    for (size_t i = 0; i < std::size(sounds); ++i)
        if (!sounds[i]->Load(kNames[i])) return 0;
    return 1;
}

void TitleScene::ReleaseSounds() {
    for (StaticSound* s : {&selectSound, &enterSound, &cancelSound, &decideSound, &booSound})
        s->Release();
}

// Reached from a button press or from Frame on arrival. Enter has already loaded the main menu's
// items, so changing the state is enough to open it.
void TitleScene::EndFlyIn() {
    PlaceAt(titleSprite, kTitleX, kTitleY);
    titleSprite.vx = titleSprite.vy = 0.0;
    titleSprite.effects &= ~SP_EFFECT_TRANSLUCENT;
    for (Sprite& copy : titleCopies) Unlist(copy);
    g_menuState = MENU_MAIN;
}

int TitleScene::Frame() {
    if (SurfaceLost) {
        if (!Restore()) return 0;
        SurfaceLost = 0;
    }
    if (!MenuStep()) return 0;

    ScrollBackgroundLayers(layers);
    // Tested before MoveAll, so the frame after the 40th move stops the title at 50 instead of
    // letting it go on to 57.5.
    if (g_menuState == MENU_INTRO && titleSprite.posX >= kTitleX && titleSprite.vx != 0.0)
        EndFlyIn();

    g_spriteList.MoveAll();
    if (!g_spriteList.DrawAll()) return 0;
    CountFrames();

    if (!BackBuffer) return 1;
    {
        platform::DeviceContext dc;
        const platform::SurfaceResult r = dc.Open(*BackBuffer);
        if (r != platform::SurfaceResult::kOk)
            return SurfaceCallResult(r, *BackBuffer, "バックバッファのDCの取得に失敗");
        DrawMenu(dc);
    }

    if (leaving) {
        // Choose set the counter to 0, so the hand-over falls on the 51st frame, counting the one
        // of the choice.
        frameCounter += 1;
        if (frameCounter > kLeaveFrames) return LeaveForChoice();
    }
    UpdateScreen();

    // Time spent in the replay or technique list doesn't count as idle, so the demo doesn't start
    // from there.
    if (!leaving && g_menuState != MENU_REPLAYS && g_menuState != MENU_TECHNIQUES && demoScene) {
        frameCounter += 1;
        if (frameCounter > kIdleFrames) SwitchSceneWithoutMusic(*this, demoScene);
    }
    return 1;
}

int TitleScene::LeaveForChoice() {
    decideSound.Stop();
    g_allComplete = 1;
    const bool toGame = next == gameScene;
    if (toGame && g_menuState != MENU_USER_STAGES) g_stageNo = 0;
    if (!SwitchScene(*this, next, HandOver::kStrict)) return 0;
    if (toGame && PlaysCourse(gameScene)) {
        // After a course the next visit begins with the fly-in again; the other modes keep the
        // state, from which ResumeList reopens their list.
        g_menuState = MENU_INTRO;
        g_menuSubChoice = 0;
        g_menuCursor = 0;
    }
    return 1;
}
