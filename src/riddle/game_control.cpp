// [SECTION] set-up and lifecycle of the Riddle level screen: the level chosen, the per-frame
// input and back key, the screen's buttons, and the slots saved when the screen goes.

#include "riddle/game_control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/events/event_manager.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"
#include "riddle/board_layout.h"
#include "riddle/choujiang.h"
#include "riddle/guanbtn.h"
#include "riddle/pagebtn.h"
#include "riddle/read_puzzle_rid.h"
#include "riddle/yindao.h"
#include "services/ad.h"
#include "services/flurry_manager.h"
#include "services/jinbi.h"
#include "services/shangcheng.h"

namespace {

// Starting the screen settles which level and grid class are played, derives the board's measures
// from them and sizes the slot and block vectors before anything is built. Control then passes to
// the tutorial or to the building of slots and blocks. After that the frame update turns pointer
// events into the blocks' shared press flag and has a path judged on release. C_Value, the slots'
// letters, is the state that outlives the visit: it is stored when the screen is destroyed, if the
// level is the newest one.
engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

void click() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
}

// The separator goes between parts only, so an empty vector gives an empty string and a part that
// is a blank keeps its place.
std::string joined(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

}  // namespace

void GameControl::awake() {
    // The listener must be taken off again with the same object and method, which onDestroy does.
    EventManager::StartListening("RewardFinish", EventCallback(this, &GameControl::OnRewardFinish));
}

void GameControl::start() {
    Instance = this;
    DialogManager::MaskPanel(zhepanl.get());
    DialogAnimationTool::zhepanl = zhepanl;
    ShareClass::scen = "Game";
    ReadPuzzle_Rid::Init();

    const int levels = static_cast<int>(ReadPuzzle_Rid::levelword.size());
    // With no levels there is nothing to clamp to: the upper bound below would be -1, which
    // std::clamp does not allow. initFinish stays false, so no release is judged.
    if (levels == 0) {
        engine::log::error("Riddle level screen: no level data is loaded");
        return;
    }
    guan = Guanbtn::Gnum;
    if (guan < 0 || guan >= levels) {
        engine::log::warning("Riddle level screen: level " + std::to_string(guan) +
                             " does not exist; playing the nearest one");
        guan = std::clamp(guan, 0, levels - 1);
    }
    // Compared after the clamp, so it speaks of the level really played. keepSlots stores nothing
    // while it is false.
    isNewLevel = guan == prefs().getInt("finishnum", 0);
    level = Pagebtn::level;
    // The board size belongs to the level's pack; a stale choice would build a board that does
    // not fit the level's rows.
    if (const int own = riddle::gridClassOfPack(riddle::packOfLevel(guan)); level != own) {
        engine::log::warning("Riddle level screen: grid class " + std::to_string(level) +
                             " does not belong to level " + std::to_string(guan) + "; using " +
                             std::to_string(own));
        level = own;
    }

    // Levels count from 0 and five make a topic: guan 7 gives topic 1, the label "LEVEL 3" and
    // picture "1".
    const auto topic = static_cast<std::size_t>(guan / 5);
    if (engine::Text* title = titleObj.get())
        title->setText(topic < ReadPuzzle_Rid::themes.size() ? ReadPuzzle_Rid::themes[topic] : "");
    if (engine::Text* label = GuanTitleobj.get())
        label->setText("LEVEL " + std::to_string(guan % 5 + 1));
    if (engine::Image* picture = zhutiG.get())
        picture->setSprite(GameResources::Load(std::to_string(guan / 5)));
    // The key groups levels by the hundred and the value counts from 1: guan 234 is logged as
    // "Level2" = "235".
    flurrDic["Level" + std::to_string(guan / 100)] = std::to_string(guan + 1);

    // The tens digit is the number of columns and the units digit the number of rows: class 4
    // holds 45, so 4 columns and 5 rows.
    linex = gs[static_cast<std::size_t>(level)] / 10;
    liney = gs[static_cast<std::size_t>(level)] % 10;
    // Checked before any slot or block exists. The scene change is already requested when this
    // returns true, so nothing more may be built.
    if (refuseDamagedLevel()) return;
    choulf = ReadPuzzle_Rid::ischoul(guan);
    word = ReadPuzzle_Rid::split(ReadPuzzle_Rid::word, ',');

    ist = std::make_unique<Isstuck>(level, linex, liney);
    Anum = linex * liney;
    // The pause between two blocks popping in, so that all the pauses of the first build add up to
    // 0.2 s: 4 blocks have 3 pauses of about 0.067 s. The smallest grid has 4 cells, so the
    // divisor is never 0.
    t_jge = 0.2f / static_cast<float>(Anum - 1);
    // The builders write into these three vectors by index and never grow them, so they get their
    // full length before gameyd.
    C_Value.assign(static_cast<std::size_t>(Anum), " ");
    Valueobj.assign(static_cast<std::size_t>(Anum), nullptr);
    keyobj.assign(static_cast<std::size_t>(Anum), nullptr);
    if (engine::RectTransform* board = Gameimage.get())
        Gsize = std::min(board->size().x, board->size().y);
    gameyd();
    // So that no dialog's first showing costs more than a later one.
    DialogManager::MakeAhead({Yindao::kName, choujiang::kName, Shangcheng::Name()});
    TimeCheck::TimeStop("Game");
}

