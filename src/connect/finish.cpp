/*
 * Rewards a solved level and leads on to the next one. On enabling, InitData fixes and credits all
 * amounts, and then winSequence only displays them over several seconds, ending with the Next
 * button and, when due, the tree's growth. next closes the dialog once, and AfterClose either
 * raises the level and rebuilds the game or returns home at the end of the language's levels.
 * levelCflag marks a first win on the frontier level and pageFflag the last level of a chapter;
 * the chapter reward needs both. Finishtishi is a separate notice for players who have reached the
 * last level.
 */
#include "connect/finish.h"

#include <algorithm>

#include "connect/connect_util.h"
#include "connect/epanl.h"
#include "connect/l10n.h"
#include "connect/offers.h"
#include "connect/read_puzzle_con.h"
#include "connect/space_game_control.h"
#include "connect/suye.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"
#include "services/ad.h"
#include "services/new_celue.h"
#include "services/push_manager.h"
#include "services/rate.h"
#include "services/scjinbi.h"

namespace {

// The lines stack down from here, 100 apart.
constexpr float kFirstLineSpace = -160;
constexpr float kFirstLineOcean = -200;
constexpr float kLineStep = 100;
constexpr float kFlightStep = 0.1f;
constexpr float kFlightRest = 0.5f;
constexpr int kMostFlyingCoins = 10;

// The language is clamped so that it is always a valid index into the table.
const L10N::Phrases& compliments() {
    const int language = std::clamp(ShareClass::languenow, 0, ShareClass::kLanguageCount - 1);
    const L10N::Phrases* phrases = L10N::ConArrs[static_cast<std::size_t>(language)];
    // A language without its own compliments (Thai) takes the English ones.
    return phrases && !phrases->empty() ? *phrases : L10N::ConArr;
}

void show(const engine::Handle<engine::RectTransform>& line, float y) {
    if (engine::RectTransform* rect = line.get()) {
        rect->object().setActive(true);
        rect->setAnchoredPosition({0, y});
    }
}

void setText(const engine::Handle<engine::Text>& label, const std::string& value) {
    if (engine::Text* t = label.get()) t->setText(value);
}

}  // namespace

// The limits belong to the upper step: pack 3 gives 3 leaves, pack 4 gives 4, and from pack 50 on
// it stays at 10.
int Finish::leavesForPack(int pack) {
    if (pack < 2) return 2;
    if (pack < 4) return 3;
    if (pack < 12) return 4;
    if (pack < 24) return 6;
    if (pack < 50) return 8;
    return 10;
}

// With a first level of 20 and a count of 15, level 34 closes the chapter.
bool Finish::closesChapter(int guan) {
    const auto [first, count] = ReadPuzzle_Con::packValue(ReadPuzzle_Con::packIndexOf(guan));
    return guan == first + count - 1;
}

void Finish::onEnable() {
    DialogManager::MaskReset();
    // Next wakes only when its fade-in has ended: a pooled dialog would otherwise offer it at
    // once on every opening after the first.
    if (engine::CanvasGroup* next = NextBtn.get()) {
        next->setAlpha(0);
        next->setInteractable(false);
    }
    // Must come before the routine starts, which reads the amounts and flags set here.
    InitData();
    startRoutine(winSequence(), "win");
    // Pairs with the Pull in BeforClose, which also brings the banner state back.
    if (PushUtil::PushManager::Instance()->Push() != -1)
        if (AD* ad = AD::ad.get()) ad->SetBannerViewState(false);
}

// Coins start once the leaves have flown: four leaves add 0.4 s and a rest of 0.5 s to the first
// flight's time. A replay earns no leaves, so its coins need not wait.
float Finish::coinStart() const {
    return levelCflag ? kFirstFlight + kFlightStep * static_cast<float>(leafAdd) + kFlightRest
                      : kFirstFlight;
}

