/*
 * Fills one scrolling list with either pack rows or puzzle rows, replacing whatever it held. Each
 * build clears the content, instantiates a template per record, fills the parts found by path, and
 * then moves the content according to the number of playable rows. Taps leave through the two
 * delegates, which are looked up at the moment of the tap, so they may be set before or after the
 * rows are built. Sprites are loaded in awake, which has to run before a list arrives. Missing
 * parts of a row are skipped silently, so a renamed child in a template shows up as an unfilled
 * part, not as an error.
 */
#include "search/scroll_view_adapter.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/io/format.h"
#include "frame/language/language_service.h"
#include "frame/language/language_service_sea.h"
#include "frame/state/game_resources.h"
#include "search/read_puzzle_sea.h"

namespace {

// Content offset for one row; both lists multiply it by their number of playable rows.
constexpr float kRowPitch = 230;

// Gives an empty handle when the path or the component is missing; the helpers below check for
// that, so callers need not.
template <typename T>
engine::Handle<T> part(engine::Object& row, std::string_view path) {
    engine::Object* o = row.find(path);
    return engine::Handle<T>(o ? o->getComponent<T>() : nullptr);
}

engine::Handle<engine::Object> partObject(engine::Object& row, std::string_view path) {
    return engine::Handle<engine::Object>(row.find(path));
}

void setSprite(const engine::Handle<engine::Image>& image, engine::SpritePtr sprite) {
    if (engine::Image* i = image.get()) i->setSprite(std::move(sprite));
}

void setText(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.get()) t->setText(std::move(value));
}

void show(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* p = o.get()) p->setActive(on);
}

// Switches the whole object that carries the component, not just the component. Null is accepted,
// so the result of get() can be passed straight in.
void show(engine::Component* c, bool on) {
    if (c) c->object().setActive(on);
}

void setAlpha(const engine::Handle<engine::CanvasGroup>& group, float alpha) {
    if (engine::CanvasGroup* g = group.get()) g->setAlpha(alpha);
}

void centre(const engine::Handle<engine::Text>& name) {
    if (engine::Text* t = name.get())
        engine::RectTransform::of(t->object()).setAnchoredPosition({0, 0});
}

// Adds a listener and removes none, so a row must be set up once only; a second set-up would make
// one tap fire twice.
template <typename Fn>
void onTap(const engine::Handle<engine::Button>& button, Fn fn) {
    if (engine::Button* b = button.get()) b->onClick.addListener(std::move(fn));
}

}  // namespace

ScrollViewAdapter::ItemView::ItemView(engine::Object& row)
    : root(&row),
      button(row.getComponent<engine::Button>()),
      group(row.getComponent<engine::CanvasGroup>()) {}

ScrollViewAdapter::PuzzlePackView::PuzzlePackView(engine::Object& row)
    : ItemView(row),
      icon(part<engine::Image>(row, "mask/icon")),
      bg(part<engine::Image>(row, "mask/bg")),
      lock(part<engine::Image>(row, "detail/state/lock")),
      progress(part<engine::Text>(row, "detail/state/progress")),
      packName(part<engine::Text>(row, "detail/info/packName")),
      counts(part<engine::Text>(row, "detail/info/counts")) {}

ScrollViewAdapter::PuzzleView::PuzzleView(engine::Object& row)
    : ItemView(row),
      number(part<engine::Text>(row, "mask/number")),
      bg(part<engine::Image>(row, "mask/bg")) {}

ScrollViewAdapter::PuzzleUnLockView::PuzzleUnLockView(engine::Object& row)
    : PuzzleView(row),
      score(part<engine::Text>(row, "detail/info/score")),
      puzzleName(part<engine::Text>(row, "detail/info/puzzleName")),
      lock(partObject(row, "detail/lock")),
      playing(partObject(row, "detail/playing")),
      starsPanel(partObject(row, "detail/stars")),
      stars{part<engine::Image>(row, "detail/stars/star1"),
            part<engine::Image>(row, "detail/stars/star2"),
            part<engine::Image>(row, "detail/stars/star3")} {}

