// The real screens as the running app draws them, offscreen at 540 x 960 in both themes, alone and
// with each of their dialogs up: whole frames (updates, tweens, layout and drawing), with the
// drawing's share as "draw_ms"; each as the app draws it (what has settled copied from the static
// layer) and drawn whole every frame, as the first frame after a change is. The Riddle screen's
// dialogs also come and go over and over, animated, and its lottery wheel spins. Then layout plus
// drawing of a synthetic frame with 300 widgets, 100 text labels and 2 clipping masks, drawn whole;
// and the same frame's text alone, to show that labels which do not change are not shaped or
// uploaded again. The Cross and Connect level screens follow, each in both themes, then the Search
// menus, the Search game screen with its dialogs, the Riddle home, pack screen, level list and
// settings, and the Connect home, chapter and level lists and the level-complete dialog; last, the
// Search, Connect and Cross dialogs come and go as the Riddle ones do.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "app_screen.h"
#include "connect/slot.h"
#include "connect_bench_screen.h"
#include "cross/core/vx_game_controller.h"
#include "cross_screen_engine.h"
#include "dummy_drivers.h"
#include "engine/engine.h"
#include "engine/io/dates.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "frame/startup/scene_loader.h"
#include "riddle/choujiang.h"
#include "riddle/game_control.h"
#include "riddle/pagebtn.h"
#include "search/read_puzzle_sea.h"
#include "search/scenes/sea_menu_scenes.h"
#include "search/serch_data.h"
#include "services/dailyreward.h"
#include "services/stored_dates.h"

namespace {

using namespace engine;

std::filesystem::path tempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "wordgames-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Names built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on numbered("W", i).
std::string numbered(const char* prefix, int i) {
    std::string name = prefix;
    name += std::to_string(i);
    return name;
}

Object* place(World& world, Object* parent, std::string name, Vec2 size, Vec2 position) {
    Object* o = createUiObject(world, std::move(name), parent);
    RectTransform& rt = RectTransform::of(*o);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(position);
    return o;
}

struct Frame {
    explicit Frame(bool images) : dir(tempDir()) {
        // A 64 x 64 picture for the textured and sliced widgets.
        ScreenImage picture{64, 64, std::vector<std::uint8_t>(64 * 64 * 3, 180)};
        saveScreenPng(picture, dir / "resources" / "Sprites" / "tile.png");
        Paths paths{dir / "resources", dir / "resources" / "package", dir / "data"};
        std::filesystem::create_directories(paths.persistentDataDir);
        engine = std::make_unique<Engine>(EngineConfig{paths, nullptr});
        ui = std::make_unique<Ui>(*engine);
        renderer = std::make_unique<Renderer>(*engine, *ui, 540, 960);
        build(images);
        // What these frames cost to draw, not what copying them costs.
        renderer->setStaticLayer(false);
        ui->layout();
        renderer->drawFrame();
    }
    ~Frame() {
        renderer.reset();
        ui.reset();
        engine.reset();
        std::filesystem::remove_all(dir);
    }

