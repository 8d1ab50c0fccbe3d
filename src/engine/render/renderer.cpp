/*
 * Turns the UI's draw list into pixels with SDL, in a window or in an offscreen surface that can
 * be read back. A frame starts at the engine's Render hook: the UI fills the list, the static
 * layer plans what changed, the changed areas are drawn again into the layer's texture, and that
 * texture is copied to the output; with no layer the list goes straight to the output. Work that
 * can wait, such as readying hidden objects, is queued in pieces and run one at a time on quiet
 * frames. The painter, textures and layer depend on the SDL renderer, so they are made after it
 * and released before it.
 */
#include "engine/render/renderer.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string_view>

#include <SDL.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/font_measurer.h"
#include "engine/render/fonts.h"
#include "engine/render/painter.h"
#include "engine/render/static_layer.h"
#include "engine/render/textures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

// Live renderers, oldest first: they may end in any order, so "the previous one" is not enough.
std::vector<Renderer*>& liveRenderers() {
    // Constructors append and destructors erase by value, so the last entry is the newest renderer
    // still alive, whatever order they ended in.
    static std::vector<Renderer*> live;
    return live;
}

// On Linux a GPU shows as a device node; without one any OpenGL is drawn on the CPU, and SDL's own
// software renderer draws the same frames without loading that stack (tens of megabytes).
bool noGpuDevice() {
    // Elsewhere the answer is no, so the accelerated renderer gets its try.
    if (std::string_view(SDL_GetPlatform()) != "Linux") return false;
    // The error_code overload makes a path that cannot be examined count as absent instead of
    // throwing.
    std::error_code ec;
    for (const char* node : {"/dev/dri", "/dev/nvidiactl", "/dev/nvidia0"})
        if (std::filesystem::exists(node, ec)) return false;
    return true;
}

// An OpenGL renderer whose driver rasterizes on the CPU (Mesa's llvmpipe and softpipe, ...).
bool softwareOpenGl(SDL_Renderer* renderer) {
    // Needs the renderer's OpenGL context to be current, as it is just after creation. Whatever
    // cannot be identified answers false, which keeps the renderer.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    // A prefix match, so that "opengles2" is checked as well as "opengl".
    if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so the program needs no link to an OpenGL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view driver(reinterpret_cast<const char*>(name));
    for (const char* soft :
         {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SwiftShader"})
        if (driver.find(soft) != std::string_view::npos) return true;
    return false;
}

// Tries the accelerated renderer first and falls back to the software one; null when that fails
// too. A machine without a GPU device skips the first try unless a driver was named.
SDL_Renderer* makeWindowRenderer(SDL_Window* window) {
    // A driver the player named (SDL_RENDER_DRIVER) is theirs to choose.
    const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    SDL_Renderer* renderer = nullptr;
    if (named || !noGpuDevice()) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        // The unwanted renderer is destroyed before the next is made, as SDL allows a window only
        // one at a time.
        if (renderer && !named && softwareOpenGl(renderer)) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (!renderer) {
        // Otherwise SDL would show the software renderer's frames through an OpenGL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        log::info(std::string("engine: drawing with SDL's ") + (info.name ? info.name : "?") +
                  " renderer");
    }
    return renderer;
}

}  // namespace

Renderer::Renderer(Engine& engine, Ui& ui, int width, int height) : engine_(engine), ui_(ui) {
    // At least 1 by 1, so a size of zero or below still gives a surface with pixels.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws straight into the surface without owning it, so the surface has
    // to outlive it.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        log::error(std::string("engine: cannot make the offscreen renderer: ") + SDL_GetError());
    init();
}

Renderer::Renderer(Engine& engine, Ui& ui, SDL_Window* window)
    : engine_(engine), ui_(ui), window_(window) {
    renderer_ = makeWindowRenderer(window);
    if (!renderer_)
        log::error(std::string("engine: cannot make the window's renderer: ") + SDL_GetError());
    init();
}