const std::map<PuzzleLanguage, std::array<int, 11>>& ScrollViewAdapter::IconSort() {
    static const std::array<int, 11> shuffled{0, 1, 4, 5, 9, 2, 3, 7, 8, 6, 10};
    static const std::map<PuzzleLanguage, std::array<int, 11>> table{
        {PuzzleLanguage::English, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {PuzzleLanguage::French, shuffled},
        {PuzzleLanguage::German, shuffled},
        {PuzzleLanguage::Spain, shuffled},
        {PuzzleLanguage::Portuguesa, shuffled},
    };
    return table;
}

const std::array<int, 11>& ScrollViewAdapter::iconOrder(PuzzleLanguage language) {
    const auto& table = IconSort();
    auto it = table.find(language);
    // The English row must stay in the table: at() throws if the fallback is missing.
    return it != table.end() ? it->second : table.at(PuzzleLanguage::English);
}

void ScrollViewAdapter::awake() {
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i] = GameResources::Load("ic_category_" + std::to_string(i));
    // These names count from 1 while the array counts from 0: bjsprite[0] is "g1" and bjsprite[9]
    // is "g10".
    for (std::size_t i = 0; i < bjsprite.size(); ++i)
        bjsprite[i] = GameResources::Load("g" + std::to_string(i + 1));
}

// Minutes are not carried into hours: 125 gives "2:05" and 3600 gives "60:00".
std::string ScrollViewAdapter::getTimeString(int seconds) {
    return engine::culture::format("{0:d}:{1:d2}", seconds / 60, seconds % 60);
}

std::string ScrollViewAdapter::progressText(float completedRadio) {
    const float percent = completedRadio * 100;
    // The cast truncates, so a share of 0.996 gives 99 and stays red; rounding would already turn
    // it green.
    const bool whole = static_cast<int>(percent) == 100;
    return engine::culture::format(
        whole ? "<color=#4bba3f>{0:F0}%</color>" : "<color=#b53131>{0:F0}%</color>", percent);
}

// Scrolling stays off until placeContent turns it on again, so each call here must be followed by
// one there.
void ScrollViewAdapter::clearList() {
    if (engine::ScrollView* s = scrollRect.get()) s->setEnabled(false);
    if (engine::RectTransform* c = content.get()) world().destroyChildren(&c->object());
}

// Null when the list has no content object; the builders then stop adding rows but still call
// placeContent.
engine::Object* ScrollViewAdapter::newRow(const std::string& templatePath) {
    engine::RectTransform* c = content.get();
    return c ? world().instantiate(templatePath, &c->object()) : nullptr;
}

void ScrollViewAdapter::placeContent(float y) {
    if (engine::RectTransform* c = content.get()) c->setAnchoredPosition({0, y});
    if (engine::ScrollView* s = scrollRect.get()) s->setEnabled(true);
}

void ScrollViewAdapter::onReceivePuzzlePacks(const std::vector<PrimaryDirectory>& list) {
    clearList();
    puzzlePackViews.clear();
    int playable = 0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        engine::Object* row = newRow(primaryItemTemplate);
        if (!row) break;
        const PrimaryDirectory& pack = list[static_cast<std::size_t>(i)];
        initPrimaryItemView(*row, pack, i);
        if (pack.CanPlay) ++playable;
    }
    // 920 is four row pitches, so the offset starts to grow from the fourth playable pack: six
    // give 1380 - 920 = 460, and two give -460. Locked packs do not count.
    placeContent(kRowPitch * static_cast<float>(playable) - 920);
}

// A locked pack shows the lock in place of the progress and gets no tap listener. Its alpha stays
// as the template set it; only a playable row is set to 1 here.
void ScrollViewAdapter::initPrimaryItemView(engine::Object& row, const PrimaryDirectory& pack,
                                            int itemIndex) {
    PuzzlePackView view(row);
    setText(view.packName, pack.Name);
    setText(view.counts, engine::culture::format(
                             "{0}{1}", pack.Size,
                             Language::LanguageService::Instance().GetStringByKey("puzzles", "")));
    const PuzzleLanguage language = ReadPuzzle_Sea::Instance()->CurrentPuzzleLanguage();
    // The index wraps at 11 and then goes through the language's order: in French, row 15 becomes
    // 4, which selects icon 9. Backgrounds wrap at 10 on their own, so the same row takes
    // bjsprite[5].
    setSprite(view.icon, icons[static_cast<std::size_t>(iconOrder(language)[itemIndex % 11])]);
    setSprite(view.bg, bjsprite[static_cast<std::size_t>(itemIndex % 10)]);
    show(view.lock.get(), !pack.CanPlay);
    show(view.progress.get(), pack.CanPlay);
    if (pack.CanPlay) {
        setAlpha(view.group, 1);
        setText(view.progress, progressText(pack.CompletedRadio));
        // The listener holds a handle and its own copy of the pack, because the list passed in
        // need not outlive the build and the adapter may be gone when the tap comes.
        engine::Handle<ScrollViewAdapter> self(this);
        onTap(view.button, [self, pack, itemIndex] {
            ScrollViewAdapter* adapter = self.get();
            if (!adapter) return;
            // Set before the delegate runs, so that its code already sees the new selection.
            adapter->selectedIndex = itemIndex;
            if (adapter->onPrimaryItemClickDelegate)
                adapter->onPrimaryItemClickDelegate(pack, itemIndex);
        });
    }
    puzzlePackViews.push_back(std::move(view));
}