    void build(bool images) {
        World& world = engine->world();
        Object* canvas = createUiObject(world, "Canvas");
        canvas->addComponent<Canvas>();
        canvas->addComponent<CanvasScaler>()->setMatchWidthOrHeight(0.5f);
        SpritePtr tile = ui->sprites().sprite("Sprites/tile");
        SpritePtr frame = tile ? makeSprite(tile->texture, "frame", {16, 16, 16, 16}) : nullptr;
        // Two masked panels of a list each, as a scrolling screen has.
        Object* panels[2];
        for (int p = 0; p < 2; ++p) {
            panels[p] = place(world, canvas, numbered("Panel", p), {1000, 860},
                              {0, p == 0 ? 470.f : -470.f});
            panels[p]->addComponent<Image>()->setColor(Color::bytes(30, 30, 60));
            panels[p]->addComponent<Mask>();
        }
        if (images) {
            // 300 widgets: solid, textured and sliced, in rows across both panels.
            for (int i = 0; i < 298; ++i) {
                Object* parent = panels[i % 2];
                int k = i / 2, row = k / 10, col = k % 10;
                Object* o = place(world, parent, numbered("W", i), {90, 50},
                                  {-450.f + 100.f * col, 400.f - 60.f * row});
                Image* image = o->addComponent<Image>();
                image->setColor(Color::bytes(60 + i % 150, 120, 200));
                if (i % 3 == 1) image->setSprite(tile);
                if (i % 3 == 2) {
                    image->setSprite(frame);
                    image->setType(Image::Type::Sliced);
                }
            }
        }
        // 100 labels, some in each script.
        const char* words[] = {"Level 12", "Score: 4500", "Привет", "สวัสดี", "日本語", "Größe"};
        for (int i = 0; i < 100; ++i) {
            Object* o = place(world, panels[i % 2], numbered("L", i), {300, 60},
                              {-350.f + 350.f * static_cast<float>(i % 3),
                               400.f - 50.f * static_cast<float>(i / 6)});
            Text* text = o->addComponent<Text>();
            text->setFontSize(36);
            text->setText(words[i % 6]);
        }
    }

    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Ui> ui;
    std::unique_ptr<Renderer> renderer;
};

void BM_LayoutAndRender300Widgets100Labels2Masks(benchmark::State& state) {
    Frame f(true);
    for (auto _ : state) {
        f.ui->layout();
        f.renderer->drawFrame();
    }
    state.counters["commands"] = static_cast<double>(f.renderer->commandsDrawn());
}
BENCHMARK(BM_LayoutAndRender300Widgets100Labels2Masks)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Unchanged labels: no new glyph runs after the first frame.
void BM_UnchangedLabels(benchmark::State& state) {
    Frame f(false);
    std::size_t runs = f.renderer->cachedTextRuns();
    for (auto _ : state) {
        f.ui->layout();
        f.renderer->drawFrame();
    }
    state.counters["new_glyph_runs"] =
        static_cast<double>(f.renderer->cachedTextRuns()) - static_cast<double>(runs);
}
BENCHMARK(BM_UnchangedLabels)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The Cross level screen on its largest board, the wheel standing. Argument: the theme.
void BM_RenderCrossLevelScreen(benchmark::State& state) {
    bench::useDummyDrivers();
    crossbench::CrossScreenEngine e(static_cast<Theme>(state.range(0)), "bench_render_cross");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    Renderer renderer(*e.engine, *e.ui, 540, 960);
    if (!e.open(crossbench::CrossScreenEngine::largestLevel()))
        return state.SkipWithError("the level screen did not open");
    e.engine->step(1);
    for (auto _ : state) {
        e.ui->layout();
        renderer.drawFrame();
    }
    state.counters["commands"] = static_cast<double>(renderer.commandsDrawn());
}
BENCHMARK(BM_RenderCrossLevelScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

constexpr const char* kConnectDialogs[] = {"",
                                           "Connect/Pause_Con",
                                           "Connect/Setting_Con",
                                           "Connect/SlotMachine_Con",
                                           "Connect/Help_Con",
                                           "Connect/Language_Con"};

// The Connect level screen on its largest level. Arguments: the theme (0 Space, 1 Ocean) and the
// dialog up (0 none, then pause, settings, daily slot, help, language picker).
void BM_RenderConnectLevelScreen(benchmark::State& state) {
    bench::useDummyDrivers();
    ShareClass::theme = static_cast<Theme>(state.range(0));
    connectbench::ConnectEngine e("bench_render_connect");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    if (!e.open(connectbench::largestLevel()))
        return state.SkipWithError("the level screen did not build its wheel");
    const char* dialog = kConnectDialogs[state.range(1)];
    if (*dialog && !DialogManager::Show(dialog))
        return state.SkipWithError("the dialog did not come up");
    state.SetLabel(dialog);
    e.engine->step(1);
    Renderer renderer(*e.engine, *e.ui, 540, 960);
    if (!renderer.ok()) return state.SkipWithError("no offscreen renderer");
    for (auto _ : state) {
        e.ui->layout();
        renderer.drawFrame();
    }
    state.counters["commands"] = static_cast<double>(renderer.commandsDrawn());
}
BENCHMARK(BM_RenderConnectLevelScreen)
    ->ArgNames({"theme", "dialog"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond);

// The Connect home, chapter list (half-way through English), level list of the current chapter
// and the level-complete dialog over the level screen. Arguments: the theme, the screen (0 to 3).
void BM_RenderConnectMenuScreen(benchmark::State& state) {
    bench::useDummyDrivers();
    ShareClass::theme = static_cast<Theme>(state.range(0));
    connectbench::ConnectEngine e("bench_render_connect_menus");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    e.engine->prefs().setInt(ShareClass::FINISHNUM(), 1200);
    e.engine->prefs().setInt(ShareClass::NOWL(), 1200);
    // The day's slot machine has shown: the home alone.
    e.engine->prefs().setString(Daily::kDateKey,
                                engine::culture::shortDate(e.engine->world().clock().nowLocal()));
    const char* const scenes[] = {"Home_Con", "Page_Con", "Level_Con"};
    if (state.range(1) < 3) {
        ShareClass::Pack = ReadPuzzle_Con::packIndexOf(1200);
        SceneLoader::LoadScene(scenes[state.range(1)]);
    } else {
        if (!e.open(1200)) return state.SkipWithError("the level screen did not build its wheel");
        space_GameControl::Instance->autoSuccess();
    }
    e.engine->step(connectbench::kFrame);
    e.engine->step(4);
    Renderer renderer(*e.engine, *e.ui, 540, 960);
    if (!renderer.ok()) return state.SkipWithError("no offscreen renderer");
    for (auto _ : state) {
        e.ui->layout();
        renderer.drawFrame();
    }
    state.counters["commands"] = static_cast<double>(renderer.commandsDrawn());
}
BENCHMARK(BM_RenderConnectMenuScreen)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

// --- real screens --------------------------------------------------------------------------

const char* themeName(Theme theme) {
    return theme == Theme::Space ? "Space" : "Ocean";
}

const char* drawnName(std::int64_t whole) {
    return whole ? " drawn whole" : "";
}

// Frames of a screen after a second of it, when its dialog has finished coming up.
void timeFrames(benchmark::State& state, bench::AppScreen& screen, bool whole) {
    screen.renderer().setStaticLayer(!whole);
    screen.step(1);
    screen.resetDrawTime();
    for (auto _ : state) screen.frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_ms"] = screen.drawSeconds() * 1000 / frames;
    state.counters["commands"] = static_cast<double>(screen.renderer().commandsDrawn());
    state.counters["layered"] = static_cast<double>(screen.renderer().commandsLayered());
}

// The mode selection; arguments: the theme (0 Space, 1 Ocean), what is up (0 nothing, 1 the
// quit prompt, 2 the theme dialog) and whether every frame is drawn whole.
void BM_SelectionScreen(benchmark::State& state) {
    const auto theme = static_cast<Theme>(state.range(0));
    bench::AppScreen screen(theme);
    if (!screen.ok()) return state.SkipWithError("the start-up did not reach the selection");
    if (state.range(1) == 1) {
        screen.engine().input().backKey();
        screen.frame();
        const engine::Object* prompt = screen.engine().world().find("Canvas/Quitpanl");
        if (!prompt || !prompt->activeInHierarchy())
            return state.SkipWithError("the quit prompt did not come up");
    }
    if (state.range(1) == 2 && !DialogManager::Show("ThemeChange"))
        return state.SkipWithError("the theme dialog did not come up");
    static const char* const ups[] = {"", "quit prompt", "theme dialog"};
    state.SetLabel(std::string(themeName(theme)) + " " + ups[state.range(1)] +
                   drawnName(state.range(2)));
    timeFrames(state, screen, state.range(2) != 0);
}
BENCHMARK(BM_SelectionScreen)
    ->ArgNames({"theme", "up", "whole"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A game screen that `open` brings up, in the theme of the first argument, with the dialog of
// the second (an index into `dialogs`, "" for none) up, timed as timeFrames does.
template <typename Open>
void timeScreenWithDialog(benchmark::State& state, const char* const* dialogs, const char* failure,
                          Open open) {
    const auto theme = static_cast<Theme>(state.range(0));
    bench::AppScreen screen(theme);
    if (!screen.ok()) return state.SkipWithError("the start-up did not reach the selection");
    if (!open(screen)) return state.SkipWithError(failure);
    const char* dialog = dialogs[state.range(1)];
    if (*dialog && !DialogManager::Show(dialog))
        return state.SkipWithError("the dialog did not come up");
    state.SetLabel(std::string(themeName(theme)) + " " + dialog + drawnName(state.range(2)));
    timeFrames(state, screen, state.range(2) != 0);
}

constexpr const char* kRiddleDialogs[] = {"", "Riddle/Help_Rid", "Riddle/Wheel_Rid",
                                          "Riddle/Shop_Rid"};

// The Riddle level screen on the last pack's 6 x 6 board; arguments: the theme, the dialog up
// (0 none, 1 the tutorial, 2 the lottery wheel, 3 the shop) and whether every frame is drawn
// whole.
void BM_RiddleLevelScreen(benchmark::State& state) {
    timeScreenWithDialog(state, kRiddleDialogs, "the level screen did not open",
                         [](bench::AppScreen& screen) { return screen.openRiddleLevel(480); });
}
BENCHMARK(BM_RiddleLevelScreen)
    ->ArgNames({"theme", "dialog", "whole"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The Riddle level screen's win over its 6 x 6 board: the compliment and the score tree while its
// leaves fly in and the score counts up. Arguments: the theme and whether every frame is drawn
// whole.
void BM_RiddleWinScreen(benchmark::State& state) {
    const auto theme = static_cast<Theme>(state.range(0));
    bench::AppScreen screen(theme);
    if (!screen.ok()) return state.SkipWithError("the start-up did not reach the selection");
    screen.engine().prefs().setInt("finishnum", 480);
    // Without adverts, so no interstitial covers the win.
    screen.engine().prefs().setInt("remove_ads", 2);
    if (!screen.openRiddleLevel(480)) return state.SkipWithError("the level screen did not open");
    GameControl* game = GameControl::Instance.get();
    if (!game) return state.SkipWithError("the level screen has no controller");
    game->Success();
    screen.step(0.5);
    if (!game->shupanl->activeInHierarchy()) return state.SkipWithError("the tree did not show");
    state.SetLabel(std::string(themeName(theme)) + drawnName(state.range(1)));
    timeFrames(state, screen, state.range(1) != 0);
}
// One second of frames: the sequence is over soon after.
BENCHMARK(BM_RiddleWinScreen)
    ->ArgNames({"theme", "whole"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// Dialogs opening and closing in turn over a settled screen, each up for half a second: the mask
// fading and the dialog growing and shrinking, twice each (its first showing and a later one).
// `open(d)` brings up dialog d of `names` (false if it did not come up), `close(d)` takes it
// down, and `frame` runs one frame and gives the seconds its drawing took. "worst_draw_ms" is the
// worst frame of all; "<dialog>_worst_ms" the worst of a dialog's frames after the one it comes
// up in: its growing, shrinking and settling. "cold_first_ms" is the worst frame a dialog comes up
// in for the first time (which makes its pictures), "first_ms" the worst of its later showings.
template <typename Open, typename Close, typename Frame>
void timeDialogsComingAndGoing(benchmark::State& state, const std::vector<const char*>& names,
                               Open open, Close close, Frame frame) {
    const int count = static_cast<int>(names.size());
    int n = 0;
    double worst = 0, total = 0, cold = 0, first = 0;
    std::vector<double> worstAfterFirst(names.size());
    for (auto _ : state) {
        // 30 frames up, 30 frames closing and settled, for each dialog in turn.
        const int phase = n % 60, dialog = n / 60 % count;
        if (phase == 0 && !open(dialog)) return state.SkipWithError("a dialog did not come up");
        if (phase == 30) close(dialog);
        const double took = frame();
        total += took;
        worst = std::max(worst, took);
        if (phase > 0) worstAfterFirst[dialog] = std::max(worstAfterFirst[dialog], took);
        if (phase == 0) {
            double& showing = n < 60 * count ? cold : first;
            showing = std::max(showing, took);
        }
        ++n;
    }
    state.counters["draw_ms"] = total * 1000 / static_cast<double>(n);
    state.counters["worst_draw_ms"] = worst * 1000;
    state.counters["cold_first_ms"] = cold * 1000;
    state.counters["first_ms"] = first * 1000;
    for (int d = 0; d < count; ++d) {
        const std::string name = names[d];
        state.counters[name.substr(name.find('/') + 1) + "_worst_ms"] = worstAfterFirst[d] * 1000;
    }
}

// The same for dialogs the dialog manager shows by name.
template <typename Frame>
void timeDialogsComingAndGoing(benchmark::State& state, const std::vector<const char*>& dialogs,
                               Frame frame) {
    timeDialogsComingAndGoing(
        state, dialogs, [&](int d) { return DialogManager::Show(dialogs[d]) != nullptr; },
        [](int) { DialogManager::CloseCurrent(); }, frame);
}

// Whole frames of an engine (updates, tweens, layout and drawing), timed.
double timedStep(Engine& engine) {
    const auto start = std::chrono::steady_clock::now();
    engine.step(benchscreen::kFrame);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A frame of the app's screen, giving its drawing's seconds.
double drawnFrame(bench::AppScreen& screen) {
    const double before = screen.drawSeconds();
    screen.frame();
    return screen.drawSeconds() - before;
}

// The Riddle level screen's dialogs coming and going; argument: the theme.
void BM_RiddleDialogsComingAndGoing(benchmark::State& state) {
    const auto theme = static_cast<Theme>(state.range(0));
    bench::AppScreen screen(theme);
    if (!screen.ok()) return state.SkipWithError("the start-up did not reach the selection");
    if (!screen.openRiddleLevel(480)) return state.SkipWithError("the level screen did not open");
    screen.step(1);
    state.SetLabel(themeName(theme));
    timeDialogsComingAndGoing(state, {kRiddleDialogs + 1, std::end(kRiddleDialogs)},
                              [&] { return drawnFrame(screen); });
}
BENCHMARK(BM_RiddleDialogsComingAndGoing)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(360)
    ->Unit(benchmark::kMillisecond);

// The Riddle lottery wheel spinning, from the spin button's tap to the wheel's stop three seconds
// later: the face and its prizes at a new angle every frame. Argument: the theme.
void BM_RiddleWheelSpinning(benchmark::State& state) {
    const auto theme = static_cast<Theme>(state.range(0));
    bench::AppScreen screen(theme);
    if (!screen.ok()) return state.SkipWithError("the start-up did not reach the selection");
    if (!screen.openRiddleLevel(480)) return state.SkipWithError("the level screen did not open");
    screen.step(1);
    auto* wheel = dynamic_cast<choujiang*>(DialogManager::Show(choujiang::kName));
    if (!wheel) return state.SkipWithError("the wheel did not come up");
    screen.step(1);
    wheel->Click();
    screen.resetDrawTime();
    int frame = 0;
    double worst = 0;
    for (auto _ : state) {
        const double before = screen.drawSeconds();
        screen.frame();
        worst = std::max(worst, screen.drawSeconds() - before);
        ++frame;
    }
    state.SetLabel(themeName(theme));
    state.counters["draw_ms"] = screen.drawSeconds() * 1000 / static_cast<double>(frame);
    state.counters["worst_draw_ms"] = worst * 1000;
}
BENCHMARK(BM_RiddleWheelSpinning)->Arg(0)->Arg(1)->Iterations(180)->Unit(benchmark::kMillisecond);

// A dialog coming up over a screen that has changed since the last one went: a tap lights a block
// of the 6 x 6 board and its release shakes it back (a one-letter word is wrong), then each of the
// Riddle dialogs in turn opens, half a second after the release (the board settled again) or two
// frames after it (still shaking), stays up for half a second and closes. "first_ms" is the
// dialogs' first frames once each has been up before, "first_worst_ms" the worst of them and
// "cold_first_ms" the worst of each dialog's very first showing (its pictures and words drawn for
// the first time); "draw_ms" and "worst_draw_ms" are all frames. "cold_frame_ms" is the worst of
// those very first showings as whole frames, the showing's own work (making the dialog, if it is
// not made yet) included, and "readying_worst_ms" the worst whole frame of the second before the
// first dialog, while the screen makes its dialogs ahead. Arguments: the theme and when the
// dialog opens (0 settled, 1 shaking).
void BM_RiddleDialogAfterBoardChange(benchmark::State& state) {
    const auto theme = static_cast<Theme>(state.range(0));
    bench::AppScreen screen(theme);
    if (!screen.ok()) return state.SkipWithError("the start-up did not reach the selection");
    if (!screen.openRiddleLevel(480)) return state.SkipWithError("the level screen did not open");
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point since) {
        return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
    };
    double readying = 0;
    for (double t = 0; t < 1; t += bench::AppScreen::kFrame) {
        const Clock::time_point start = Clock::now();
        screen.frame();
        readying = std::max(readying, ms(start));
    }
    screen.resetDrawTime();
    engine::Input& input = screen.engine().input();
    const int opens = state.range(1) ? 5 : 33;
    int frame = 0, firsts = 0;
    double worst = 0, first = 0, firstWorst = 0, cold = 0, coldFrame = 0;
    for (auto _ : state) {
        const int phase = frame % 100, cycle = frame / 100;
        const engine::Vec2 block = screen.riddleBlock(cycle % 6, 1 + cycle / 6 % 4);
        if (phase == 0) {
            input.pointerMove(block);
            input.pointerDown(block);
        }
        if (phase == 3) input.pointerUp(block);
        const Clock::time_point start = Clock::now();
        if (phase == opens) DialogManager::Show(kRiddleDialogs[1 + cycle % 3]);
        if (phase == opens + 30) DialogManager::CloseCurrent();
        const double before = screen.drawSeconds();
        screen.frame();
        const double took = screen.drawSeconds() - before;
        worst = std::max(worst, took);
        if (phase == opens && cycle < 3) {
            cold = std::max(cold, took);
            coldFrame = std::max(coldFrame, ms(start));
        }
        if (phase == opens && cycle >= 3) {
            first += took;
            firstWorst = std::max(firstWorst, took);
            ++firsts;
        }
        ++frame;
    }
    state.SetLabel(std::string(themeName(theme)) + (state.range(1) ? " shaking" : " settled"));
    state.counters["draw_ms"] = screen.drawSeconds() * 1000 / static_cast<double>(frame);
    state.counters["worst_draw_ms"] = worst * 1000;
    state.counters["first_ms"] = firsts ? first * 1000 / firsts : 0;
    state.counters["first_worst_ms"] = firstWorst * 1000;
    state.counters["cold_first_ms"] = cold * 1000;
    state.counters["cold_frame_ms"] = coldFrame;
    state.counters["readying_worst_ms"] = readying;
}
BENCHMARK(BM_RiddleDialogAfterBoardChange)
    ->ArgNames({"theme", "opens"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

// The Search home, pack list and puzzle list with the English packs, after a second of each (the
// home's ring has run round by then); arguments: the theme, the screen (0 the home, 1 the packs,
// 2 the first pack's puzzles) and whether every frame is drawn whole.
void BM_SearchMenuScreen(benchmark::State& state) {
    const auto theme = static_cast<Theme>(state.range(0));
    bench::AppScreen screen(theme);
    if (!screen.ok()) return state.SkipWithError("the start-up did not reach the selection");
    search::scenes::registerSeaMenuScenes(screen.engine().world());
    ReadPuzzle_Sea::Instance()->Init(PuzzleLanguage::English);
    SerchData::GroupIndex = 0;
    SerchData::Gameback = state.range(1) == 2;
    SceneLoader::LoadScene(state.range(1) == 0 ? "Home_Sea" : "Level_Sea");
    screen.step(3.5);
    // The day's sign-in is not what is measured.
    DialogManager::CloseCurrent();
    static const char* const screens[] = {"home", "packs", "puzzles"};
    state.SetLabel(std::string(themeName(theme)) + " " + screens[state.range(1)] +
                   drawnName(state.range(2)));
    timeFrames(state, screen, state.range(2) != 0);
}
BENCHMARK(BM_SearchMenuScreen)
    ->ArgNames({"theme", "screen", "whole"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

constexpr const char* kSearchDialogs[] = {"", "Search/Pause_Sea", "Search/HintPanel_Sea",
                                          "Search/Setting_Sea"};

// The Search game screen on the first 11 x 11 grid; arguments: the theme, the dialog up (0 none,
// 1 pause, 2 hints, 3 settings) and whether every frame is drawn whole.
void BM_SearchGameScreen(benchmark::State& state) {
    timeScreenWithDialog(state, kSearchDialogs, "the game screen did not open",
                         [](bench::AppScreen& screen) { return screen.openSearchGame(30); });
}
BENCHMARK(BM_SearchGameScreen)
    ->ArgNames({"theme", "dialog", "whole"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The Riddle home, pack screen and level list, and the settings over the home; arguments: the
// theme, the screen (0 home, 1 packs, 2 level list, 3 settings) and whether every frame is drawn
// whole. The player is in the middle of the game (pack 12), signed in for the day.
void BM_RiddleMenuScreens(benchmark::State& state) {
    const auto theme = static_cast<Theme>(state.range(0));
    bench::AppScreen screen(theme);
    if (!screen.ok()) return state.SkipWithError("the start-up did not reach the selection");
    engine::Preferences& prefs = screen.engine().prefs();
    prefs.setInt("finishnum", 230);
    prefs.setInt("fen", 900);
    prefs.setString(Dailyreward::kDateKey, engine::culture::shortDate(services::now()));
    Pagebtn::pnum = 12;
    static const char* const scenes[] = {"Home_Rid", "Page_Rid", "Level_Rid", "Home_Rid"};
    SceneLoader::LoadScene(scenes[state.range(1)]);
    // The pack rows arrive one a frame; a second and a half brings them all.
    screen.step(1.5);
    if (state.range(1) == 3 && !DialogManager::Show("Riddle/Setting_Rid"))
        return state.SkipWithError("the settings did not come up");
    static const char* const names[] = {"home", "packs", "level list", "settings"};
    state.SetLabel(std::string(themeName(theme)) + " " + names[state.range(1)] +
                   drawnName(state.range(2)));
    timeFrames(state, screen, state.range(2) != 0);
}
BENCHMARK(BM_RiddleMenuScreens)
    ->ArgNames({"theme", "screen", "whole"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The Search game screen's dialogs coming and going, the shop with them; argument: the theme.
void BM_SearchDialogsComingAndGoing(benchmark::State& state) {
    const auto theme = static_cast<Theme>(state.range(0));
    bench::AppScreen screen(theme);
    if (!screen.ok()) return state.SkipWithError("the start-up did not reach the selection");
    if (!screen.openSearchGame(30)) return state.SkipWithError("the game screen did not open");
    screen.step(1);
    state.SetLabel(themeName(theme));
    std::vector<const char*> dialogs{kSearchDialogs + 1, std::end(kSearchDialogs)};
    dialogs.push_back("Search/Shop_Sea");
    timeDialogsComingAndGoing(state, dialogs, [&] { return drawnFrame(screen); });
}
BENCHMARK(BM_SearchDialogsComingAndGoing)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(480)
    ->Unit(benchmark::kMillisecond);

// The Connect level screen's dialogs coming and going, the shop with them: whole frames (updates,
// tweens, layout and drawing) on the largest level. Argument: the theme.
void BM_ConnectDialogsComingAndGoing(benchmark::State& state) {
    bench::useDummyDrivers();
    ShareClass::theme = static_cast<Theme>(state.range(0));
    connectbench::ConnectEngine e("bench_render_connect_dialogs");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    Renderer renderer(*e.engine, *e.ui, 540, 960);
    if (!renderer.ok()) return state.SkipWithError("no offscreen renderer");
    if (!e.open(connectbench::largestLevel()))
        return state.SkipWithError("the level screen did not build its wheel");
    e.engine->step(1);
    state.SetLabel(themeName(ShareClass::theme));
    std::vector<const char*> dialogs{kConnectDialogs + 1, std::end(kConnectDialogs)};
    dialogs.push_back("Connect/Shop_Con");
    timeDialogsComingAndGoing(state, dialogs, [&] { return timedStep(*e.engine); });
}
BENCHMARK(BM_ConnectDialogsComingAndGoing)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(720)
    ->Unit(benchmark::kMillisecond);

// The Cross level screen's dialogs coming and going on its largest board: the pause (which the
// back key opens), the word list and the hint picker, each closed by the back key, as whole
// frames. Argument: the theme.
void BM_CrossDialogsComingAndGoing(benchmark::State& state) {
    bench::useDummyDrivers();
    const auto theme = static_cast<Theme>(state.range(0));
    crossbench::CrossScreenEngine e(theme, "bench_render_cross_dialogs");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    Renderer renderer(*e.engine, *e.ui, 540, 960);
    if (!renderer.ok()) return state.SkipWithError("no offscreen renderer");
    if (!e.open(crossbench::CrossScreenEngine::largestLevel()))
        return state.SkipWithError("the level screen did not open");
    e.engine->step(1);
    vx_GameController* game = vx_GameController::gam.get();
    if (!game) return state.SkipWithError("the level screen has no controller");
    state.SetLabel(themeName(theme));
    engine::Input& input = e.engine->input();
    const std::vector<const char*> names{"Cross/Pause", "Cross/WordList", "Cross/HintPicker"};
    timeDialogsComingAndGoing(
        state, names,
        [&](int d) {
            switch (d) {
                case 0: input.backKey(); break;
                case 1: game->OnDictionaryBtnClick(); break;
                default: game->OnSelectHintButtonClick(); break;
            }
            return true;
        },
        [&](int) { input.backKey(); }, [&] { return timedStep(*e.engine); });
}
BENCHMARK(BM_CrossDialogsComingAndGoing)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(360)
    ->Unit(benchmark::kMillisecond);

}  // namespace
