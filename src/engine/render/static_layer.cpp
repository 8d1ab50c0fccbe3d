#include "engine/render/static_layer.h"

#include <algorithm>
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

std::size_t commonPrefix(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    return static_cast<std::size_t>(
        std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), b.begin()).first -
        a.begin());
}

}  // namespace

StaticLayer::StaticLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

StaticLayer::~StaticLayer() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void StaticLayer::sign(const DrawList& list, Color background) {
    current_.clear();
    Signer frame(0xcbf29ce484222325ULL);
    frame.add(background);
    frame.add(static_cast<std::uint64_t>(width_) << 32 | static_cast<std::uint32_t>(height_));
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
    }
}

StaticLayer::Plan StaticLayer::plan(const DrawList& list, Color background, int width, int height) {
    if (width != width_ || height != height_) {
        drop();
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        width_ = width;
        height_ = height;
    }
    sign(list, background);
    Plan plan;
    if (unsupported_) return plan;
    // Commands that look as they did in the last frame: what has settled.
    const std::size_t settled = commonPrefix(current_, previous_);
    const std::size_t kept = commonPrefix(current_, layered_);
    if (!layered_.empty() && kept == layered_.size()) {
        // The layer still holds the bottom of the frame; it takes in what has settled since.
        plan.layered = std::max(kept, settled);
        plan.drawFrom = kept;
    } else if (settled > 0) {
        plan.layered = settled;
        plan.clear = true;
    }
    return plan;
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

void StaticLayer::drawn(const Plan& plan) {
    if (plan.layered == 0)
        layered_.clear();
    else
        layered_.assign(current_.begin(),
                        current_.begin() + static_cast<std::ptrdiff_t>(plan.layered));
    previous_.swap(current_);
}

void StaticLayer::drop() {
    layered_.clear();
    previous_.clear();
}

}  // namespace engine
