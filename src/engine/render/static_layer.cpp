#include "engine/render/static_layer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include <SDL.h>

#include "engine/ui/text.h"

namespace engine {
namespace {

// FNV-1a over 64-bit words: signatures only need to differ when the commands do.
class Signer {
public:
    explicit Signer(std::uint64_t seed) : h_(seed) {}
    void add(std::uint64_t v) { h_ = (h_ ^ v) * 0x100000001b3ULL; }
    void add(float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        add(std::uint64_t{bits});
    }
    void add(Color c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    void add(const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= bytes; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p + i, 8);
            add(word);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, p + i, bytes - i);
        add(tail ^ bytes);
    }
    void add(std::string_view s) { add(s.data(), s.size()); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_;
};

// The screen rectangle a command can touch: its vertices, or its text's lines with room for
// glyphs that reach past them, inside its clip; a pixel wider all round for antialiased edges.
SDL_Rect boundsOf(const DrawList& list, const DrawCommand& c, int height) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    auto add = [&](Vec2 p) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    };
    for (std::uint32_t i = 0; i < c.vertexCount; ++i)
        add(list.vertices[c.firstVertex + i].position);
    if (c.kind == DrawCommand::Kind::Text && c.text) {
        const float pad = c.text->fontSize;
        for (const TextLine& line : c.text->lines) {
            const float left = line.x - pad, right = line.x + line.width + pad;
            const float top = line.top + pad, bottom = line.top - c.text->metrics.lineHeight - pad;
            for (Vec2 corner :
                 {Vec2{left, top}, Vec2{right, top}, Vec2{left, bottom}, Vec2{right, bottom}}) {
                const Vec3 s = c.toScreen.apply(Vec3{corner.x, corner.y, 0});
                add({s.x, s.y});
            }
        }
    }
    if (x1 < x0) return {0, 0, 0, 0};
    if (c.clipped) {
        x0 = std::max(x0, c.clip.xMin());
        x1 = std::min(x1, c.clip.xMax());
        y0 = std::max(y0, c.clip.yMin());
        y1 = std::min(y1, c.clip.yMax());
        if (x1 < x0 || y1 < y0) return {0, 0, 0, 0};
    }
    // y up to y down.
    const int left = static_cast<int>(std::floor(x0)) - 1;
    const int right = static_cast<int>(std::ceil(x1)) + 1;
    const int top = height - static_cast<int>(std::ceil(y1)) - 1;
    const int bottom = height - static_cast<int>(std::floor(y0)) + 1;
    return {left, top, right - left, bottom - top};
}

void unite(SDL_Rect& into, const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    if (into.w <= 0 || into.h <= 0) {
        into = r;
        return;
    }
    SDL_UnionRect(&into, &r, &into);
}

long area(const SDL_Rect& r) {
    return r.w > 0 && r.h > 0 ? static_cast<long>(r.w) * r.h : 0;
}

// How two lists of commands differ: the commands that differ lie between the longest common run
// from the top and the one from the bottom (commands put in or taken out shift the rest, which is
// why both ends count), and the rectangle is where those were and where they are, on the screen.
struct Difference {
    std::size_t head = 0, tail = 0;
    SDL_Rect rect{0, 0, 0, 0};
};

Difference compare(const std::uint64_t* now, const SDL_Rect* nowBounds, std::size_t n,
                   const std::uint64_t* before, const SDL_Rect* beforeBounds, std::size_t m,
                   const SDL_Rect& screen) {
    Difference d;
    while (d.head < n && d.head < m && now[d.head] == before[d.head]) ++d.head;
    while (d.tail < n - d.head && d.tail < m - d.head &&
           now[n - 1 - d.tail] == before[m - 1 - d.tail])
        ++d.tail;
    if (n == m) {
        // Nothing put in or taken out: a command that signs the same in its place draws the same
        // pixels, so only those that differ count. Two small changes far apart in draw order (a
        // pulsing badge and a moving marker) then leave everything drawn between them alone.
        for (std::size_t i = d.head; i < n - d.tail; ++i) {
            if (now[i] == before[i]) continue;
            unite(d.rect, nowBounds[i]);
            unite(d.rect, beforeBounds[i]);
        }
    } else {
        for (std::size_t i = d.head; i < n - d.tail; ++i) unite(d.rect, nowBounds[i]);
        for (std::size_t i = d.head; i < m - d.tail; ++i) unite(d.rect, beforeBounds[i]);
    }
    if (area(d.rect) > 0 && !SDL_IntersectRect(&d.rect, &screen, &d.rect)) d.rect = {};
    return d;
}

}  // namespace

StaticLayer::StaticLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

StaticLayer::~StaticLayer() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (under_) SDL_DestroyTexture(under_);
}

