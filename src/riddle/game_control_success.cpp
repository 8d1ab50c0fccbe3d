// [SECTION] win and the next level: the win recorded with the score before any animation, the
// level-end advert, the compliment, the score tree with its leaves, count-up and growth, then the
// next level in place or, after a topic, what was unlocked and the way back to the lists.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "frame/util/rt_util.h"
#include "riddle/board_layout.h"
#include "riddle/game_control.h"
#include "riddle/level_page_control.h"
#include "riddle/read_puzzle_rid.h"
#include "riddle/screen_access.h"
#include "services/ad.h"

namespace {

using riddle::play;
using riddle::prefs;
using riddle::tweens;

// Stage numbers start at 1, as treeStage returns them, so the first picture is "shu1".
engine::SpritePtr treePicture(int stage) {
    return GameResources::Load("shu" + std::to_string(stage));
}

// The levels after the rate prompts' milestones show no advert, so the two never meet.
constexpr int kNoAdvertLevels[] = {16, 26, 36};
constexpr float kLeafRadius = 1000;
constexpr float kLeafLift = 123;
constexpr engine::Vec2 kLeafEnd{0, 130};
constexpr float kSlideFrom = -1000;

}  // namespace

// Counts the thresholds that the score has reached and adds one. upper_bound passes over equal
// entries, so a score exactly on a threshold already belongs to the next stage; below the first
// threshold the stage is 1. The list has to stay in ascending order for the search to work.
int GameControl::treeStage(int score) {
    const auto* first = std::upper_bound(kTreeThresholds.begin(), kTreeThresholds.end(), score);
    return 1 + static_cast<int>(first - kTreeThresholds.begin());
}

// Expects the index of the next level, a multiple of 5, as SuccessAction passes it. The first pack
// holds two topics and the later ones four, so k is 0 at a pack's end: 10 gives k = 0 and 30 gives
// k = 4, both leading to "Page_Rid". At 5, k is -1, whose remainder is -1 and not 0, so the level
// list is chosen. A replay gets a scene but an empty text.
GameControl::TopicEnd GameControl::topicEnd(int guan, bool firstWin) {
    const int k = guan / 5 - 2;
    TopicEnd end;
    end.scene = k % 4 != 0 ? "Level_Rid" : "Page_Rid";
    if (!firstWin) return end;
    // The last level of the last pack opens nothing: there is no pack after the last name.
    if (guan >= riddle::kLevelCount) {
        end.text = "All units unlocked!";
        return end;
    }
    if (k % 4 != 0) {
        const auto topic = static_cast<std::size_t>(guan / 5);
        end.text = (topic < ReadPuzzle_Rid::themes.size() ? ReadPuzzle_Rid::themes[topic] : "") +
                   " unit unlocked!";
    } else {
        // The pack that opens comes after the one just finished: 10 gives name 1, and 30 gives k =
        // 4 and name 2.
        end.text = std::string(LevelPageControl::pagestr[static_cast<std::size_t>(k / 4 + 1)]) +
                   " unit unlocked!";
        end.opensPack = true;
    }
    return end;
}

// Runs once no block listens to Dropevent any more, called from SPaction with a delay. It writes
// the result to the prefs first, moves guan on to the next level and leaves the rest to
// SuccessAction.
void GameControl::Success() {
    logEvent("[Game]Win");
    const int finished = prefs().getInt("finishnum", 0);
    fen = prefs().getInt("fen", 0);
    // "finishnum" is the index of the first unsolved level, so only a win on exactly that level
    // counts as new: winning 7 while it holds 7 makes it 8. A replay of an earlier level adds
    // nothing to the score.
    if (guan == finished) {
        RtUtil::level = guan;
        prefs().setInt("finishnum", guan + 1);
        // zhengque keeps the slots after each found answer; that copy belongs to the solved level
        // and must not be there for the next one.
        prefs().deleteKey(kSavedSlotsKey);
        addnum = ltreenum[static_cast<std::size_t>(level)];
        // The new total is stored, but fen itself stays at the old score, because SuccessAction
        // picks the tree's stage from it and then counts it up by addnum.
        prefs().setInt("fen", fen + addnum);
        if (guan % 5 == 4) pagechage = true;
        logEvent("[Game]FirstWin");
        // The slots now hold a solved level; leaving must not save them for the next one.
        isNewLevel = false;
    } else {
        addnum = 0;
    }
    // From here on guan is the next level: guangao, topicEnd and ClearandSet all rely on that.
    ++guan;
    startRoutine(SuccessAction(), "SuccessAction");
}

