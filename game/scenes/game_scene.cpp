// The game scene's members and lifecycle: Enter, Leave, Restore,
// ClearStage, the stage list, the sounds and the effects.
#include "game/scenes/game_scene.h"

#include "engine/base/error.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"
#include "engine/video/tran_table.h"
#include "formats/stage_set_file.h"
#include "game/app/game_globals.h"
#include "game/play/play_record.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"
#include "world/effects/effect_proto.h"
#include "world/effects/shared_sounds.h"
#include "world/play_globals.h"
#include "world/stage/appear_table.h"
#include "world/stage/stage_map.h"

namespace {

constexpr platform::Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};
constexpr int32_t kResultZ = 1020;

// Sets the fractional and the whole position together, so the two cannot disagree; the whole one
// is cut toward zero.
void Place(Sprite& s, double x, double y) {
    s.posX = x;
    s.posY = y;
    s.x = int32_t(x);
    s.y = int32_t(y);
}

// The first sprite of a row of result places loads the picture; the others
// copy the one before, each one nearer the front.
int LoadResultRow(std::span<Sprite> places, AniInit& ani, std::string_view image,
                  std::string_view fai) {
    // The row must have at least one place. A missing picture fails the load, while a missing
    // animation is tolerated. Frame 1 is the empty look of a place and frame 0 the filled one.
    if (!places[0].Load(image, kResultZ, SP_COLORKEY)) return 0;
    if (ani.Load(fai)) places[0].SetAni(&ani);
    places[0].SetFrame(1);
    for (size_t i = 1; i < places.size(); ++i) {
        places[i].Copy(places[i - 1]);
        places[i].z_order = places[i - 1].z_order + 1;
    }
    return 1;
}

}  // namespace

GameScene& TheGameScene() {
    static GameScene scene;
    return scene;
}

GameScene::GameScene() = default;

// The pointer leads into stageList, so it is good only until the list is changed. An index of -1,
// as a user stage has before its list is made, gives null.
const std::string* GameScene::CurrentStagePath() const {
    if (stageIndex < 0 || stageIndex >= stageCount()) return nullptr;
    return &stageList[size_t(stageIndex)];
}

// Prepares everything a stage needs, then loads the stage itself. The order matters in places: the
// stage list decides the palette, the effects must exist before the prompt cursor is copied from
// one, and the templates must be loaded before the stage that makes its objects from them.
int GameScene::Enter() {
    stage.stageStartX = stage.stageStartY = stage.restartX = stage.restartY = 0;
    checkpointPassed = 0;
    slideFrames = 0;
    stageList.clear();
    stageIndex = g_stageNo;
    stage.factory.restoreList().Clear();
    drawSkip = 0;
    promptChoice = 0;
    testPlay = 0;
    g_switchState = {0, 0, 0};
    g_lives = 5;
    g_coins = 0;

    if (!userStage && g_stageNo != -1) {
        const std::string set = "system/stageset/stageset" + std::to_string(g_courseNo) + ".sts";
        // The second argument is set for a name that does not end in "sts". Course 2 gives
        // "system/stageset/stageset2.sts", so it is 0 here.
        LoadStageSet(set, set.size() < 3 || set.substr(set.size() - 3) != "sts");
    } else {
        MakeUserStageList();
    }
    // Without an entry (no list, or a stage number beyond it) no stage is
    // read: the scene plays an empty world.
    if (const std::string* path = CurrentStagePath()) LoadStagePalette(*path);

    if (!Scene::Enter()) return 0;
    // The results of both loads are ignored: a missing sound or effect does not keep the scene
    // from starting.
    LoadSounds();
    LoadEffects();

    player.type = 0;
    if (player.Init(Player::kZOrder, Player::kFlags) != 1) return 0;
    player.Load(0);
    g_spriteList.Add(&player);
    g_stageMap.SetPlayer(&player);

    status.Load(1021);
    g_spriteList.Add(&status);
    if (!keyView.Create()) return 0;
    g_keyView = &keyView;

    CopyEffect(promptCursor, g_starEffect);
    promptCursor.z_order = 255;
    Place(promptCursor, 75, 100);
    // The prompt's sprites are made once here and enter the display list only through ShowPrompt.
    const struct {
        TextSprite* sprite;
        std::string_view text;
        int32_t x, y;
    } prompts[] = {{&promptText, "リプレイ保存しますか？", 50, 70},
                   {&promptYes, "はい", 100, 100},
                   {&promptNo, "いいえ", 100, 125}};
    for (const auto& p : prompts) {
        p.sprite->Create(p.text, 18, kWhite, kBlack, TEXT_OUTLINE);
        Place(*p.sprite, p.x, p.y);
    }
    if (!resultTitle.Create("結果報告", 24, {255, 100, 0}, kBlack, TEXT_OUTLINE)) return 0;
    Place(resultTitle, 40, 40);

    if (!LoadResultRow(resultHearts, resultHeartAni, "image\\system\\result_heart.img",
                       "image\\system\\fai\\result_heart.fai"))
        return 0;
    if (!LoadResultRow(resultRibbons, resultRibbonAni, "image\\system\\result_ribon.img",
                       "image\\system\\fai\\result_ribon.fai"))
        return 0;
    if (!completeMark.Load("image\\system\\complete.img", kResultZ,
                           SP_COLORKEY | SP_ANIMATE | SP_MOVE))
        return 0;
    if (completeAni.Load("image\\system\\fai\\complete.fai")) completeMark.SetAni(&completeAni);

    if (!templates.Load()) return 0;
    iris.Init(BackBuffer.get(), kScreenWidth, kScreenHeight);
    playState = PLAY_TITLE_SLIDE;
    irisOn = 0;
    clockStopped = 0;

    if (const std::string* path = CurrentStagePath()) LoadStage(*path);
    stage.StartMusic();
    stage.PlaceLayers(stage.restartX, stage.restartY);
    // A playback must not record itself, hence the test of the playback mode.
    if (g_config.recordPlay && g_playbackMode == 0) AllocRecordBuffer();
    return 1;
}