void ScrollViewAdapter::onReceivePuzzles(const std::vector<SecondDirectory>& list) {
    clearList();
    int playable = 0;
    for (int j = 0; j < static_cast<int>(list.size()); ++j) {
        engine::Object* row = newRow(secondItemTemplate);
        if (!row) break;
        const SecondDirectory& puzzle = list[static_cast<std::size_t>(j)];
        initSecondItemUnlockView(*row, puzzle, j);
        if (puzzle.CanPlay) ++playable;
    }
    // Here a single row is taken off, not four: three playable puzzles give 690 - 230 = 460, one
    // gives 0 and none gives -230.
    placeContent(kRowPitch * static_cast<float>(playable) - kRowPitch);
}

ScrollViewAdapter::PuzzleUnLockView ScrollViewAdapter::initPuzzleRow(engine::Object& row,
                                                                     const SecondDirectory& puzzle,
                                                                     int itemIndex,
                                                                     engine::SpritePtr background) {
    PuzzleUnLockView view(row);
    setText(view.puzzleName, puzzle.Name);
    setText(view.number, std::to_string(itemIndex + 1));
    setSprite(view.bg, std::move(background));
    // Stars are set for unsolved puzzles too; initSecondItemUnlockView then hides their panel.
    const std::array<engine::SpritePtr, 3> stars = gameScore.getScoreStars(puzzle.Time);
    for (std::size_t k = 0; k < stars.size(); ++k) setSprite(view.stars[k], stars[k]);
    return view;
}

// Puts a row in one of three states: solved, with best time and stars; playable but unsolved, with
// the playing mark; or locked, dimmed and without a listener. A time of 125 reads "BEST RECORD:
// 2:05" when the text is not translated.
void ScrollViewAdapter::initSecondItemUnlockView(engine::Object& row, const SecondDirectory& puzzle,
                                                 int itemIndex) {
    PuzzleUnLockView view =
        initPuzzleRow(row, puzzle, itemIndex, bjsprite[static_cast<std::size_t>(itemIndex % 10)]);
    const bool solved = puzzle.Time > 0;
    if (puzzle.CanPlay && solved) {
        setText(view.score,
                engine::culture::format("{0}: {1}",
                                        Language::LanguageService_Sea::Instance().GetStringByKey(
                                            "BEST RECORD", "BEST RECORD"),
                                        getTimeString(puzzle.Time)));
    } else {
        // With score and stars hidden, the name is moved to the middle of the space they shared. A
        // locked puzzle comes this way even if it has a time.
        show(view.score.get(), false);
        show(view.starsPanel, false);
        centre(view.puzzleName);
    }
    show(view.playing, puzzle.CanPlay && !solved);
    show(view.lock, !puzzle.CanPlay);
    if (!puzzle.CanPlay) {
        setAlpha(view.group, 0.5f);
        // Leaving before onTap is what makes a locked row ignore taps.
        return;
    }
    engine::Handle<ScrollViewAdapter> self(this);
    onTap(view.button, [self, puzzle, itemIndex] {
        ScrollViewAdapter* adapter = self.get();
        if (adapter && adapter->onSecondDirectoryDelegate)
            adapter->onSecondDirectoryDelegate(puzzle, itemIndex);
    });
}

void ScrollViewAdapter::initSecondItemLockView(engine::Object& row, const SecondDirectory& puzzle,
                                               int itemIndex) {
    initPuzzleRow(row, puzzle, itemIndex,
                  bjsprite[static_cast<std::size_t>(selectedIndex / 10 % 10)]);
}