// Returns true only when an advert came up, and sets the pause flag just in that case. guan is
// already advanced, so the entry 16 suppresses the advert after winning level index 15.
bool GameControl::guangao() {
    if (std::find(std::begin(kNoAdvertLevels), std::end(kNoAdvertLevels), guan) !=
        std::end(kNoAdvertLevels))
        return false;
    AD* ad = AD::ad.get();
    if (!ad || !ad->ShowInterstitial()) return false;
    ShareClass::Pause = true;
    return true;
}

// Plays the win as one timed sequence. Handles are fetched again after each wait, since an object
// may have gone in the meantime, and a missing one only skips its own step.
engine::Routine GameControl::SuccessAction() {
    if (guangao()) co_await engine::seconds(0.2f);

    // --- the compliment
    if (engine::Object* panel = finishPanl.get()) panel->setActive(true);
    if (engine::Object* board = GameC.get()) board->setActive(false);
    if (engine::Object* ui = UIC.get()) ui->setActive(false);
    if (engine::Text* compliment = con.get()) {
        compliment->setText(ConArr[static_cast<std::size_t>(world().random().range(0, 16))]);
        compliment->object().setLocalScale({0, 0, 1});
        engine::tweenScale(tweens(), compliment->object(), engine::Vec3{1.1f, 1.1f, 1}, 0.2f);
    }
    co_await engine::seconds(0.2f);
    if (engine::Text* compliment = con.get())
        engine::tweenScale(tweens(), compliment->object(), engine::Vec3{1, 1, 1}, 0.1f);
    play(frame::kWinSound);
    co_await engine::seconds(0.1f);

    // --- the tree as it stood before this win
    const int stage = treeStage(fen);
    // The resting place is read before the tree is moved down, so the slide ends where the scene
    // put it.
    if (engine::Object* tree = shupanl.get()) {
        tree->setActive(true);
        auto& rect = engine::RectTransform::of(*tree);
        const engine::Vec2 place = rect.anchoredPosition();
        rect.setAnchoredPosition({place.x, kSlideFrom});
        engine::tweenAnchoredPosition(tweens(), rect, place, 0.5f);
    }
    if (engine::Image* picture = TreeImage.get()) {
        picture->setSprite(treePicture(stage));
        picture->setAlpha(1);
        picture->object().setLocalScale({1, 1, 1});
    }
    if (engine::Text* score = precentnum.get()) score->setText(std::to_string(fen));
    co_await engine::seconds(0.5f);
    if (engine::ParticleSystem* burst = successobj.get()) burst->play();
    co_await engine::seconds(0.5f);

    // A replay has addnum 0: no leaf flies, the count below is skipped along with its division,
    // and only the waits remain.
    co_await leaves(addnum);

    // --- the score counts up to its new value
    for (int i = 0; i < addnum; ++i) {
        ++fen;
        if (engine::Text* score = precentnum.get()) score->setText(std::to_string(fen));
        // The steps share 0.2 s between them, so 4 points take 0.05 s each and a bigger gain
        // doesn't count longer.
        co_await engine::seconds(0.2f / static_cast<float>(addnum));
    }
    // The last squash ends 0.75 s after its leaf starts. The waits since then outlast it, so its
    // tweens no longer touch the scale when the growth below sets it.
    co_await engine::seconds(0.5f);

    // --- the tree grows when the score passed the threshold of its stage
    const auto ends = static_cast<std::size_t>(stage - 1);
    // stage was taken from the old score, so entry stage - 1 is the first threshold above that
    // score. At the last stage the index is past the end and the tree stays as it is. Without new
    // points fen can't reach the threshold.
    if (ends < kTreeThresholds.size() && fen >= kTreeThresholds[ends]) {
        if (engine::Object* effect = SuccessLizi.get()) effect->setActive(true);
        if (engine::Image* picture = TreeImage.get()) engine::tweenAlpha(tweens(), *picture, 0, 1);
        co_await engine::seconds(1);
        if (engine::Image* picture = TreeImage.get()) {
            picture->setSprite(treePicture(stage + 1));
            picture->object().setLocalScale({0, 0, 1});
            engine::tweenScale(tweens(), picture->object(), engine::Vec3{1, 1, 1}, 1.5f);
            engine::tweenAlpha(tweens(), *picture, 1, 1.5f);
        }
        co_await engine::seconds(1.5f);
        if (engine::Object* effect = SuccessLizi.get()) effect->setActive(false);
    }

    // --- the next level of the same topic, in place
    if (guan % 5 != 0) {
        if (engine::Object* effect = SuccessLizi.get()) effect->setActive(false);
        if (engine::Object* tree = shupanl.get()) tree->setActive(false);
        if (engine::Object* board = GameC.get()) board->setActive(true);
        if (engine::Object* ui = UIC.get()) ui->setActive(true);
        if (engine::Object* panel = finishPanl.get()) panel->setActive(false);
        if (engine::Text* compliment = con.get()) compliment->object().setLocalScale({0, 0, 1});
        // The board is active again and guan already points at the new level, so the same scene is
        // refilled without a load.
        ClearandSet();
        RtUtil::popupDialog();
        co_return;
    }

    // --- a finished topic: what it unlocked, and back to the level list or the pack list
    const TopicEnd end = topicEnd(guan, pagechage);
    if (!end.text.empty()) {
        if (engine::Text* label = unlock.get()) {
            label->setText(end.text);
            label->object().setActive(true);
            auto& rect = engine::RectTransform::of(label->object());
            const engine::Vec2 place = rect.anchoredPosition();
            rect.setAnchoredPosition({kSlideFrom, place.y});
            engine::tweenAnchoredPosition(tweens(), rect, place, 0.5f);
        }
        co_await engine::seconds(1.5f);
        // Only a newly opened pack sets this flag, and a return to the level list clears it below.
        if (end.opensPack) jiepage = true;
    }
    co_await engine::seconds(0.5f);
    if (end.scene == "Level_Rid") jiepage = false;
    SceneLoader::LoadScene(end.scene);
}