// Runs even when no renderer could be made: text can still be measured for layout, while painter,
// textures and layer stay null and drawing returns early.
void Renderer::init() {
    liveRenderers().push_back(this);
    fonts_ = Fonts::shared();
    measurer_ = std::make_unique<FontMeasurer>(fonts_);
    // The UI gets a bare pointer here and callbacks holding `this` below; the destructor takes
    // them back before the members go.
    ui_.setTextMeasurer(measurer_.get());
    ui_.setPreparer([this](Object& root) { prepare(root); });
    ui_.setQuietQueue([this](std::function<void()> piece) {
        // Without a renderer no frame would ever run the pieces, so they are dropped instead of
        // piling up.
        if (renderer_) quietPieces_.push_back(std::move(piece));
    });
    if (renderer_) {
        painter_ = std::make_unique<Painter>(renderer_);
        textures_ = std::make_unique<Textures>(renderer_, *fonts_);
        layer_ = std::make_unique<StaticLayer>(renderer_);
        engine_.input().setScreenSize(size());
    }
    renderHook_ = engine_.connectHook(Engine::Hook::Render, [this] { drawFrame(); });
}

Renderer::~Renderer() {
    // The hook goes first, so no frame can start while the rest is taken apart.
    renderHook_.disconnect();
    ui_.setTextMeasurer(nullptr);
    ui_.setPreparer(nullptr);
    ui_.setQuietQueue(nullptr);
    // These go before the renderer because SDL_DestroyRenderer frees the textures made from it,
    // and releasing them later would touch freed memory.
    layer_.reset();
    textures_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    std::erase(liveRenderers(), this);
}

Renderer* Renderer::current() {
    return liveRenderers().empty() ? nullptr : liveRenderers().back();
}

// Output size in pixels, or zero by zero without a renderer.
Vec2 Renderer::size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::resize(int width, int height) {
    // Only the offscreen surface is resized here; a window's output size is read anew with every
    // frame.
    if (window_ || !renderer_) return;
    // A software renderer is tied to its surface, so a new size means a new renderer, and with it
    // new textures and a new layer. The fonts and the measurer do not depend on it and stay.
    layer_.reset();
    textures_.reset();
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    // Cleared because the next assignment is skipped when the surface cannot be made, and the old
    // pointer would then outlive its renderer.
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        log::error(std::string("engine: cannot resize the offscreen renderer: ") + SDL_GetError());
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_);
    textures_ = std::make_unique<Textures>(renderer_, *fonts_);
    layer_ = std::make_unique<StaticLayer>(renderer_);
    engine_.input().setScreenSize(size());
}

std::size_t Renderer::cachedTextRuns() const {
    return textures_ ? textures_->cachedRuns() : 0;
}

void Renderer::drawFrame() {
    draw();
    // Offscreen there is nothing to present: the pixels are already in the surface.
    if (window_ && renderer_) SDL_RenderPresent(renderer_);
}