void GameControl::gameyd() {
    // When the tutorial shows, this call builds nothing, and initFinish stays false until a later
    // build.
    if (!prefs().hasKey(kTutorialKey)) {
        logEvent("[Help]Guide");
        if (auto* tutorial = dynamic_cast<Yindao*>(DialogManager::Show("Riddle/Help_Rid"))) {
            tutorial->isstart = true;
            return;
        }
        // Without its tutorial the level is still played.
    }
    // The slots come first: valueinit also works out the block size that gameinit places with, and
    // valueset writes into the slots made here.
    valueinit();
    startRoutine(gameinit(), "gameinit");
    valueset();
}

void GameControl::update() {
    if (AD::isADcovering) return;
    engine::Input& input = engine::Engine::current()->input();
    // The back key belongs to an open dialog first; the screen is left only if CloseCurrent had
    // nothing to close.
    if (input.backKeyDown() && !DialogManager::CloseCurrent()) Back();
    const engine::Object* offer = spePanl.get();
    if (engine::Object* shop = schengbtn.get();
        shop && !shop->activeSelf() && !(offer && offer->activeSelf()))
        shop->setActive(true);
    if (input.pointerWentDown()) Ablock::pressflag = true;
    if (input.pointerWentUp()) {
        Ablock::pressflag = false;
        // The press ends before the path is judged, and a release during the first build is
        // ignored.
        if (initFinish) panduan();
    }
    refreshHintLabel();
}

void GameControl::refreshHintLabel() {
    const jinbi* balance = jinbi::single.get();
    engine::Text* label = hintLabel.get();
    // Runs each frame, so the text is set only when the balance differs from the one shown last.
    if (!balance || !label || balance->hintsnum == hintShown_) return;
    hintShown_ = balance->hintsnum;
    label->setText(hintShown_);
}

void GameControl::onDestroy() {
    EventManager::StopListening("RewardFinish", EventCallback(this, &GameControl::OnRewardFinish));
    // Another screen may already have put itself here; its handle must not be cleared.
    if (Instance.get() == this) Instance = nullptr;
    keepSlots();
}

void GameControl::keepSlots() {
    // Blank slots are stored as a space, so "C", " ", "T" becomes "C, ,T" and the number of
    // entries still matches the number of slots when valueset reads it back.
    if (isNewLevel && !pagechage && !C_Value.empty())
        prefs().setString(kSavedSlotsKey, joined(C_Value, ','));
}

bool GameControl::refuseDamagedLevel() {
    const std::string fault = ReadPuzzle_Rid::levelFault(guan, linex, liney);
    if (fault.empty()) return false;
    // A damaged level would build a blank board that still takes hints: it is not played at all,
    // and the slots it never showed are not saved.
    engine::log::error("Riddle level screen: level " + std::to_string(guan) +
                       " cannot be played (" + fault + ")");
    initFinish = false;
    isNewLevel = false;
    // Back to the level list, or to the selection while the game has no list.
    const bool list = world().hasScene(SceneLoader::FullName("Level_Rid"));
    if (list) ShareClass::scen = "Slect";
    SceneLoader::LoadScene(list ? "Level_Rid" : "SelectMode");
    return true;
}

void GameControl::Back() {
    TimeCheck::TimeStart("Game");
    if (!initFinish) return;
    click();
    ShareClass::scen = "Slect";
    SceneLoader::LoadScene("Level_Rid");
}

void GameControl::OnShopBtnClick(bool add) {
    click();
    Dialog* dialog = DialogManager::GetDialog(Shangcheng::Name());
    if (!dialog) return;
    // The shop logs where it was opened from as it becomes active, so the flag goes first.
    if (auto* shop = dynamic_cast<Shangcheng*>(dialog)) shop->addflag = add;
    dialog->Display();
}

// Opens the same dialog as gameyd does, but with isstart false, since the level is not waiting for
// it.
void GameControl::ydbtn() {
    logEvent("[Help]help");
    if (auto* tutorial = dynamic_cast<Yindao*>(DialogManager::Show("Riddle/Help_Rid")))
        tutorial->isstart = false;
}

std::vector<std::pair<std::string, std::string>> GameControl::flurryParameters() const {
    return {flurrDic.begin(), flurrDic.end()};
}

void GameControl::logEvent(const std::string& name) const {
    FlurryManager::LogEvent(name, flurryParameters());
}
