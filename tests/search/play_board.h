#pragma once
// A small Search game scene for the presenter and its components: a canvas with the board of
// letter cells (grid layout, pointer events bound to the line board), the line layer with its
// selection line and found-word line template, a hint balance label, and a recording GameView
// standing in for the game screen. Puzzles come from a pack file of the test's own words; touches
// go through the engine's input, as a finger's would.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_harness.h"
#include "engine/device/device_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/line.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/language/language_service_sea.h"
#include "frame/state/device_link.h"
#include "search/char_view.h"
#include "search/game_generator.h"
#include "search/game_prsenter.h"
#include "search/game_view.h"
#include "search/line_board.h"
#include "search/read_puzzle_sea.h"
#include "search/serch_data.h"
#include "services/ad.h"
#include "services/jinbi.h"

namespace searchtest {

// Three-letter words that are no palindromes and no other word backwards, so a selection of
// two or four letters, or a word read backwards, is never an answer.
inline const std::vector<std::string> kWords = {"CAT", "DOG", "OWL", "EMU", "YAK"};
constexpr int kPuzzles = 6;
constexpr float kBoardSide = 1000;
constexpr const char* kAnswerLineTemplate = "Search/Test/AnswerLine";

// A resource root holding only the English pack file: one pack "Test" of kPuzzles puzzles.
inline std::filesystem::path makePackRoot() {
    std::filesystem::path root = enginetest::makeTempDir("search-play");
    std::filesystem::create_directories(root / "package" / "puzzles");
    std::ofstream pack(root / "package" / "puzzles" / "puzzle_en.pack");
    for (int i = 0; i < kPuzzles; ++i) {
        pack << "Test,Puzzle " << i << ",";
        for (const auto& w : kWords) pack << "," << w;
        pack << "\n";
    }
    return root;
}

struct PackRoot {
    PackRoot() : path(makePackRoot()) {}
    ~PackRoot() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

class PlayBoard : public GameView {
public:
    // A num x num grid; the game starts (init) unless told not to.
    explicit PlayBoard(int num = 6, bool start = true) : num_(num) {
        GameGenerator::NUM = num;
        GameGenerator::NEED_TO_FOUND = 3;
        CharView::size = kBoardSide / static_cast<float>(num);
        LineBoard::charSize = CharView::size;
        h.engine().prefs().setInt("puzzle_language", 0);
        ReadPuzzle_Sea::Instance()->Init(PuzzleLanguage::English);
        buildScene();
        if (start) startGame();
    }
    ~PlayBoard() { presenter.reset(); }

    void startGame() {
        presenter = std::make_unique<GamePrsenter>(*this);
        CharView::Gamp = presenter.get();
        lineBoard->onTouchUp = [this] { presenter->TouchUp(); };
        presenter->init();
        // The cells start (and size their colliders) in the next frame.
        h.frame();
    }

    // --- touches through the engine's input, one frame each
    engine::Vec2 screenOf(Point p) { return h.ui().screenPointOf(cell(p).object()); }
    void press(Point p) {
        h.input().pointerMove(screenOf(p));
        h.input().pointerDown(screenOf(p));
        h.frame();
    }
    void moveTo(Point p) {
        h.input().pointerMove(screenOf(p));
        h.frame();
    }
    void release() {
        h.input().pointerUp(h.input().pointerPosition());
        h.frame();
    }
    void drag(const std::vector<Point>& cells) {
        std::vector<engine::Vec2> points;
        for (Point p : cells) points.push_back(screenOf(p));
        h.drag(points);
    }

    // --- the game as placed
    const GameGenerator& generator() const { return presenter->generator(); }
    Point firstCell(const std::string& word) const {
        auto p = *generator().GetAnswerPosition(word);
        return {p[0], p[1]};
    }
    Point lastCell(const std::string& word) const {
        auto p = *generator().GetAnswerPosition(word);
        return {p[2], p[3]};
    }
    CharView& cell(Point p) { return *cells_.at(static_cast<std::size_t>(p.x * num_ + p.y)); }
    engine::Object& selectionLine() { return *lineLayer->find("line"); }
    // The found-word lines on the line layer, in the order drawn.
    std::vector<engine::LineWidget*> answerLines() {
        std::vector<engine::LineWidget*> out;
        for (engine::Object* o : lineLayer->children())
            if (o->name() == "AnswerLine") out.push_back(o->getComponent<engine::LineWidget>());
        return out;
    }
    int balance() { return h.engine().prefs().getInt(jinbi::kBalanceKey, 0); }