void Finish::InitData() {
    engine::Preferences& prefs = connect::prefs();
    const int guan = ShareClass::guan;
    // Read before Pack is raised below, so a chapter's last level still pays the rate of the
    // chapter it closes.
    leafAdd = leavesForPack(ShareClass::Pack);
    // The comparison has to precede the write, which moves the frontier past this level. A later
    // replay then finds levelCflag false and earns no leaves or chapter reward.
    levelCflag = guan == prefs.getInt(ShareClass::FINISHNUM(), 0);
    if (levelCflag) prefs.setInt(ShareClass::FINISHNUM(), guan + 1);
    if (closesChapter(guan)) {
        pageFflag = true;
        engine::log::info("add n:" + std::to_string(guan));
        ++ShareClass::Pack;
    }
    Packb = NewCelue::RandReward();
    // A negative count is taken as zero, so the bonus can never take coins away.
    bonusWords = std::max(0, Epanl::Ewnum);
    bonusCoins = bonusWords * NewCelue::BounsWordREward();

    // Everything earned is credited now, before the first wait: a Next tapped early, a back key
    // or a killed app must not lose what the frontier's move and the bonus words' deletion have
    // already spent. The flights only show it, at the times the sequence shows the lines.
    if (levelCflag) {
        if (jindu* progress = jindu::single.get()) progress->add(leafAdd);
        // A tree on screen takes the leaves with a flight. Without one they go straight into the
        // total, unless that is -1, not counted yet, when a sum would be wrong.
        if (suye* tree = suye::single.get())
            tree->addsuye(leafAdd, LeafTran.get(), kFirstFlight);
        else if (suye::num != -1)
            suye::num += leafAdd;
    }
    // With a counter on screen the coins fly from the given object; without one they are credited
    // directly. Zero coins start no flight.
    const auto pay = [this](int coins, engine::Object* from) {
        if (coins <= 0) return;
        if (scjinbi* counter = scjinbi::single.get())
            counter->addcoin(coins, from, coinStart());
        else
            scjinbi::credit(coins);
    };
    pay(bonusCoins, BonusTran.get());
    if (levelCflag && pageFflag) pay(Packb, PackTran.get());
    prefs.save();
}

// Runs in steps between waits, during which objects may disappear, so most are looked up again
// through their handles after a wait. Nothing is earned here, so cutting it short loses no reward.
engine::Routine Finish::winSequence() {
    ShareClass::isSuccessAd = true;
    // The words have been counted and paid in InitData, so their saved list is no longer needed.
    connect::prefs().deleteKey(ShareClass::EWKEY());
    if (AD* ad = AD::ad.get(); ad && ad->TryShowInterstitial()) co_await engine::seconds(0.2f);
    if (space_GameControl* game = space_GameControl::Instance.get()) game->sucClear();

    const L10N::Phrases& phrases = compliments();
    const auto pick = world().random().range(0, static_cast<int>(phrases.size()));
    setText(Title, std::string(phrases[static_cast<std::size_t>(pick)]));
    setText(NextText, connect::text("Next", "NEXT"));
    int j = 0;
    float m = kFirstFlight;
    // Each shown line moves y down for the next. In the Space theme leaves stand at -160, bonus
    // words at -260 and the chapter reward at -360, or at -260 when there are no bonus words.
    float y = ShareClass::theme == Theme::Space ? kFirstLineSpace : kFirstLineOcean;
    co_await engine::nextFrame();

    if (engine::Image* tree = Tree.get()) tree->setSprite(suye::Growsprite());
    engine::Object* again = AgainText ? AgainText->object().parent() : nullptr;
    if (levelCflag) {
        if (again) again->setActive(false);
        show(Leaf, y);
        y -= kLineStep;
        setText(LeafText, connect::text("LevelCompleted", "Level Completed"));
        setText(LeafNumText, "+" + std::to_string(leafAdd));
        // The same sum as in coinStart, so Next appears no earlier than the coins' start.
        m += kFlightStep * static_cast<float>(leafAdd) + kFlightRest;
    } else {
        setText(AgainText, connect::text("Completed Again", "Completed Again!"));
        if (again) again->setActive(true);
    }
    if (bonusWords > 0) {
        show(Bonus, y);
        y -= kLineStep;
        setText(BonusText, bonusWords == 1 ? "1 " + connect::text("BonusWord", "Bonus Word")
                                           : std::to_string(bonusWords) + " " +
                                                 connect::text("BonusWords", "Bonus Words"));
        setText(BonusNumText, "+" + std::to_string(bonusCoins));
        j = std::min(bonusCoins, kMostFlyingCoins);
    }
    scjinbi* counter = scjinbi::single.get();
    if (levelCflag && pageFflag) {
        show(Pack, y);
        setText(PackText, connect::text("Chapter Reward", "CHAPTER BONUS"));
        setText(PackNumText, "+" + std::to_string(Packb));
        j = kMostFlyingCoins;
    }
    const float t = m;
    // The coins fly over the dialog, so the counter is drawn in front until ResetData.
    if (j > 0 && counter) counter->object().setAsLastSibling();
    co_await engine::seconds(0.3f);

    connect::playSound(frame::kWinSound);
    if (engine::ParticleSystem* burst = Particle1.get()) burst->play();
    co_await engine::seconds(t);

    if (engine::CanvasGroup* next = NextBtn.get()) {
        engine::Handle<engine::CanvasGroup> button(next);
        // The button can be tapped only when the fade has ended; the handle covers a button
        // destroyed meanwhile.
        engine::tweenAlpha(connect::tweens(), *next, 1, 0.2f)
            .setLink(object())
            .onComplete([button] {
                isWaitForAnim = false;
                if (engine::CanvasGroup* live = button.get()) live->setInteractable(true);
            });
    } else {
        isWaitForAnim = false;
    }
    // Without a new growth stage the sequence ends here, with Next already on its way in.
    if (!suye::Growchange()) co_return;
    co_await engine::seconds(1);

    if (engine::ParticleSystem* sparkle = Particle2.get()) sparkle->play();
    engine::Tweens& tweens = connect::tweens();
    // The old picture fades out for as long as the wait below, so the sprite is swapped while the
    // tree is invisible.
    if (engine::Image* tree = Tree.get()) engine::tweenAlpha(tweens, *tree, 0, 2);
    co_await engine::seconds(2);
    if (engine::Image* tree = Tree.get()) {
        tree->setSprite(suye::Growsprite());
        engine::tweenAlpha(tweens, *tree, 1, 0.3f);
    }
    co_await engine::seconds(0.3f);
    // Stretches, squashes and settles the tree at its normal height, 0.3 s for each step.
    for (float scale : {1.1f, 0.9f, 1.f}) {
        if (engine::Image* tree = Tree.get())
            engine::tweenScaleY(tweens, tree->object(), scale, 0.3f);
        co_await engine::seconds(0.3f);
    }
    if (engine::ParticleSystem* sparkle = Particle2.get()) sparkle->pause();
    if (jindu* progress = jindu::single.get()) progress->added();
}

