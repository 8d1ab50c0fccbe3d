/*
 * Runs the pack screen: it shows the packs, swaps in the puzzles of a tapped pack, and starts the
 * game for a tapped puzzle. Data goes from the puzzle reader through plain row records to the list
 * adapter, and taps come back through the two callbacks set in initViews. The choice is left in
 * SerchData's static fields, which outlive the scene, so a return from the game can reopen the
 * same pack. hasBack tells which list is showing and so what the back button does.
 */
#include "search/ui_directory.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/language/language_service_sea.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"
#include "search/read_puzzle_sea.h"
#include "search/serch_data.h"
#include "services/ad.h"

namespace {

void click() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
}

}  // namespace

void UIDirectory::start() {
    DialogManager::MaskPanel(zhepanl.get());
    DialogAnimationTool::zhepanl = zhepanl;
    ShareClass::scen = "serchSlect";
    initViews();
}

void UIDirectory::initViews() {
    if (engine::Object* tool = world().find("directory_tool"))
        if (engine::Object* title = tool->find("title"))
            titleText = title->getComponent<engine::Text>();
    if (engine::Object* list = world().find("listview"))
        adapter = list->getComponent<ScrollViewAdapter>();
    ScrollViewAdapter* list = adapter.get();
    if (!list) {
        engine::log::error("UIDirectory: the scene has no list 'listview'");
        return;
    }
    // The callbacks hold a handle, not this, so a tap that comes after this component has gone
    // does nothing.
    engine::Handle<UIDirectory> self(this);
    list->setOnPrimaryItemClick([self](const PrimaryDirectory& pack, int i) {
        if (UIDirectory* d = self.get()) d->onItemClick(pack, i);
    });
    list->setOnSecondDirectoryItemClick([self](const SecondDirectory& puzzle, int j) {
        if (UIDirectory* d = self.get()) d->onSecondItemClick(puzzle, j);
    });
    // Must come after the adapter is found: the return path fills the puzzle list at once, without
    // waiting a frame.
    if (SerchData::Gameback)
        backfromGame();
    else
        getPrimaryDirectoryList();
}

// onDone is taken by value so that the coroutine keeps its own copy across the wait; a reference
// could dangle by the time it resumes.
engine::Routine UIDirectory::FectchPuzzlePacks(
    std::function<void(std::vector<PrimaryDirectory>)> onDone) {
    co_await engine::nextFrame();
    std::vector<PrimaryDirectory> list;
    for (const PuzzlePack& pack : ReadPuzzle_Sea::Instance()->PuzzlePackList())
        list.push_back({pack.CanPlay, pack.CompletedRadio(), pack.GetSize(), pack.Name});
    onDone(std::move(list));
}

void UIDirectory::getPrimaryDirectoryList() {
    engine::Handle<UIDirectory> self(this);
    startRoutine(FectchPuzzlePacks([self](std::vector<PrimaryDirectory> list) {
        UIDirectory* d = self.get();
        if (!d) return;
        if (ScrollViewAdapter* a = d->adapter.get()) a->onReceivePuzzlePacks(list);
        TimeCheck::TimeStop("Chapter");
    }));
}

// Puzzles are looked up by pack name; an unknown name gives an empty list.
std::vector<SecondDirectory> UIDirectory::fectchPuzzles(const PrimaryDirectory& pack) const {
    std::vector<SecondDirectory> list;
    if (const std::vector<Puzzle>* puzzles = ReadPuzzle_Sea::Instance()->GetPuzzles(pack.Name))
        for (const Puzzle& puzzle : *puzzles)
            list.push_back({puzzle.Name, puzzle.Time(), puzzle.CanPlay});
    return list;
}

// Serves both a real tap and the return from a game. Gameback tells them apart: a return plays no
// click sound, and the flag is used up here so that the next tap counts as a real one.
void UIDirectory::onItemClick(const PrimaryDirectory& pack, int itemIndex) {
    if (SerchData::Gameback)
        SerchData::Gameback = false;
    else
        click();
    TimeCheck::TimeStart("Chapter");
    SerchData::GroupIndex = itemIndex;
    hasBack = true;
    if (ScrollViewAdapter* a = adapter.get()) a->onReceivePuzzles(fectchPuzzles(pack));
    TimeCheck::TimeStop("Level");
    showTitle(pack.Name);
    engine::log::info("pack item click " + pack.Name);
}

void UIDirectory::onSecondItemClick(const SecondDirectory& puzzle, int itemIndex) {
    click();
    TimeCheck::TimeStart("Level");
    // Stored before the scene loads; together with GroupIndex it names the puzzle to play.
    SerchData::ChildIndex = itemIndex;
    showGame();
    engine::log::info("puzzle item click " + puzzle.Name);
}

void UIDirectory::backfromGame() {
    const std::vector<PuzzlePack>& packs = ReadPuzzle_Sea::Instance()->PuzzlePackList();
    const int group = SerchData::GroupIndex;
    // The index comes from an earlier scene and may not fit the present pack list, so it is
    // checked before use.
    if (group < 0 || group >= static_cast<int>(packs.size())) {
        engine::log::warning("UIDirectory: there is no pack " + std::to_string(group) +
                             " to return to; the pack list shows");
        // The normal return clears this in onItemClick, which is not reached here; left set, it
        // would silence the next pack tap.
        SerchData::Gameback = false;
        getPrimaryDirectoryList();
        return;
    }
    const PuzzlePack& pack = packs[static_cast<std::size_t>(group)];
    onItemClick({pack.CanPlay, pack.CompletedRadio(), pack.GetSize(), pack.Name}, group);
}

void UIDirectory::showGame() {
    SceneLoader::LoadScene("Game_Sea");
}

void UIDirectory::showTitle(const std::string& text) {
    if (engine::Text* t = titleText.get()) t->setText(text);
}

// From the puzzles it goes back to the packs, and from the packs to the home scene. The title
// changes at once, while the puzzle rows stay until the pack list arrives a frame later.
void UIDirectory::onBackBtnClick() {
    click();
    if (hasBack) {
        TimeCheck::TimeStart("Level");
        getPrimaryDirectoryList();
        hasBack = false;
        showTitle(
            Language::LanguageService_Sea::Instance().GetStringByKey("Select Pack", "Select Pack"));
        return;
    }
    TimeCheck::TimeStart("Chapter");
    SceneLoader::LoadScene("Home_Sea");
}

void UIDirectory::onBtnClick(const engine::Object& clicked) {
    // Buttons are told apart by object name, so the scene's back button must keep this one.
    if (clicked.name() == "back") onBackBtnClick();
}

void UIDirectory::OnShopBtnClick() {
    click();
    DialogManager::Show("Search/Shop_Sea");
}

void UIDirectory::update() {
    if (AD::isADcovering) return;
    // The key is tested first because CloseCurrent acts when called: the other way round, it would
    // run every frame. Back leaves the list only when no dialog was closed.
    if (engine::Engine::current()->input().backKeyDown() && !DialogManager::CloseCurrent())
        onBackBtnClick();
    engine::Object* offer = spebtn.get();
    engine::Object* shop = scbtn.get();
    // The shop button appears once the offer button is absent or inactive; nothing here hides it
    // again.
    if (shop && !shop->activeSelf() && !(offer && offer->activeSelf())) shop->setActive(true);
}