// Sends count leaves from a circle around the tree to its crown, each destroyed as its 0.5 s
// flight ends. The starts are spread over 0.3 s: with 4 leaves, one every 0.1 s. A single leaf has
// no gap to divide by, hence the 0.
engine::Routine GameControl::leaves(int count) {
    engine::Object* panel = finishPanl.get();
    const float interval = count > 1 ? 0.3f / static_cast<float>(count - 1) : 0;
    int angle = world().random().range(0, 360);
    for (int i = 0; i < count && panel && !shuye.empty(); ++i) {
        engine::Object* leaf = world().instantiate(shuye, panel);
        leaf->setAsFirstSibling();
        auto& rect = engine::RectTransform::of(*leaf);
        const float a = static_cast<float>(angle) * std::numbers::pi_v<float> / 180;
        rect.setAnchoredPosition(
            {kLeafRadius * std::cos(a), kLeafRadius * std::sin(a) + kLeafLift});
        engine::tweenAnchoredPosition(tweens(), rect, kLeafEnd, 0.5f);
        world().destroy(leaf, 0.5f);
        // The tree is squashed for the middle and the last leaf: numbers 2 and 4 of five, counted
        // from 0. With one or two leaves both tests meet on the same leaf, which squashes it once.
        if (i == count / 2 || i == count - 1) squashTree();
        co_await engine::seconds(interval);
        // A turn of at least 45 degrees either way keeps successive leaves from coming out of the
        // same direction.
        angle += world().random().range(45, 315);
        // The panel may have gone during the wait; the loop condition then ends the flight.
        panel = finishPanl.get();
    }
    // Lets the last leaf land before the score starts counting.
    co_await engine::seconds(0.5f);
}

void GameControl::squashTree() {
    engine::Image* picture = TreeImage.get();
    if (!picture) return;
    engine::Object& tree = picture->object();
    // The leaves reach the tree after their 0.5 s flight; it takes them in with a squash.
    engine::tweenScale(tweens(), tree, engine::Vec3{1.1f, 0.95f, 1}, 0.1f).setDelay(0.5f);
    // Each delay is the previous one plus its duration, so the three tweens run back to back and
    // end at normal size. A change to the leaf's flight time has to be carried into all three.
    engine::tweenScale(tweens(), tree, engine::Vec3{0.95f, 1.1f, 1}, 0.1f).setDelay(0.6f);
    engine::tweenScale(tweens(), tree, engine::Vec3{1, 1, 1}, 0.05f).setDelay(0.7f);
}

// Sets up level guan on the board already loaded. The damaged-level check comes before any change
// to the board or the labels.
void GameControl::ClearandSet() {
    // After a first win "finishnum" equals the advanced guan, so the level is new; after a replay
    // of level 4 with "finishnum" at 12, 5 is not.
    isNewLevel = guan == prefs().getInt("finishnum", 0);
    if (refuseDamagedLevel()) return;
    choulf = ReadPuzzle_Rid::ischoul(guan);
    setEvent.raise();
    if (engine::Text* label = GuanTitleobj.get())
        label->setText("LEVEL " + std::to_string(guan % 5 + 1));
    // Levels are grouped by hundreds and counted from 1: guan 123 stores "124" under "Level1".
    flurrDic["Level" + std::to_string(guan / 100)] = std::to_string(guan + 1);
    if (level != 0) ValueReset();
    KeyRest();
    // panduan compares the traced letters with these entries, so they have to be those of the new
    // level before play resumes.
    word = ReadPuzzle_Rid::split(ReadPuzzle_Rid::word, ',');
    valueset();
}