void Finish::next() {
    engine::CanvasGroup* button = NextBtn.get();
    if (button && !button->interactable()) return;
    // One close per opening: a second tap during the scale-down would raise the level twice.
    if (button) button->setInteractable(false);
    connect::playSound(frame::kClickSound);
    Close();
}

void Finish::BeforClose() {
    PushUtil::PushManager::Instance()->Pull();
    if (AD* ad = AD::ad.get()) ad->SetBannerPM(true);
}

void Finish::AfterClose() {
    Dialog::AfterClose();
    // Levels count from zero: with a maximum of 500, finishing 498 leads to 499, and finishing 499
    // goes home without raising the level.
    if (ShareClass::guan + 1 >= ShareClass::language_MaxGuan()) {
        SceneLoader::LoadScene("Home_Con");
        return;
    }
    // Raised before initGame, which sets up the game for the new level, and before the offer check
    // below, which reads it too.
    ++ShareClass::guan;
    if (space_GameControl* game = space_GameControl::Instance.get()) game->initGame();
    Rate::isRate();
    removeADReview::isReview();
    ShowSpecialOfferWindow();
    ResetData();
}

void Finish::ShowSpecialOfferWindow() {
    if (NewCelue::specialOfferTimeLimitation() != "0") return;
    if (!NewCelue::SpecialOfferAvailable(connect::daysSinceInstall())) return;
    // The offer list counts levels from one, so an entry of 10 matches when guan, already raised,
    // is 9.
    for (int level : NewCelue::specialOfferShowLevels())
        if (level == ShareClass::guan + 1) DialogManager::Show("Connect/Sales_Con");
}

void Finish::ResetData() {
    // Finishes every tween of the engine, not just this dialog's. Done first, so that a fade or
    // stretch still running cannot overwrite the values restored below.
    connect::tweens().completeAll();
    pageFflag = false;
    for (const auto& line : {Leaf, Bonus, Pack})
        if (engine::RectTransform* rect = line.get()) rect->object().setActive(false);
    // Takes back the move to the front that winSequence made for the coin flight.
    if (scjinbi* counter = scjinbi::single.get()) counter->ResetSibling();
    if (engine::Image* tree = Tree.get()) {
        // White with full alpha also undoes a fade-out that was cut short.
        tree->setColor(engine::Color::white());
        tree->object().setLocalScale({1, 1, 1});
    }
}

// The texts are fetched on each enabling, so they follow a language changed in between.
void Finishtishi::onEnable() {
    setText(title, connect::text("finishTitle", "Congratulation!"));
    setText(con, connect::text("finishContent",
                               "You have arrived the latest Level! New puzzles are on the way."));
    setText(oktext, connect::text("OK", "OK"));
}

void Finishtishi::OpenBtn() {
    // The mask shown here is hidden again by guan when the notice closes outside the framework.
    if (engine::Object* mask = ShareClass::zhepanl.get()) mask->setActive(true);
    object().setActive(true);
}

void Finishtishi::guan() {
    connect::playSound(frame::kClickSound);
    // Opened through the dialog framework, it closes through it, so it does not stay current;
    // opened by OpenBtn, it only hides, leaving whatever dialog is current as it is.
    if (DialogManager::CurrentDialog() == this) {
        Close();
        return;
    }
    if (engine::Object* mask = ShareClass::zhepanl.get()) mask->setActive(false);
    object().setActive(false);
}