// Undoes Enter. ClearStage sets frames on the result sprites and lets go of the stage's objects,
// so it runs while those sprites and the templates still exist.
void GameScene::Leave() {
    if (g_recording) DropRecordBuffer();
    ClearStage();
    Scene::Leave();
    FreeTran();
    stageList.clear();
    ReleaseEffects();
    ReleaseSounds();
    status.Release();
    player.Release();
    resultTitle.Release();
    // The copies share the first one's picture.
    for (Sprite& s : resultHearts) s.Release();
    for (Sprite& s : resultRibbons) s.Release();
    completeMark.Release();
    keyView.Release();
    // Another key display may have been registered since; only this scene's own pointer is
    // withdrawn.
    if (g_keyView == &keyView) g_keyView = nullptr;
    promptText.Release();
    promptYes.Release();
    promptNo.Release();
    resultHeartAni.Free();
    resultRibbonAni.Free();
    completeAni.Free();
    templates.Release();
}

int GameScene::Restore() {
    if (!Scene::Restore()) return 0;
    if (!RestoreEffects()) return 0;
    if (!status.Restore()) return 0;
    if (!keyView.Restore()) return 0;
    if (!player.Restore()) return 0;
    if (!templates.Restore()) return 0;
    // Reloading the first sprite of each row is enough, because the copies share its picture.
    if (!resultHearts[0].Restore("image\\system\\result_heart.img") ||
        !resultRibbons[0].Restore("image\\system\\result_ribon.img") ||
        !completeMark.Restore("image\\system\\complete.img"))
        return 0;
    const std::string* path = CurrentStagePath();
    // A scene playing an empty world has no stage images to reload, which counts as success.
    return path ? ReloadStageImages(*path) : 1;
}

// Brings the per-stage state back to its start for the next stage. Lives, coins and the position
// in the stage list are kept, since they belong to the whole course.
void GameScene::ClearStage() {
    // Every object the stage made is released once, taken or not.
    stage.Clear();
    checkpointPassed = 0;
    slideFrames = 0;
    playState = PLAY_TITLE_SLIDE;
    promptChoice = 0;
    g_pause = g_miss = g_goal = g_checkpoint = g_mildaOut = 0;
    g_checkpointObject = nullptr;
    g_ribbons = 0;
    g_frameCount = 0;
    g_checkpointFrame = 0;
    clockStopped = 0;
    g_switchState = {0, 0, 0};
    // Places filled by the last result screen become empty again.
    for (Sprite& s : resultHearts) s.SetFrame(1);
    for (Sprite& s : resultRibbons) s.SetFrame(1);
    g_stageMap.Clear();
    // The list takes sprites by address, so it must not outlive the stage's objects that it holds.
    g_spriteList.Clear();
    g_appearTable.Clear();
}

int GameScene::LoadStageSet(std::string_view path, int notStageSet) {
    const std::string name(path);
    if (notStageSet) {
        ErrorBoxLastError(name + "はステージセットファイルではありません");
        return 1;
    }
    std::optional<std::vector<uint8_t>> bytes;
    if (std::optional<std::string> resolved = platform::ResolveDataPath(path))
        bytes = platform::ReadFileBytes(*resolved);
    // A path that does not resolve and a file that cannot be read both end here with the same
    // message, and the old list stays.
    if (!bytes) {
        ErrorBoxLastError(name + "のOPENに失敗");
        return 0;
    }
    formats::Result<formats::StageSetFile> set = formats::ReadStageSet(*bytes);
    if (!set) {
        ErrorBoxLastError(name + "の読み込みに失敗");
        return 0;
    }
    // The lines are paths of the data: one that would leave the working
    // folder is kept empty, which no stage file answers.
    stageList.clear();
    // A rejected line still takes up a slot, so the index of each later stage stays equal to its
    // place in the file.
    for (const std::string& entry : formats::StageSetEntries(*set))
        stageList.push_back(platform::ResolveDataPath(entry).value_or(std::string()));
    return 1;
}

// Only notes the choice; the flag and the stage number of -1 make the next Enter build the
// one-entry list instead of reading a stage set.
void GameScene::SetUserStage(std::string_view path) {
    userStage = 1;
    g_stageNo = -1;
    userStagePath = std::string(path);
}

void GameScene::MakeUserStageList() {
    stageList = {userStagePath};
    // Replaces the -1 that Enter copied from g_stageNo, which would match no entry.
    stageIndex = 0;
}

// Stops at the first sound that fails, leaving the ones after it unloaded.
int GameScene::LoadSounds() {
    if (!LoadSharedSounds()) return 0;
    if (!missSound.Load("bgm\\player_dead01.wav")) return 0;
    if (!clearSound.Load("bgm\\player_clear01.wav")) return 0;
    if (!resultNumSound.Load("sound\\result\\result_num.wav")) return 0;
    return resultCompleteSound.Load("sound\\result\\result_complete.wav");
}

void GameScene::ReleaseSounds() {
    ReleaseSharedSounds();
    missSound.Release();
    clearSound.Release();
    resultNumSound.Release();
    resultCompleteSound.Release();
}

int GameScene::LoadEffects() {
    // The leading :: picks the free function of the same name; without it the method would call
    // itself.
    return ::LoadEffects();
}

void GameScene::ReleaseEffects() {
    ::ReleaseEffects();
}

int GameScene::RestoreEffects() {
    return ::RestoreEffects();
}