// Builds a frame without presenting it, which lets capture() read the pixels afterwards. The
// picture is put together in up to three stages: the underlay holds the commands before plan.from,
// the layer holds the underlay plus the commands from there on, and the output gets a copy of the
// layer.
void Renderer::draw() {
    if (!renderer_) return;
    // The list stays filled after drawing, as keepShownText() walks it again at the end of the
    // frame.
    list_.clear();
    ui_.buildDrawList(list_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const StaticLayer::Plan plan = layer_->plan(list_, background_, w, h);
    SDL_Texture* layer = layerOn_ ? layer_->texture() : nullptr;
    commandsDrawn_ = 0;
    if (!layer) {
        // No layer texture: the list is drawn over a cleared output, and whatever the layer held
        // is dropped because it no longer matches what was shown.
        painter_->begin(background_);
        drawCommands(0, list_.commands.size(), nullptr);
        layer_->drop();
        commandsLayered_ = 0;
        // Every frame is drawn whole: none is quieter than the next.
        runQuietPiece();
        endFrame();
        return;
    }
    // With plan.from at 0 nothing lies beneath, and without an underlay texture the branches
    // further down start from command 0 instead.
    SDL_Texture* under = plan.from > 0 ? layer_->underlay() : nullptr;
    if (under) {
        painter_->setTarget(under);
        if (plan.underWhole) {
            painter_->begin(background_);
            drawCommands(0, plan.from, nullptr);
        } else {
            painter_->beginCovered();
            // Has to happen before the layer is drawn into below, while it still holds the
            // previous frame's picture.
            if (plan.underFromLayer) painter_->copyOpaque(layer);
            // Commands before `held` are already in the underlay and are repeated only inside the
            // dirty rectangles; those from `held` to plan.from are added once on top. With from 40
            // and underAppend 30, commands 0 to 29 repair the rectangles and 30 to 39 are
            // appended. With underAppend 0, `held` is 40 and the last call draws nothing.
            const std::size_t held = plan.underAppend ? plan.underAppend : plan.from;
            for (const SDL_Rect& r : plan.underDirty) {
                painter_->clearRect(r, background_);
                drawCommands(0, held, &r);
            }
            drawCommands(held, plan.from, nullptr);
        }
    }
    painter_->setTarget(layer);
    if (under && plan.whole) {
        painter_->beginCovered();
        painter_->copyOpaque(under);
        drawCommands(plan.from, list_.commands.size(), nullptr);
    } else if (under) {
        // Copying the underlay back into a rectangle wipes the old upper commands there, so only
        // the commands from plan.from on need drawing over it.
        painter_->beginCovered();
        for (const SDL_Rect& r : plan.dirty) {
            painter_->copyOpaque(under, r);
            drawCommands(plan.from, list_.commands.size(), &r);
        }
    } else if (plan.whole) {
        painter_->begin(background_);
        drawCommands(0, list_.commands.size(), nullptr);
    } else if (!plan.dirty.empty()) {
        // Without an underlay a rectangle is cleared and built up again from the first command.
        // With no dirty rectangle the layer is left as it is.
        painter_->beginCovered();
        for (const SDL_Rect& r : plan.dirty) {
            painter_->clearRect(r, background_);
            drawCommands(0, list_.commands.size(), &r);
        }
    }
    painter_->setTarget(nullptr);
    painter_->beginCovered();
    painter_->copyOpaque(layer);
    layer_->drawn(plan);
    for (std::size_t command : standIns_) layer_->redrawNext(command);
    standIns_.clear();
    // Readies an underlay for later frames, after the output is complete. With an empty region the
    // layer's picture is copied as it is; otherwise the region is drawn again from the first
    // idle.count commands.
    if (const StaticLayer::Idle idle = layer_->idleUnderlay(plan); idle.texture) {
        painter_->setTarget(idle.texture);
        painter_->beginCovered();
        if (idle.region.empty()) {
            painter_->copyOpaque(layer);
            layer_->underlayHoldsLast();
        } else {
            // Put back afterwards, so this extra drawing does not count towards the frame's
            // commands.
            const std::size_t drawn = commandsDrawn_;
            for (const SDL_Rect& r : idle.region) {
                painter_->clearRect(r, background_);
                drawCommands(0, idle.count, &r);
            }
            commandsDrawn_ = drawn;
            layer_->underlayHoldsBottom(idle.count);
        }
        painter_->setTarget(nullptr);
    }
    if (layer_->quiet(plan)) runQuietPiece();
    commandsLayered_ = list_.commands.size() - commandsDrawn_;
    endFrame();
}

void Renderer::prepare(Object& root) {
    if (!renderer_) return;
    // Kept as a handle, so a tree destroyed later reads as empty and is weeded out by
    // keepReadied().
    readied_.emplace_back(&root);
    queuePrepare(root);
}

// Queues the readied trees again before their cached glyphs run out. If the cache kept them for
// 400 frames, this would happen at every 300th call.
void Renderer::keepReadied() {
    // Well within the time the glyph cache keeps them, as the pieces wait for quiet frames.
    if (++framesSinceReadied_ < Textures::kKeepMadeFrames * 3 / 4) return;
    framesSinceReadied_ = 0;
    std::erase_if(readied_, [](const Handle<Object>& tree) { return !tree; });
    // Active trees are left out: their text in the draw list is kept by keepShownText().
    for (const Handle<Object>& tree : readied_)
        if (Object* root = tree.get(); root && !root->activeInHierarchy()) queuePrepare(*root);
}

// The graphics are gathered when the piece runs, not when it is queued, so children added in
// between are included.
void Renderer::queuePrepare(Object& root) {
    quietPieces_.push_back([this, tree = Handle<Object>(&root)] {
        Object* r = tree.get();
        if (!r) return;
        std::vector<Handle<Graphic>> graphics;
        for (Graphic* g : r->getComponentsInChildren<Graphic>(true)) graphics.emplace_back(g);
        prepareGraphics(std::move(graphics), 0);
    });
}

// Runs at most one piece a frame, oldest first. As the piece has left the queue before it runs, a
// failing one is not tried again.
void Renderer::runQuietPiece() {
    if (quietPieces_.empty()) return;
    // Taken off first: a piece may queue more.
    const std::function<void()> piece = std::move(quietPieces_.front());
    quietPieces_.pop_front();
    guarded([] { return std::string("a quiet frame's piece of work"); }, piece);
}

namespace {

// Screen pixels per local unit of an object once whatever grows it in has run: a dialog waits
// at scale 0 and opens to 1, so a scale of 0 reads as 1.
float restingPixelScale(const Object& object) {
    // Multiplies the horizontal scales from the object up to its root canvas, then the canvas's
    // scale factor. An object at 0.5 in a dialog at 0, under a canvas factor of 2, gives 0.5 * 2 =
    // 1. The absolute value keeps a mirrored object's size positive.
    float scale = 1;
    for (const Object* o = &object; o; o = o->parent()) {
        if (const Canvas* canvas = o->getComponent<Canvas>(); canvas && canvas->isRootCanvas())
            return scale * canvas->scaleFactor();
        const float s = std::abs(o->localScale().x);
        if (s > 0) scale *= s;
    }
    return scale;
}

}  // namespace

// Works through the list from `step` until the time share is used up, then queues itself with the
// step reached. Step / 2 picks the graphic and the remainder the half of its work: step 3 is the
// second half of graphic 1.
void Renderer::prepareGraphics(std::vector<Handle<Graphic>> graphics, std::size_t step) {
    // A quiet frame's share: what the frame itself costs and this stay well within one frame.
    constexpr auto kShare = std::chrono::microseconds(1000);
    const auto start = std::chrono::steady_clock::now();
    // Two steps a graphic, as laying words out in a face not opened yet costs as much as drawing
    // them: the layout, then the rest.
    while (step < 2 * graphics.size()) {
        // Graphics may be destroyed between frames; their steps then pass without work.
        if (Graphic* g = graphics[step / 2].get()) {
            if (step % 2 == 0)
                g->textLayout();
            else
                prepareGraphic(*g);
        }
        ++step;
        // Checked after a step, so at least one is done per call and the list always comes to an
        // end, however slow a step is.
        if (std::chrono::steady_clock::now() - start >= kShare) break;
    }
    if (step == 2 * graphics.size()) return;
    // The rest of the tree goes first in the next quiet frame.
    quietPieces_.push_front([this, graphics = std::move(graphics), step]() mutable {
        prepareGraphics(std::move(graphics), step);
    });
}

void Renderer::prepareGraphic(Graphic& g) {
    // Laying the words out measures them, with the faces at their sizes opened; their glyphs at
    // the size they rest at stand in for the frames that grow them in.
    if (const TextLayout* layout = g.textLayout()) {
        // Size, style, script and text are worked out as forEachFaceRun() does, because the glyphs
        // made here help only if drawing later asks for the same ones.
        const int px = fontPixelSize(layout->fontSize * restingPixelScale(g.object()));
        for (const TextLine& line : layout->lines)
            for (const TextRun& run : line.runs)
                for (const FaceRun& faceRun : measurer_->faceRuns(run.text))
                    textures_->make(faceRun.face, px, layout->style, faceRun.script, faceRun.text);
    }
    // Fetching the picture now spares the first frame that shows it the cost.
    if (const std::shared_ptr<const Texture> texture = g.texture()) textures_->image(*texture);
}

void Renderer::endFrame() {
    // The order matters: shown text is marked as kept before the textures' end of frame, which may
    // sweep out the rest. For each texture going, the painter forgets the turned and stretched
    // copies made from it.
    keepReadied();
    keepShownText();
    textures_->endFrame([this](SDL_Texture* gone) { painter_->forget(gone); });
    painter_->endFrame();
}

void Renderer::setStaticLayer(bool on) {
    layerOn_ = on;
    // Dropped when switching either way, so an old picture is not taken up again later.
    if (layer_) layer_->drop();
}

void Renderer::targetsLost() {
    if (painter_) painter_->forgetTextures();
    if (layer_) layer_->drop();
}

// Draws commands `from` up to but not including `to`. With `within`, commands whose bounds miss
// the rectangle are skipped and the others are clipped to it; the bounds are looked up by
// position, so the layer must have planned this same list.
void Renderer::drawCommands(std::size_t from, std::size_t to, const SDL_Rect* within) {
    for (std::size_t i = from; i < to; ++i) {
        const DrawCommand& command = list_.commands[i];
        SDL_Rect r{0, 0, painter_->width(), painter_->height()};
        if (command.clipped) {
            // The clip is in screen pixels with y up; SDL's is y down.
            float h = static_cast<float>(painter_->height());
            // Edges, not sizes, are rounded, so two clips sharing an edge meet without gap or
            // overlap. With a height of 600, yMax 500.4 and yMin 100 become rows 100 to 500.
            int x0 = static_cast<int>(std::floor(command.clip.xMin() + 0.5f));
            int x1 = static_cast<int>(std::floor(command.clip.xMax() + 0.5f));
            int y0 = static_cast<int>(std::floor(h - command.clip.yMax() + 0.5f));
            int y1 = static_cast<int>(std::floor(h - command.clip.yMin() + 0.5f));
            // A clip turned inside out becomes empty instead of getting a negative size.
            r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        if (within) {
            // Only what reaches into the rectangle is drawn again, and only inside it.
            const SDL_Rect& bounds = layer_->bounds(i);
            if (!SDL_HasIntersection(&bounds, within)) continue;
            // When clip and rectangle do not meet, the empty result makes the painter report
            // everything clipped away, and the command is skipped.
            if (!SDL_IntersectRect(&r, within, &r)) r = {0, 0, 0, 0};
        }
        painter_->setClip(command.clipped || within ? &r : nullptr);
        if (painter_->clippedAway()) continue;
        if (command.kind == DrawCommand::Kind::Mesh)
            drawMesh(command);
        else
            drawText(command);
        // Asked on its own line because `||` could skip the second call, and a flag left standing
        // would be blamed on the next command.
        const bool stretchedText = textures_->takeStandIn();
        if (painter_->takeStandIn() || stretchedText) standIns_.push_back(i);
        ++commandsDrawn_;
    }
    painter_->setClip(nullptr);
}

// Sends the triangles gathered so far. It must run before anything else is drawn, or they would
// land on top of what follows them in the mesh.
void Renderer::flushGeometry(SDL_Texture* texture) {
    if (batch_.empty()) return;
    painter_->drawMesh(texture, batch_, {});
    batch_.clear();
}

// Walks the indices, taking six at a time where they form a quad with a faster path and three
// otherwise. Turned or mirrored textured quads of one colour go to drawTurned(), upright ones to a
// fill or an image copy, and the rest are batched as triangles.
void Renderer::drawMesh(const DrawCommand& command) {
    SDL_Texture* texture = nullptr;
    if (command.texture) {
        texture = textures_->image(*command.texture);
        if (!texture) return;  // logged once by the cache; a broken picture draws empty
    }
    int tw = 1, th = 1;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float h = static_cast<float>(painter_->height());
    const DrawVertex* v = list_.vertices.data() + command.firstVertex;
    const std::uint32_t* idx = list_.indices.data() + command.firstIndex;
    auto pixel = [&](const DrawVertex& d) { return Vec2{d.position.x, h - d.position.y}; };
    auto sdlVertex = [&](const DrawVertex& d) {
        Vec2 p = pixel(d);
        return SDL_Vertex{{p.x, p.y}, toSdl(d.color), {d.uv.x, d.uv.y}};
    };

    // The step is taken inside the loop; one or two indices left over at the end are ignored.
    for (std::uint32_t i = 0; i + 2 < command.indexCount;) {
        // Quads as Mesh::addQuad lays them out (ll, ul, ur, lr; triangles 012 and 230) take the
        // blitter when they are upright rectangles of one colour.
        if (i + 5 < command.indexCount) {
            std::uint32_t a = idx[i];
            // For a = 8 the indices must read 8, 9, 10, 10, 11, 8.
            bool quadShape = idx[i + 1] == a + 1 && idx[i + 2] == a + 2 && idx[i + 3] == a + 2 &&
                             idx[i + 4] == a + 3 && idx[i + 5] == a && a + 3 < command.vertexCount;
            if (quadShape) {
                const DrawVertex* q = v + a;
                PixelQuad corners{pixel(q[0]), pixel(q[1]), pixel(q[2]), pixel(q[3])};
                SDL_FRect rect;
                bool oneColour = q[0].color == q[1].color && q[0].color == q[2].color &&
                                 q[0].color == q[3].color;
                // True when the picture is neither turned nor mirrored: u grows to the right and v
                // grows downwards on screen.
                bool uprightUv = q[0].uv.x == q[1].uv.x && q[2].uv.x == q[3].uv.x &&
                                 q[1].uv.y == q[2].uv.y && q[0].uv.y == q[3].uv.y &&
                                 q[2].uv.x > q[1].uv.x && q[0].uv.y > q[1].uv.y;
                if (oneColour && texture && !(axisAligned(corners, rect) && uprightUv)) {
                    flushGeometry(texture);
                    painter_->drawTurned(texture, {sdlVertex(q[0]), sdlVertex(q[1]),
                                                   sdlVertex(q[2]), sdlVertex(q[3])});
                    i += 6;
                    continue;
                }
                if (oneColour && axisAligned(corners, rect) && (!texture || uprightUv)) {
                    flushGeometry(texture);
                    if (texture) {
                        // From uv to texels: in a 64 by 64 texture, uv from 0.25 to 0.75 both ways
                        // gives a source at 16, 16 of size 32 by 32.
                        SDL_FRect source{q[1].uv.x * static_cast<float>(tw),
                                         q[1].uv.y * static_cast<float>(th),
                                         (q[2].uv.x - q[1].uv.x) * static_cast<float>(tw),
                                         (q[0].uv.y - q[1].uv.y) * static_cast<float>(th)};
                        // Stretched slices are mostly one colour (a panel's middle) or nothing
                        // (a ring's): a fill, or no drawing at all, instead of a blit.
                        const Region region = textures_->region(texture, texels(source));
                        if (region.kind == Region::Kind::Uniform)
                            painter_->fillQuad(corners, region.colour * q[0].color);
                        else if (region.kind != Region::Kind::Transparent)
                            painter_->drawImage(texture, source, corners, q[0].color,
                                                region.kind == Region::Kind::Opaque);
                    } else {
                        painter_->fillQuad(corners, q[0].color);
                    }
                    i += 6;
                    continue;
                }
            }
        }
        for (int k = 0; k < 3; ++k) {
            std::uint32_t vi = idx[i + static_cast<std::uint32_t>(k)];
            if (vi < command.vertexCount) batch_.push_back(sdlVertex(v[vi]));
        }
        // An index out of range adds no vertex, so what is left of its triangle is cut off;
        // otherwise later vertices would pair up wrongly. Eight vertices go back to six.
        if (batch_.size() % 3 != 0) batch_.resize(batch_.size() - batch_.size() % 3);
        i += 3;
    }
    flushGeometry(texture);
}

// Drawing and keeping text share this walk, so both ask the cache for the same face, size and
// text. `left` starts at the run's left edge and is passed by reference, letting the callback move
// it on for the next face run.
template <typename Each>
void Renderer::forEachFaceRun(const DrawCommand& command, Each each) {
    const TextLayout* layout = command.text;
    // Also guards drawText(), whose callback divides by the pixel scale.
    if (!layout || command.pixelScale <= 0) return;
    const int px = fontPixelSize(layout->fontSize * command.pixelScale);
    for (const TextLine& line : layout->lines) {
        for (const TextRun& run : line.runs) {
            Color colour = run.color * command.multiply;
            // Fully transparent text needs no glyphs, so none are asked for.
            if (colour.a <= 0) continue;
            float left = line.x + run.x;
            for (const FaceRun& faceRun : measurer_->faceRuns(run.text))
                each(line, faceRun, px, colour, left);
        }
    }
}

void Renderer::drawText(const DrawCommand& command) {
    const float ps = command.pixelScale;
    const float h = static_cast<float>(painter_->height());
    // Layout units have y up, so the flip comes after the transform to the screen.
    auto toPixel = [&](float x, float y) {
        Vec3 s = command.toScreen.apply(Vec3{x, y, 0});
        return Vec2{s.x, h - s.y};
    };
    const FontStyle style = command.text ? command.text->style : FontStyle{};
    forEachFaceRun(command, [&](const TextLine& line, const FaceRun& faceRun, int px, Color colour,
                                float& left) {
        const RunTexture& glyphs =
            textures_->run(faceRun.face, px, style, faceRun.script, faceRun.text);
        if (!glyphs.texture) return;
        // Converts texture pixels to layout units. At a pixel scale of 2 and a glyph scale of 1, a
        // texture 50 pixels wide spans 25 units, and so 50 pixels again on an untouched transform.
        const float toUnits = glyphs.scale / ps;
        float w = static_cast<float>(glyphs.width) * toUnits;
        float top = line.baseline + static_cast<float>(glyphs.ascent) * toUnits;
        float bottom = top - static_cast<float>(glyphs.height) * toUnits;
        PixelQuad quad{toPixel(left, bottom), toPixel(left, top), toPixel(left + w, top),
                       toPixel(left + w, bottom)};
        painter_->drawImage(
            glyphs.texture,
            {0, 0, static_cast<float>(glyphs.width), static_cast<float>(glyphs.height)}, quad,
            colour);
        left += w;
    });
}

// Text shown from the layer is not drawn anew and so does not ask for its glyphs; without this the
// sweep could drop those still on screen. The list is walked only on frames that sweep.
void Renderer::keepShownText() {
    if (!textures_->sweepsAtEndOfFrame()) return;
    for (const DrawCommand& command : list_.commands) {
        if (command.kind != DrawCommand::Kind::Text) continue;
        const FontStyle style = command.text ? command.text->style : FontStyle{};
        forEachFaceRun(command,
                       [&](const TextLine&, const FaceRun& faceRun, int px, Color, float&) {
                           textures_->keep(faceRun.face, px, style, faceRun.script, faceRun.text);
                       });
    }
}

ScreenImage Renderer::capture() {
    ScreenImage image;
    if (!renderer_) {
        log::error("engine: no renderer to capture the screen from");
        return image;
    }
    // Draws a fresh frame and reads it before any present, since SDL does not promise the back
    // buffer's contents afterwards.
    draw();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    image.width = w;
    image.height = h;
    // Three bytes a pixel with no padding between rows, matching the pitch of w * 3 below: 800 by
    // 600 takes 1,440,000 bytes. Widening before multiplying avoids int overflow.
    image.rgb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(), w * 3) !=
        0) {
        log::error(std::string("engine: cannot read the screen: ") + SDL_GetError());
        // A failed read returns an empty image, not one of the right size with meaningless pixels.
        return {};
    }
    return image;
}

std::optional<std::vector<std::uint8_t>> Renderer::captureJpeg(int quality) {
    return encodeScreenJpeg(capture(), quality);
}

ScreenImage captureScreen() {
    // With several renderers alive, the newest is the one captured.
    if (Renderer* r = Renderer::current()) return r->capture();
    log::error("engine: no renderer to capture the screen from");
    return {};
}

}  // namespace engine
