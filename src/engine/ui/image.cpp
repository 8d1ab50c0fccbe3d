/*
 * Turns the sprite, rectangle and fill settings into textured quads. The setters store a value and
 * mark the mesh dirty; the base class then calls populateMesh, which picks nine slices, one full
 * quad, a linear cut or a radial cut. Radial fills split the rectangle into one, two or four parts
 * and trim each with radialCut. Positions and texture coordinates go through the same cut, so the
 * picture stays in place while the fill moves.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

using Quad = std::array<Vec2, 4>;  // lower left, upper left, upper right, lower right

void addQuad(Mesh& m, const Quad& xy, const Quad& uv, Color c) {
    m.addQuad({xy[0], uv[0], c}, {xy[1], uv[1], c}, {xy[2], uv[2], c}, {xy[3], uv[3], c});
}

Quad box(float x0, float y0, float x1, float y1) {
    return {Vec2{x0, y0}, Vec2{x0, y1}, Vec2{x1, y1}, Vec2{x1, y0}};
}

// The quad of corner `corner` cut at the fill angle; false when nothing of it is left. The
// corner is the one the angle turns around; `invert` turns the other way.
void radialCut(Quad& xy, float cos, float sin, bool invert, int corner) {
    // Counted clockwise from the pivot corner, so i2 is diagonally opposite and supplies the far
    // coordinates for the interpolation.
    const int i0 = corner, i1 = (corner + 1) % 4, i2 = (corner + 2) % 4, i3 = (corner + 3) % 4;
    if ((corner & 1) == 1) {
        // Dividing by the larger value pushes the point on the unit circle out to the edge of the
        // unit square. At 67.5 degrees, cos 0.38 and sin 0.92 become 0.41 and 1, which is where
        // the cutting line leaves the quad.
        if (sin > cos) {
            cos /= sin;
            sin = 1;
            if (invert) {
                xy[i1].x = lerp(xy[i0].x, xy[i2].x, cos);
                xy[i2].x = xy[i1].x;
            }
        } else if (cos > sin) {
            sin /= cos;
            cos = 1;
            if (!invert) {
                xy[i2].y = lerp(xy[i0].y, xy[i2].y, sin);
                xy[i3].y = xy[i2].y;
            }
        } else {
            cos = sin = 1;
        }
        if (!invert)
            xy[i3].x = lerp(xy[i0].x, xy[i2].x, cos);
        else
            xy[i1].y = lerp(xy[i0].y, xy[i2].y, sin);
    } else {
        if (cos > sin) {
            sin /= cos;
            cos = 1;
            if (!invert) {
                xy[i1].y = lerp(xy[i0].y, xy[i2].y, sin);
                xy[i2].y = xy[i1].y;
            }
        } else if (sin > cos) {
            cos /= sin;
            sin = 1;
            if (invert) {
                xy[i2].x = lerp(xy[i0].x, xy[i2].x, cos);
                xy[i3].x = xy[i2].x;
            }
        } else {
            cos = sin = 1;
        }
        if (invert)
            xy[i3].y = lerp(xy[i0].y, xy[i2].y, sin);
        else
            xy[i1].x = lerp(xy[i0].x, xy[i2].x, cos);
    }
}

// Converts a fill share into an angle from the pivot's horizontal edge and cuts both quads with
// it. A quad cut to a triangle keeps four corners, two of them in the same place.
bool radialCut(Quad& xy, Quad& uv, float fill, bool invert, int corner) {
    if (fill < 0.001f) return false;
    // The edge leading to the next corner is vertical at even corners and horizontal at odd ones,
    // so the direction flips to keep clockwise the same on screen.
    if ((corner & 1) == 1) invert = !invert;
    if (!invert && fill > 0.999f) return true;
    float angle = std::clamp(fill, 0.f, 1.f);
    // An inverted cut keeps the area beyond the angle: a fill of 0.25 cuts at 0.75 * 90 = 67.5
    // degrees and keeps the last 22.5.
    if (invert) angle = 1 - angle;
    angle *= 90 * kDegToRad;
    float c = std::cos(angle), s = std::sin(angle);
    radialCut(xy, c, s, invert, corner);
    radialCut(uv, c, s, invert, corner);
    return true;
}

}  // namespace

void Image::setSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    setVerticesDirty();
    // The preferred size comes from the sprite, so layout must hear of this change; the other
    // setters affect only the mesh.
    setLayoutDirty();
}

std::shared_ptr<const Texture> Image::texture() const {
    return sprite_ ? sprite_->texture : nullptr;
}

void Image::setType(Type t) {
    type_ = t;
    setVerticesDirty();
}

void Image::setFillMethod(FillMethod m) {
    fillMethod_ = m;
    setVerticesDirty();
}

void Image::setFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image causes no rebuild.
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    setVerticesDirty();
}

void Image::setFillOrigin(int origin) {
    fillOrigin_ = origin;
    setVerticesDirty();
}

void Image::setFillClockwise(bool on) {
    fillClockwise_ = on;
    setVerticesDirty();
}

void Image::setFillCenter(bool on) {
    fillCenter_ = on;
    setVerticesDirty();
}

void Image::setPreserveAspect(bool on) {
    preserveAspect_ = on;
    setVerticesDirty();
}

void Image::setPixelsPerUnitMultiplier(float m) {
    ppuMultiplier_ = m;
    setVerticesDirty();
}

float Image::preferredWidth() {
    if (!sprite_) return 0;
    // A sprite 100 pixels wide at 200 pixels per unit gives 100 / 2 = 50.
    return sprite_->rect.width / (sprite_->pixelsPerUnit / 100);
}

float Image::preferredHeight() {
    if (!sprite_) return 0;
    return sprite_->rect.height / (sprite_->pixelsPerUnit / 100);
}

void Image::setNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    // With both anchors at one point the size delta is the whole size, not an addition to a
    // stretched one.
    rt.setAnchorMax(rt.anchorMin());
    rt.setSizeDelta({preferredWidth(), preferredHeight()});
}

void Image::populateMesh(Mesh& out) {
    const Color c = color();
    Rect r = rectTransform().rect();
    const Vec2 pivot = rectTransform().pivot();
    // Texture v runs downwards, so the lower edge has the larger v.
    Vec2 uv0{0, 1}, uv1{1, 0};  // texture coordinates of the lower-left and upper-right corners
    if (sprite_) {
        uv0 = {sprite_->uvMin().x, sprite_->uvMax().y};
        uv1 = {sprite_->uvMax().x, sprite_->uvMin().y};
    }

    const bool sliced = type_ == Type::Sliced && sprite_ && sprite_->border.any();
    // The shortened side gives up its spare length around the pivot. A 200x100 sprite in a 100x100
    // rectangle with pivot 0.5 becomes 50 high and moves up by 25. Nine slices skip this and fill
    // the rectangle.
    if (preserveAspect_ && sprite_ && !sliced && sprite_->rect.height > 0 && r.height > 0) {
        float spriteRatio = float(sprite_->rect.width) / float(sprite_->rect.height);
        float rectRatio = r.width / r.height;
        if (spriteRatio > rectRatio) {
            float old = r.height;
            r.height = r.width / spriteRatio;
            r.y += (old - r.height) * pivot.y;
        } else {
            float old = r.width;
            r.width = r.height * spriteRatio;
            r.x += (old - r.width) * pivot.x;
        }
    }

    if (sliced) {
        const SpriteBorder& b = sprite_->border;
        float ppu = sprite_->pixelsPerUnit / 100 * ppuMultiplier_;
        if (ppu <= 0) ppu = 1;
        float bl = b.left / ppu, bb = b.bottom / ppu, br = b.right / ppu, bt = b.top / ppu;
        // Borders wider than the rectangle shrink in proportion.
        if (bl + br > r.width && bl + br > 0) {
            // Borders of 30 and 10 in a width of 20 are halved to 15 and 5; the middle column is
            // then empty and skipped below.
            float s = r.width / (bl + br);
            bl *= s;
            br *= s;
        }
        if (bb + bt > r.height && bb + bt > 0) {
            float s = r.height / (bb + bt);
            bb *= s;
            bt *= s;
        }
        const float tw = sprite_->texture ? float(sprite_->texture->width) : 1.f;
        const float th = sprite_->texture ? float(sprite_->texture->height) : 1.f;
        const float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
        const float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
        // The texture is cut at the unshrunk pixel borders, so a shrunk border still shows its
        // whole picture, squeezed.
        const float us[4] = {uv0.x, uv0.x + b.left / tw, uv1.x - b.right / tw, uv1.x};
        const float vs[4] = {uv0.y, uv0.y - b.bottom / th, uv1.y + b.top / th, uv1.y};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                if (i == 1 && j == 1 && !fillCenter_) continue;
                if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
                addQuad(out, box(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                        box(us[i], vs[j], us[i + 1], vs[j + 1]), c);
            }
        return;
    }

    if (type_ != Type::Filled || fillAmount_ >= 1) {
        addQuad(out, box(r.xMin(), r.yMin(), r.xMax(), r.yMax()), box(uv0.x, uv0.y, uv1.x, uv1.y),
                c);
        return;
    }

    // Filled.
    if (fillAmount_ < 0.001f) return;
    float x0 = r.xMin(), y0 = r.yMin(), x1 = r.xMax(), y1 = r.yMax();
    float u0 = uv0.x, v0 = uv0.y, u1 = uv1.x, v1 = uv1.y;
    // A linear fill keeps its share of one axis, on screen and in the texture, from the origin's
    // end (origin 1 is the far end).
    auto cut = [this](float& p0, float& p1, float& t0, float& t1) {
        // The lengths are signed, which lets the same code serve v: from 1 to 0 with a fill of
        // 0.25, ft is -0.25 and t1 becomes 0.75.
        const float fp = (p1 - p0) * fillAmount_, ft = (t1 - t0) * fillAmount_;
        if (fillOrigin_ == 1) {
            p0 = p1 - fp;
            t0 = t1 - ft;
        } else {
            p1 = p0 + fp;
            t1 = t0 + ft;
        }
    };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        if (fillMethod_ == FillMethod::Horizontal)
            cut(x0, x1, u0, u1);
        else
            cut(y0, y1, v0, v1);
        addQuad(out, box(x0, y0, x1, y1), box(u0, v0, u1, v1), c);
        return;
    }

    auto part = [&](float fx0, float fy0, float fx1, float fy1, Quad& xy, Quad& uv) {
        xy = box(lerp(x0, x1, fx0), lerp(y0, y1, fy0), lerp(x0, x1, fx1), lerp(y0, y1, fy1));
        uv = box(lerp(u0, u1, fx0), lerp(v0, v1, fy0), lerp(u0, u1, fx1), lerp(v0, v1, fy1));
    };
    Quad xy, uv;
    if (fillMethod_ == FillMethod::Radial90) {
        part(0, 0, 1, 1, xy, uv);
        // The origin is used directly as the pivot corner, in the corner order of Quad.
        if (radialCut(xy, uv, fillAmount_, fillClockwise_, fillOrigin_)) addQuad(out, xy, uv, c);
        return;
    }
    if (fillMethod_ == FillMethod::Radial180) {
        // Two halves, each turning a quarter around the middle of the origin's edge. For the
        // bottom origin, side 0 is the left half with its lower right corner as pivot, side 1 the
        // right half with its lower left. Clockwise at 0.75, the left half gets 1.5, clamped to 1,
        // and the right half 0.5.
        for (int side = 0; side < 2; ++side) {
            float fx0, fx1, fy0, fy1;
            const int even = fillOrigin_ > 1 ? 1 : 0;
            if (fillOrigin_ == 0 || fillOrigin_ == 2) {
                fy0 = 0;
                fy1 = 1;
                fx0 = side == even ? 0.f : 0.5f;
                fx1 = side == even ? 0.5f : 1.f;
            } else {
                fx0 = 0;
                fx1 = 1;
                fy0 = side == even ? 0.5f : 0.f;
                fy1 = side == even ? 1.f : 0.5f;
            }
            part(fx0, fy0, fx1, fy1, xy, uv);
            float val =
                fillClockwise_ ? fillAmount_ * 2 - float(side) : fillAmount_ * 2 - float(1 - side);
            if (radialCut(xy, uv, std::clamp(val, 0.f, 1.f), fillClockwise_,
                          (side + fillOrigin_ + 3) % 4))
                addQuad(out, xy, uv, c);
        }
        return;
    }
    // Four quarters starting at the lower left and going clockwise, each cut around its corner at
    // the centre, (corner + 2) % 4. `turn` is the quarter's place in the clockwise filling order.
    // With origin 0 and a fill of 0.625, the value 2.5 leaves the first two quarters whole, the
    // third half filled and the fourth empty.
    for (int corner = 0; corner < 4; ++corner) {
        float fx0 = corner < 2 ? 0.f : 0.5f, fx1 = corner < 2 ? 0.5f : 1.f;
        float fy0 = (corner == 0 || corner == 3) ? 0.f : 0.5f;
        float fy1 = (corner == 0 || corner == 3) ? 0.5f : 1.f;
        part(fx0, fy0, fx1, fy1, xy, uv);
        const int turn = (corner + fillOrigin_) % 4;
        float val =
            fillClockwise_ ? fillAmount_ * 4 - float(turn) : fillAmount_ * 4 - float(3 - turn);
        if (radialCut(xy, uv, std::clamp(val, 0.f, 1.f), fillClockwise_, (corner + 2) % 4))
            addQuad(out, xy, uv, c);
    }
}

}  // namespace engine