    // --- GameView, recording what the screen was told
    void startGameTiming() override { ++clockStarts; }
    int stopGameTiming() override {
        ++clockStops;
        return gameTime;
    }
    void addWords(const CharGrid& grid) override {
        for (int x = 0; x < grid.size(); ++x)
            for (int y = 0; y < grid.size(); ++y) {
                engine::Object* o = engine::createUiObject(h.world(), "Cell", board);
                engine::Object* label = engine::createUiObject(h.world(), "Label", o);
                engine::RectTransform::of(*label).setAnchors({0, 0}, {1, 1});
                engine::RectTransform::of(*label).setSizeDelta({0, 0});
                auto* letter = label->addComponent<engine::Text>();
                letter->setAlignment(engine::TextAnchor::MiddleCenter);
                letter->setColor(engine::Color::black());
                letter->setText(grid.text(x, y));
                o->addComponent<engine::BoxCollider>();
                auto* view = o->addComponent<CharView>();
                view->init(x, y);
                cells_.push_back(view);
            }
    }
    void showAnswerWords(const std::vector<std::string>& answers) override { listed = answers; }
    void showWordFound(int found, int total) override { shownCount = {found, total}; }
    void showBestTime(int seconds) override { shownBest = seconds; }
    void showMovingChars(const std::string& text) override { selectionText = text; }
    void UpdateTouchDownChar(const CharView& view) override {
        lineBoard->setTouchDownView(view, colour());
    }
    void UpdateGameBoardLine(const CharView& s, const CharView& e, int direction) override {
        lineBoard->setTempLine(s, e, direction, colour());
    }
    void UpdateGameBoardAnswer(const CharView& s, const CharView& e, int direction) override {
        lineBoard->addAnswer(s, e, direction, colour());
        colourIndex = (colourIndex + 1) % static_cast<int>(kColours.size());
    }
    void updateGameBoard() override { lineBoard->hideLine(); }
    void UpdateWordFound(int total, int found, const std::string& word) override {
        foundWords.push_back(word);
        shownCount = {found, total};
    }
    void updateMovingChars(bool isAnswer) override { judgements.push_back(isAnswer); }
    void PlayCoin() override { ++coins; }
    void showWinView(int time, int best) override {
        wins.push_back({time, best});
        balanceAtWin = balance();
    }
    CharView* GetCharView(Point p) override {
        if (p.x < 0 || p.y < 0 || p.x >= num_ || p.y >= num_) return nullptr;
        return &cell(p);
    }

    PackRoot packRoot;
    // The statics the presenter and the cells read start fresh with it.
    enginetest::AppHarness h{enginetest::HarnessOptions{packRoot.path}};
    std::unique_ptr<GamePrsenter> presenter;

    engine::Object* canvas = nullptr;
    engine::Object* board = nullptr;
    engine::Object* lineLayer = nullptr;
    LineBoard* lineBoard = nullptr;

    int gameTime = 42;
    int clockStarts = 0, clockStops = 0, coins = 0, balanceAtWin = -1;
    int shownBest = -1;
    std::pair<int, int> shownCount{-1, -1};
    std::string selectionText;
    std::vector<std::string> listed, foundWords;
    std::vector<bool> judgements;
    std::vector<std::pair<int, int>> wins;

    static inline const std::vector<engine::Color> kColours = {
        engine::Color::bytes(0x00, 0xc2, 0xa0), engine::Color::bytes(0x00, 0x92, 0xd7),
        engine::Color::bytes(0xff, 0x51, 0xa7)};
    engine::Color colour() const { return kColours[static_cast<std::size_t>(colourIndex)]; }
    int colourIndex = 0;

private:
    void buildScene() {
        engine::World& w = h.world();
        canvas = w.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<engine::CanvasScaler>()->setMatchWidthOrHeight(1);

        // The lines under the letters, so a found word's letters show on its line.
        lineLayer = engine::createUiObject(w, "Lines", canvas);
        engine::RectTransform::of(*lineLayer).setSizeDelta({kBoardSide, kBoardSide});
        engine::Object* line = engine::createUiObject(w, "line", lineLayer);
        line->addComponent<engine::LineWidget>()->setPoints({{0, 0}, {0, 1}});
        line->setActive(false);
        w.registerTemplate(kAnswerLineTemplate, [](engine::World& world, engine::Object* parent) {
            engine::Object* o = engine::createUiObject(world, "AnswerLine", parent);
            o->addComponent<engine::LineWidget>()->setPoints({{0, 0}, {0, 1}});
            return o;
        });
        lineBoard = lineLayer->addComponent<LineBoard>();
        lineBoard->AnswerLine = kAnswerLineTemplate;

        board = engine::createUiObject(w, "Board", canvas);
        engine::RectTransform::of(*board).setSizeDelta({kBoardSide, kBoardSide});
        board->addComponent<engine::Image>()->setColor(engine::Color::clear());
        auto* grid = board->addComponent<engine::GridLayoutGroup>();
        grid->setCellSize({CharView::size, CharView::size});
        grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->setConstraintCount(num_);

        auto* events = board->addComponent<engine::PointerEvents>();
        events->down.addPersistentListener(
            [this](engine::PointerEvent&) { lineBoard->TouchDwon(); });
        events->up.addPersistentListener([this](engine::PointerEvent&) { lineBoard->TouchUp(); });

        w.createObject("Hints")->addComponent<jinbi>();
    }

    int num_;
    std::vector<CharView*> cells_;
};

}  // namespace searchtest