void StaticLayer::sign(const DrawList& list, Color background) {
    current_.clear();
    bounds_.clear();
    Signer frame(0xcbf29ce484222325ULL);
    frame.add(background);
    frame.add(static_cast<std::uint64_t>(width_) << 32 | static_cast<std::uint32_t>(height_));
    seed_ = frame.value();
    for (const DrawCommand& c : list.commands) {
        // Every command also carries the frame's seed, so a new background or size redraws all.
        Signer s(frame.value());
        s.add(static_cast<std::uint64_t>(c.kind));
        s.add(std::uint64_t{c.clipped});
        if (c.clipped) s.add(&c.clip, sizeof c.clip);
        if (c.texture) s.add(c.texture->key);
        s.add(list.vertices.data() + c.firstVertex, c.vertexCount * sizeof(DrawVertex));
        s.add(list.indices.data() + c.firstIndex, c.indexCount * sizeof(std::uint32_t));
        if (c.kind == DrawCommand::Kind::Text && c.text) {
            s.add(&c.toScreen, sizeof c.toScreen);
            s.add(c.pixelScale);
            s.add(c.multiply);
            s.add(c.text->fontSize);
            s.add(static_cast<std::uint64_t>(c.text->style));
            s.add(c.text->font);
            // The text itself, not the label's version: a new label may take a freed one's place.
            for (const TextLine& line : c.text->lines) {
                s.add(line.x);
                s.add(line.baseline);
                for (const TextRun& run : line.runs) {
                    s.add(run.x);
                    s.add(run.color);
                    s.add(run.text);
                }
            }
        }
        current_.push_back(s.value());
        bounds_.push_back(boundsOf(list, c, height_));
    }
}

StaticLayer::Plan StaticLayer::plan(const DrawList& list, Color background, int width, int height) {
    if (width != width_ || height != height_) {
        drop();
        if (texture_) SDL_DestroyTexture(texture_);
        if (under_) SDL_DestroyTexture(under_);
        texture_ = under_ = nullptr;
        width_ = width;
        height_ = height;
    }
    sign(list, background);
    Plan plan;
    // A new background or size changes every signature, and so draws the frame whole.
    if (!valid_ || seed_ != previousSeed_) return plan;
    const std::size_t n = current_.size(), m = previous_.size();
    if (n == 0 && m == 0) {
        plan.whole = false;
        return plan;
    }
    const SDL_Rect screen{0, 0, width_, height_};
    const Difference d = compare(current_.data(), bounds_.data(), n, previous_.data(),
                                 previousBounds_.data(), m, screen);
    // Past half the screen, clipping every command to the rectangle saves little.
    if (area(d.rect) * 2 > area(screen)) {
        planUnder(plan, d.head, d.tail);
        return plan;
    }
    plan.whole = false;
    plan.dirty = d.rect;
    return plan;
}

void StaticLayer::planUnder(Plan& plan, std::size_t head, std::size_t tail) {
    if (underUnsupported_) return;
    const std::size_t n = current_.size();
    const SDL_Rect screen{0, 0, width_, height_};
    // The last change that covers most of the screen hides what lies below it; with none, the
    // commands before the first change are what stays.
    std::size_t from = head;
    for (std::size_t i = n - tail; i-- > head;)
        if (area(bounds_[i]) * 4 >= area(screen) * 3) {
            from = i;
            break;
        }
    // A dialog taken down shows again what the underlay holds.
    if (underValid_ && underSeed_ == seed_) {
        const std::size_t kept = std::min(n, underCommands_.size());
        std::size_t same = 0;
        while (same < kept && current_[same] == underCommands_[same]) ++same;
        from = std::max(from, same);
    }
    if (from == 0) return;
    plan.from = from;
    const Difference d = compare(current_.data(), bounds_.data(), from, underCommands_.data(),
                                 underBounds_.data(), underCommands_.size(), screen);
    // A dialog put up over the last frame leaves that whole frame below it, as the layer holds it.
    plan.underFromLayer = from == previous_.size() && head == from;
    plan.underWhole = !plan.underFromLayer &&
                      (!underValid_ || underSeed_ != seed_ || area(d.rect) * 2 > area(screen));
    plan.underDirty = plan.underFromLayer ? SDL_Rect{0, 0, 0, 0} : d.rect;
    underValid_ = true;
    underSeed_ = seed_;
    underCommands_.assign(current_.begin(), current_.begin() + static_cast<long>(from));
    underBounds_.assign(bounds_.begin(), bounds_.begin() + static_cast<long>(from));
}

SDL_Texture* StaticLayer::underlay() {
    if (!under_ && !underUnsupported_) {
        under_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width_, height_);
        if (under_)
            SDL_SetTextureBlendMode(under_, SDL_BLENDMODE_NONE);
        else
            underUnsupported_ = true;
    }
    if (!under_) underValid_ = false;
    return under_;
}

SDL_Texture* StaticLayer::texture() {
    if (!texture_ && !unsupported_) {
        if (SDL_RenderTargetSupported(renderer_))
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (texture_)
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        else
            unsupported_ = true;
    }
    return texture_;
}

void StaticLayer::drawn() {
    valid_ = texture_ != nullptr;
    previousSeed_ = seed_;
    previous_.swap(current_);
    previousBounds_.swap(bounds_);
}

void StaticLayer::redrawNext(std::size_t command) {
    // A signature no command has: the comparison finds it changed.
    if (command < previous_.size()) previous_[command] = ~previous_[command];
    if (command < underCommands_.size()) underCommands_[command] = ~underCommands_[command];
}

void StaticLayer::drop() {
    valid_ = false;
    underValid_ = false;
    previous_.clear();
    previousBounds_.clear();
}

}  // namespace engine
