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

long area(const SDL_Rect& r) {
    return r.w > 0 && r.h > 0 ? static_cast<long>(r.w) * r.h : 0;
}

// How two lists of commands differ: what they have in common is found from both ends (commands
// put in or taken out shift the rest, which is why both ends count) and, between, run by run: after
// each run that differs, at the nearest place where the two go on alike again, whether the run was
// changed in its place, put in or taken out. The region is where the commands outside what they
// have in common were and are, on the screen. Commands in common, in the same order, draw the same
// pixels over the same pixels, so every pixel outside the region comes out the same.
struct Difference {
    std::size_t head = 0, tail = 0;
    DirtyRegion region;
};

Difference compare(const std::uint64_t* now, const SDL_Rect* nowBounds, std::size_t n,
                   const std::uint64_t* before, const SDL_Rect* beforeBounds, std::size_t m,
                   const SDL_Rect& screen) {
    Difference d;
    while (d.head < n && d.head < m && now[d.head] == before[d.head]) ++d.head;
    while (d.tail < n - d.head && d.tail < m - d.head &&
           now[n - 1 - d.tail] == before[m - 1 - d.tail])
        ++d.tail;
    const std::size_t nowEnd = n - d.tail, beforeEnd = m - d.tail;
    std::size_t i = d.head, j = d.head;
    auto skipNow = [&](std::size_t to) {
        for (; i < to; ++i) d.region.add(nowBounds[i]);
    };
    auto skipBefore = [&](std::size_t to) {
        for (; j < to; ++j) d.region.add(beforeBounds[j]);
    };
    while (i < nowEnd && j < beforeEnd) {
        if (now[i] == before[j]) {
            ++i;
            ++j;
            continue;
        }
        // Each look a step further skips at least that many commands of one list: the walk stays
        // linear in the lists' lengths.
        for (std::size_t step = 1;; ++step) {
            const bool nowOn = i + step < nowEnd, beforeOn = j + step < beforeEnd;
            if (nowOn && beforeOn && now[i + step] == before[j + step]) {
                skipNow(i + step);
                skipBefore(j + step);
                break;
            }
            if (nowOn && now[i + step] == before[j]) {
                skipNow(i + step);
                break;
            }
            if (beforeOn && now[i] == before[j + step]) {
                skipBefore(j + step);
                break;
            }
            if (!nowOn && !beforeOn) {
                skipNow(nowEnd);
                skipBefore(beforeEnd);
                break;
            }
        }
    }
    skipNow(nowEnd);
    skipBefore(beforeEnd);
    d.region.clip(screen);
    return d;
}

// What drawing costs, in pixels of a blended command: an opaque copy or fill costs a fraction of
// one, and every command drawn costs a little for itself, however small.
constexpr long kCopyShare = 4;
constexpr long kPerCommand = 256;
// The frames an underlay made for changes that go on is counted to serve.
constexpr long kLasting = 4;
// A frame that draws again at most an eighth of the screen is quiet enough to make the underlay.
constexpr long kQuiet = 8;
// Runs of changes past the first whose starts may end the underlay.
constexpr std::size_t kMostRunStarts = 8;
// A quiet frame brings the underlay below a dialog up to date where at most a quarter of the screen
// changed.
constexpr long kQuietUpdate = 4;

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
    const std::size_t changedBefore = changedAbove_;
    changedAbove_ = 0;
    std::vector<std::size_t> startedBefore;
    startedBefore.swap(runStarts_);
    // A new background or size changes every signature, and so draws the frame whole.
    if (!valid_ || seed_ != previousSeed_) return plan;
    const std::size_t n = current_.size(), m = previous_.size();
    const SDL_Rect screen{0, 0, width_, height_};
    const Difference d = compare(current_.data(), bounds_.data(), n, previous_.data(),
                                 previousBounds_.data(), m, screen);
    plan.whole = false;
    plan.dirty = d.region;
    if (d.region.empty()) return plan;
    // The cheapest of: the changed region drawn again in the layer, the frame drawn whole, or the
    // frame drawn whole over the underlay from some command on.
    wholeCost_.assign(1, 0);
    for (const SDL_Rect& b : bounds_) {
        SDL_Rect on;
        const long cost = SDL_IntersectRect(&b, &screen, &on) ? area(on) + kPerCommand : 0;
        wholeCost_.push_back(wholeCost_.back() + cost);
    }
    const long dirty = dirtyCost(d.region, n);
    const long whole = area(screen) / kCopyShare + wholeCost_[n];
    if (whole < dirty) plan.whole = true;
    // Where runs of changes start past the first, command by command against the last frame: a
    // wheel turning over a dialog whose screen below changes too (a badge pulsing under its mask)
    // is best drawn over an underlay that ends below the wheel.
    for (std::size_t i = d.head + 1; i < n - d.tail && runStarts_.size() < kMostRunStarts; ++i) {
        auto changed = [&](std::size_t k) { return k >= m || current_[k] != previous_[k]; };
        if (changed(i) && !changed(i - 1)) runStarts_.push_back(i);
    }
    planUnder(plan, d.head, d.tail, d.region, changedBefore, startedBefore, std::min(dirty, whole));
    changedAbove_ = d.head;
    return plan;
}

