#pragma once
// Draws the UI of an engine every frame, from the Render hook, into a window or into an offscreen
// image. Both go through the same SDL renderer code; offscreen it is SDL's software renderer over
// a surface, so it needs no display. While it lives it is the UI's text measurer, so widths and
// line breaks come from the fonts it draws with.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/screen_image.h"
#include "engine/ui/color.h"
#include "engine/ui/draw_list.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace engine {

class Engine;
class Object;
class Ui;
class Fonts;
class Graphic;
class FontMeasurer;
class Painter;
class StaticLayer;
class Textures;

class Renderer {
public:
    // Offscreen, `width` x `height` pixels. Sets the input's screen size to match.
    Renderer(Engine& engine, Ui& ui, int width, int height);
    // Into a window; the renderer follows the window's size.
    Renderer(Engine& engine, Ui& ui, SDL_Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer the games capture the screen from: the most recently made one that still lives.
    static Renderer* current();

    // False when the SDL renderer could not be made (logged); it then draws nothing.
    bool ok() const { return renderer_ != nullptr; }
    Vec2 size() const;
    // Offscreen only: a new image size (the scaler follows at the next layout).
    void resize(int width, int height);

    void setBackground(Color c) { background_ = c; }
    // The kept last frame is on by default; off, every frame is drawn whole (to compare the two).
    void setStaticLayer(bool on);
    // The driver lost the textures drawn into (a reset graphics device): the next frame is drawn
    // whole.
    void targetsLost();

    // Lays out and draws the UI's frame as it stands now (the Render hook calls it).
    void drawFrame();
    // Readies the drawing of an object's tree, shown or not, ahead of its first showing (a
    // dialog made ahead of use): its words laid out and measured and its pictures read and
    // uploaded, a share of the work after each frame that drew little, so that its first frame
    // draws no more than a later showing's.
    void prepare(Object& root);
    // RGB pixels of the whole screen: the current frame, drawn afresh.
    ScreenImage capture();
    // The same as JPEG bytes (the games' share picture).
    std::optional<std::vector<std::uint8_t>> captureJpeg(int quality = 75);

    FontMeasurer& measurer() { return *measurer_; }
    // Text runs with glyphs uploaded, for the check that unchanged labels cost no new glyphs.
    std::size_t cachedTextRuns() const;
    // Commands of the last frame drawn afresh, and those whose pixels came from the last frame.
    std::size_t commandsDrawn() const { return commandsDrawn_; }
    std::size_t commandsLayered() const { return commandsLayered_; }

private:
    void init();
    void draw();
    // Commands [from, to); with `within`, only those reaching into it, clipped to it.
    void drawCommands(std::size_t from, std::size_t to, const SDL_Rect* within);
    void drawMesh(const DrawCommand& command);
    void drawText(const DrawCommand& command);
    // Each run of a text command's words in each face, as drawn: with its line, face run, pixel
    // size, colour and left edge in the label's units (which `each` moves on past the run).
    template <typename Each>
    void forEachFaceRun(const DrawCommand& command, Each each);
    // Words on screen that the kept last frame supplies stay in the glyph cache.
    void keepShownText();
    void flushGeometry(SDL_Texture* texture);
    void endFrame();

    Engine& engine_;
    Ui& ui_;
    Connection renderHook_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<Fonts> fonts_;
    std::unique_ptr<FontMeasurer> measurer_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<Textures> textures_;
    std::unique_ptr<StaticLayer> layer_;
    DrawList list_;
    std::vector<SDL_Vertex> batch_;
    Color background_ = Color::black();
    std::size_t commandsDrawn_ = 0;
    std::size_t commandsLayered_ = 0;
    std::vector<std::size_t> standIns_;  // commands drawn with stretched text this frame
    // Pieces of work for quiet frames (trees to ready, Ui::whenQuiet's), oldest first.
    std::deque<std::function<void()>> quietPieces_;
    // Trees readied ahead: readied again while they wait unshown, before the glyphs made for
    // them would be let go, so that one shown long after still finds its words drawn.
    std::vector<Handle<Object>> readied_;
    std::uint64_t framesSinceReadied_ = 0;
    void queuePrepare(Object& root);
    void keepReadied();
    void runQuietPiece();
    // Readies graphics from step `step` on for as long as a quiet frame can spare, and queues
    // the rest.
    void prepareGraphics(std::vector<Handle<Graphic>> graphics, std::size_t step);
    void prepareGraphic(Graphic& graphic);
    bool layerOn_ = true;
};

// The screen of the current renderer; empty, with a log line, when there is none.
ScreenImage captureScreen();

}  // namespace engine