long StaticLayer::dirtyCost(const DirtyRegion& within, std::size_t count, std::size_t first) const {
    long cost = 0;
    for (const SDL_Rect& r : within) {
        cost += area(r) / kCopyShare;
        for (std::size_t i = first; i < count; ++i) {
            SDL_Rect on;
            if (SDL_IntersectRect(&bounds_[i], &r, &on)) cost += area(on) + kPerCommand;
        }
    }
    return cost;
}

void StaticLayer::planUnder(Plan& plan, std::size_t head, std::size_t tail,
                            const DirtyRegion& region, std::size_t changedBefore,
                            const std::vector<std::size_t>& startedBefore, long best) {
    if (underUnsupported_) return;
    const std::size_t n = current_.size();
    const SDL_Rect screen{0, 0, width_, height_};
    const long copy = area(screen) / kCopyShare;
    const bool underKept = underValid_ && underSeed_ == seed_;
    auto covers = [&](std::size_t i) { return area(bounds_[i]) * 4 >= area(screen) * 3; };
    // Where the underlay may end: below the first change, or below a command that covers most of
    // the screen among the changes (a dialog's mask, its panel); after what the underlay holds
    // already (a dialog taken down shows it again), or after everything (all but what changed
    // comes from the underlay).
    std::vector<std::size_t> ends{head, n};
    for (std::size_t i = head; i < n - tail; ++i)
        if (covers(i)) ends.push_back(i);
    ends.insert(ends.end(), runStarts_.begin(), runStarts_.end());
    if (underKept) {
        const std::size_t kept = std::min(n, underCommands_.size());
        std::size_t same = 0;
        while (same < kept && current_[same] == underCommands_[same]) ++same;
        ends.push_back(same);
    }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    struct Choice {
        std::size_t from = 0;
        bool whole = false, fromLayer = false;
        DirtyRegion dirty;
        std::size_t append = 0;
        bool within = false;
    } chosen;
    for (std::size_t from : ends) {
        if (from == 0) continue;
        // Copied into the layer, with everything from there on drawn whole over it; or copied
        // only where the frame changed, with everything from there on drawn again there.
        const long overWhole = copy + wholeCost_[n] - wholeCost_[from];
        const long within = dirtyCost(region, n, from);
        const long over = std::min(overWhole, within);
        if (over >= best) continue;
        // An underlay brought up to date below changes that go on, frame after frame (a mask
        // fading, a win's leaves flying in), serves the frames after as well: only a share of
        // what bringing it up to date costs counts now. Those are the changes that begin with a
        // command covering the screen, or where the last frame's began too.
        // So are the changes from a run's start where the last frame had one too.
        const bool lasting =
            (from <= head && (covers(from) || from <= changedBefore)) ||
            std::find(startedBefore.begin(), startedBefore.end(), from) != startedBefore.end();
        auto consider = [&](long update, bool whole, bool fromLayer, const DirtyRegion& dirty,
                            std::size_t append = 0, bool lasts = false) {
            const long cost = over + (lasting || lasts ? update / kLasting : update);
            if (cost >= best) return;
            best = cost;
            chosen = {from, whole, fromLayer, dirty, append, within < overWhole};
        };
        consider(copy + wholeCost_[from], true, false, {});
        // The last frame, as the layer holds it, is the screen below a dialog put up over it.
        const Difference layer = compare(current_.data(), bounds_.data(), from, previous_.data(),
                                         previousBounds_.data(), previous_.size(), screen);
        consider(copy + dirtyCost(layer.region, from), false, true, layer.region);
        if (underKept) {
            const Difference under =
                compare(current_.data(), bounds_.data(), from, underCommands_.data(),
                        underBounds_.data(), underCommands_.size(), screen);
            consider(dirtyCost(under.region, from), false, false, under.region);
            // Or kept as it is below and drawn on: the commands past what it holds (a dialog's
            // mask, panel and title below a wheel that starts to turn) drawn whole over it. What is
            // drawn on, unchanged since the last frame, serves the frames after too.
            const std::size_t held = underCommands_.size();
            if (held > 0 && held < from) {
                const Difference below =
                    compare(current_.data(), bounds_.data(), held, underCommands_.data(),
                            underBounds_.data(), held, screen);
                bool settled = from <= previous_.size();
                for (std::size_t k = held; settled && k < from; ++k)
                    settled = current_[k] == previous_[k];
                consider(dirtyCost(below.region, held) + wholeCost_[from] - wholeCost_[held], false,
                         false, below.region, held, settled);
            }
        }
    }
    if (chosen.from == 0) return;
    plan.whole = !chosen.within;
    plan.from = chosen.from;
    plan.underWhole = chosen.whole;
    plan.underFromLayer = chosen.fromLayer;
    plan.underDirty = chosen.dirty;
    plan.underAppend = chosen.append;
    underValid_ = true;
    underSeed_ = seed_;
    underCommands_.assign(current_.begin(), current_.begin() + static_cast<long>(chosen.from));
    underBounds_.assign(bounds_.begin(), bounds_.begin() + static_cast<long>(chosen.from));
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

bool StaticLayer::quiet(const Plan& plan) const {
    return !plan.whole && plan.dirty.area() * kQuiet <= static_cast<long>(width_) * height_;
}

void StaticLayer::drawn(const Plan& plan) {
    if (texture_ && quiet(plan)) underlay();
    valid_ = texture_ != nullptr;
    previousSeed_ = seed_;
    // Copies, not swaps: the frame's bounds stay readable until the next plan, for what is drawn
    // into the underlay after it.
    previous_ = current_;
    previousBounds_ = bounds_;
}

StaticLayer::Idle StaticLayer::idleUnderlay(const Plan& plan) {
    if (!valid_ || !quiet(plan) || !under_) return {};
    const long drew = plan.dirty.area();
    if (!underValid_ || underSeed_ != previousSeed_) return {under_, 0, {}};
    // An underlay that holds the frame's first commands is kept: the screen below a dialog
    // still up serves its next frames better than the frame with the dialog would.
    const std::size_t held = std::min(underCommands_.size(), previous_.size());
    if (held == underCommands_.size() &&
        std::equal(underCommands_.begin(), underCommands_.end(), previous_.begin()))
        return {};
    // Where it differs from what the frame draws over the same commands: a change that has
    // settled since (a board tapped), not one going on (a pulsing button changes both alike).
    const SDL_Rect whole{0, 0, width_, height_};
    const Difference d =
        compare(previous_.data(), previousBounds_.data(), held, underCommands_.data(),
                underBounds_.data(), underCommands_.size(), whole);
    if (d.region.area() <= 2 * drew + kPerCommand) return {};
    if (underCommands_.size() >= previous_.size()) return {under_, 0, {}};
    // Drawn again within a frame that has time to spare, up to a quarter of the screen; more is
    // left to the next frame that needs the underlay, as before.
    if (d.region.area() * kQuietUpdate > static_cast<long>(width_) * height_) return {};
    return {under_, underCommands_.size(), d.region};
}

void StaticLayer::underlayHoldsLast() {
    underValid_ = true;
    underSeed_ = previousSeed_;
    underCommands_ = previous_;
    underBounds_ = previousBounds_;
}

void StaticLayer::underlayHoldsBottom(std::size_t count) {
    underValid_ = true;
    underSeed_ = previousSeed_;
    count = std::min(count, previous_.size());
    underCommands_.assign(previous_.begin(), previous_.begin() + static_cast<long>(count));
    underBounds_.assign(previousBounds_.begin(),
                        previousBounds_.begin() + static_cast<long>(count));
}

void StaticLayer::redrawNext(std::size_t command) {
    // A signature no command has: the comparison finds it changed.
    if (command < previous_.size()) previous_[command] = ~previous_[command];
    if (command < underCommands_.size()) underCommands_[command] = ~underCommands_[command];
}

void StaticLayer::drop() {
    valid_ = false;
    changedAbove_ = 0;
    runStarts_.clear();
    underValid_ = false;
    previous_.clear();
    previousBounds_.clear();
}

}  // namespace engine
