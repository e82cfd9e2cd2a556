#include "brimhold-bake/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "brimhold-bake/BakeStep.h"
#include "brimhold-bake/art/Raster.h"

namespace brim::bake {
namespace {

constexpr double kLight[3] = {-0.45, -0.65, 0.61};

// How far along its motions a frame is, 0 to 1. A looped sprite plays its frames round and round, so its
// motions swell out to the middle frame and ease back to the first: four frames give 0, 0.5, 1, 0.5.
double Phase(const Sprite& inSprite, int inFrame) {
    if (inSprite.frames < 2) return 0.0;
    if (inSprite.loop) return (1 - std::cos(2 * std::numbers::pi * inFrame / inSprite.frames)) / 2;
    return double(inFrame) / (inSprite.frames - 1);
}

Affine Posed(const Layer& inLayer, double inPhase) {
    Affine total;
    for (const Motion& m : inLayer.motions) {
        const auto& v = m.values;
        Affine step;
        switch (m.kind) {
            case Motion::Kind::Fixed:
                step = {v[0], v[1], v[2], v[3], v[4], v[5]};
                break;
            case Motion::Kind::Move:
                step = {1, 0, 0, 1, std::round(v[0] * inPhase), std::round(v[1] * inPhase)};
                break;
            case Motion::Kind::Swing:
                step = Affine::Rotation(v[2] * inPhase, {v[0], v[1]});
                break;
            case Motion::Kind::Grow: {
                const double s = 1 + (v[2] - 1) * inPhase;
                step = {s, 0, 0, s, v[0] * (1 - s), v[1] * (1 - s)};
                break;
            }
        }
        total = step.After(total);
    }
    return total;
}

// Copies strewn over an area, each a little larger or smaller: pebbles, stalactites, stars.
std::vector<Shape> Strewn(const Layer& inLayer) {
    if (!inLayer.scatter) return inLayer.shapes;
    const auto [count, areaW, areaH] = *inLayer.scatter;
    double seed = 0;
    for (double n : inLayer.shapes[0].numbers) seed += std::abs(n);
    Dice dice(static_cast<std::uint64_t>(seed * 1000));
    const double ox = inLayer.shapes[0].numbers[0], oy = inLayer.shapes[0].numbers[1];
    std::vector<Shape> out;
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const double dx = dice.Unit() * areaW, dy = dice.Unit() * areaH, scale = 0.5 + 0.8 * dice.Unit();
        for (const Shape& shape : inLayer.shapes) {
            Shape copy = shape;
            const size_t stride = shape.kind == ShapeKind::Limb ? 3 : shape.kind == ShapeKind::Ball ? 4 : 2;
            for (size_t k = 0; k < copy.numbers.size(); ++k) {
                copy.numbers[k] *= scale;
                if (shape.kind == ShapeKind::Box && k >= 2) continue;
                if (k % stride == 0) copy.numbers[k] += ox * (1 - scale) + dx;
                if (k % stride == 1) copy.numbers[k] += oy * (1 - scale) + dy;
            }
            out.push_back(std::move(copy));
        }
    }
    return out;
}

// A spray's particles at this phase: thrown out from one point, falling with gravity, shrinking.
std::vector<Shape> Sprayed(const Shape& inSpray, double inPhase) {
    const auto& n = inSpray.numbers;  // count x y r vx vy spread gravity seed
    Dice dice(static_cast<std::uint64_t>(n[8] * 7919 + n[1] * 131 + n[2] * 17 + n[0]));
    std::vector<Shape> out;
    for (int i = 0; i < static_cast<int>(n[0]); ++i) {
        const double angle = dice.Unit() * 2 * std::numbers::pi, speed = n[6] * (0.3 + 0.7 * dice.Unit());
        const double size = n[3] * (0.6 + 0.8 * dice.Unit()) * (1 - 0.6 * inPhase);
        const double x = n[1] + (n[4] + std::cos(angle) * speed) * inPhase;
        const double y = n[2] + (n[5] + std::sin(angle) * speed) * inPhase + 0.5 * n[7] * inPhase * inPhase;
        out.push_back({ShapeKind::Ball, {x, y, size, size}});
    }
    return out;
}

// The four corners of the band between two disks along their outer tangents (empty when one disk holds
// the other): together with the disks it fills the stretch of a tube between them.
std::vector<Point> TubeBand(Point inA, double inRa, Point inB, double inRb) {
    const double dx = inB.x - inA.x, dy = inB.y - inA.y, length = std::hypot(dx, dy);
    if (length <= std::abs(inRa - inRb) + 1e-9) return {};
    const double ux = dx / length, uy = dy / length, s = (inRa - inRb) / length, c = std::sqrt(1 - s * s);
    // Normals of the two tangents: the side normal leaning back toward the larger disk.
    const Point n1{-uy * c + ux * s, ux * c + uy * s}, n2{uy * c + ux * s, -ux * c + uy * s};
    return {{inA.x + inRa * n1.x, inA.y + inRa * n1.y},
            {inB.x + inRb * n1.x, inB.y + inRb * n1.y},
            {inB.x + inRb * n2.x, inB.y + inRb * n2.y},
            {inA.x + inRa * n2.x, inA.y + inRa * n2.y}};
}

Mask Trace(const Layer& inLayer, int inW, int inH, double inPhase) {
    const Affine pose = Posed(inLayer, inPhase);
    const double scale = pose.Scale();
    std::vector<Shape> shapes;
    for (const Shape& shape : Strewn(inLayer)) {
        if (shape.kind != ShapeKind::Spray) {
            shapes.push_back(shape);
            continue;
        }
        const auto sprayed = Sprayed(shape, inPhase);
        shapes.insert(shapes.end(), sprayed.begin(), sprayed.end());
    }
    if (!shapes.empty() && shapes[0].kind == ShapeKind::Line) {
        Mask thin(inW, inH);
        for (const Shape& line : shapes) {
            const auto& n = line.numbers;
            const size_t points = (n.size() - 1) / 2;
            for (size_t i = 0; i + 1 < points; ++i)
                DrawLine(thin, pose({n[2 * i], n[2 * i + 1]}), pose({n[2 * i + 2], n[2 * i + 3]}), n.back() * scale);
        }
        return thin;
    }
    FineMask fine(inW, inH);
    for (const Shape& shape : shapes) {
        const auto& n = shape.numbers;
        std::vector<Point> outline;
        switch (shape.kind) {
            case ShapeKind::Limb: {
                std::vector<std::array<double, 3>> joints;
                for (size_t i = 0; i + 2 < n.size(); i += 3) joints.push_back({n[i], n[i + 1], n[i + 2]});
                // Disks along the curve, each joined to the next by the band that touches both, so that a
                // long thin limb is one smooth tube and not a row of beads.
                Point last{};
                double lastR = -1;
                for (const auto& [x, y, r] : SplineTube(joints)) {
                    const Point c = pose({x, y});
                    const double radius = std::abs(r) * scale;
                    fine.FillDisk(c, radius);
                    if (lastR >= 0) fine.FillPolygon(TubeBand(last, lastR, c, radius));
                    last = c;
                    lastR = radius;
                }
                continue;
            }
            case ShapeKind::Ball:
                for (int i = 0; i < 64; ++i) {
                    const double t = 2 * std::numbers::pi * i / 63;
                    outline.push_back({n[0] + n[2] * std::cos(t), n[1] + n[3] * std::sin(t)});
                }
                break;
            case ShapeKind::Blob:
            case ShapeKind::Poly: {
                std::vector<Point> points;
                for (size_t i = 0; i + 1 < n.size(); i += 2) points.push_back({n[i], n[i + 1]});
                outline = shape.kind == ShapeKind::Blob ? SplinePoints(points, true) : points;
                break;
            }
            case ShapeKind::Box:
                outline = {{n[0], n[1]}, {n[0] + n[2], n[1]}, {n[0] + n[2], n[1] + n[3]}, {n[0], n[1] + n[3]}};
                break;
            default:
                continue;
        }
        for (Point& p : outline) p = pose(p);
        fine.FillPolygon(outline);
    }
    Mask mask = fine.Reduced();
    if (inLayer.rough > 0) {
        double seed = 0;
        for (double v : inLayer.shapes[0].numbers) seed += std::abs(v);
        Dice dice(static_cast<std::uint64_t>(seed * 1000) + 1);
        mask = Warped(mask, inLayer.rough, dice);
    }
    return mask;
}

struct Box {
    int x0, y0, x1, y1;  // inclusive
    bool empty() const { return x1 < x0; }
};

Box Bounds(const Mask& inMask) {
    Box box{inMask.w, inMask.h, -1, -1};
    for (int y = 0; y < inMask.h; ++y)
        for (int x = 0; x < inMask.w; ++x)
            if (inMask.at(x, y))
                box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
    return box;
}

// Distances to the nearest empty pixel, worked out only over a shape's box and a ring around it: the ring
// is empty (or the picture's edge), so nothing beyond it can be nearer.
class DistanceField {
public:
    DistanceField(const Mask& inMask, const Box& inBox) : x0(std::max(0, inBox.x0 - 1)), y0(std::max(0, inBox.y0 - 1)) {
        const int x1 = std::min(inMask.w - 1, inBox.x1 + 1), y1 = std::min(inMask.h - 1, inBox.y1 + 1);
        Mask crop(x1 - x0 + 1, y1 - y0 + 1);
        for (int y = 0; y < crop.h; ++y)
            for (int x = 0; x < crop.w; ++x) crop.at(x, y) = inMask.at(x + x0, y + y0);
        field = DistanceToEmpty(crop);
    }
    float at(int inX, int inY) const { return field.contains(inX - x0, inY - y0) ? field.at(inX - x0, inY - y0) : 0.f; }

private:
    int x0, y0;
    Plane<float> field;
};

// The slope of a volume: heights raised from a mask, round at the edges and smoothed, and their
// gradients. The slope of a whole figure is what lights its parts as one body.
struct Slope {
    Plane<float> dx, dy;
    int x0 = 0, y0 = 0;
    bool empty() const { return dx.w == 0; }
    std::pair<double, double> at(int inX, int inY) const {
        const int x = std::clamp(inX - x0, 0, dx.w - 1), y = std::clamp(inY - y0, 0, dx.h - 1);
        return {dx.at(x, y), dy.at(x, y)};
    }
};

Slope SlopeOf(const Mask& inMask, const Box& inBox, Finish inFinish) {
    const DistanceField whole(inMask, inBox);
    float deepest = 0;
    for (int y = inBox.y0; y <= inBox.y1; ++y)
        for (int x = inBox.x0; x <= inBox.x1; ++x) deepest = std::max(deepest, whole.at(x, y));
    // Work on the mask's box, padded so that the blur sees the same zeros as on the whole picture.
    const double sigma = 0.5 + deepest / 6;
    const int pad = inFinish == Finish::Bevel ? 2 : static_cast<int>(4 * sigma + 3);
    Slope slope;
    slope.x0 = std::max(0, inBox.x0 - pad), slope.y0 = std::max(0, inBox.y0 - pad);
    const int x1 = std::min(inMask.w - 1, inBox.x1 + pad), y1 = std::min(inMask.h - 1, inBox.y1 + pad);
    Plane<float> height(x1 - slope.x0 + 1, y1 - slope.y0 + 1);
    for (int y = slope.y0; y <= y1; ++y)
        for (int x = slope.x0; x <= x1; ++x) {
            const float d = whole.at(x, y);
            height.at(x - slope.x0, y - slope.y0) =
                inFinish == Finish::Bevel ? std::min(d, 1.f) * 2 : std::sqrt(d * (2 * deepest - d));
        }
    if (inFinish != Finish::Bevel) height = Blurred(height, sigma);
    auto h = [&](int x, int y) { return height.at(std::clamp(x, 0, height.w - 1), std::clamp(y, 0, height.h - 1)); };
    slope.dx = Plane<float>(height.w, height.h);
    slope.dy = Plane<float>(height.w, height.h);
    for (int ly = 0; ly < height.h; ++ly)
        for (int lx = 0; lx < height.w; ++lx) {
            // Central differences, one-sided at the edge of the plane.
            slope.dx.at(lx, ly) = static_cast<float>(
                (lx == 0 || lx == height.w - 1) ? h(lx + 1, ly) - h(lx - 1, ly) : (h(lx + 1, ly) - h(lx - 1, ly)) / 2);
            slope.dy.at(lx, ly) = static_cast<float>(
                (ly == 0 || ly == height.h - 1) ? h(lx, ly + 1) - h(lx, ly - 1) : (h(lx, ly + 1) - h(lx, ly - 1)) / 2);
        }
    return slope;
}

// Tones 1 to 4 for the pixels of a mask. By default a shape is lit as part of its figure: its own round
// form turned toward the light together with the figure's, split by a hard terminator into a lit tone and a
// shadow tone, with a core shadow where it turns furthest away and a highlight only when asked. A cushion
// is lit alone, inflated, in four soft bands; the finishes keep their own bands.
Plane<int> Light(const Mask& inMask, const Layer& inLayer, bool inCushion, const Slope& inFigure) {
    Plane<int> tone(inMask.w, inMask.h, 2);
    const Box box = Bounds(inMask);
    if (inLayer.finish == Finish::Flat || box.empty()) return tone;
    if (inLayer.fade) {
        const auto [top, bottom] = *inLayer.fade;
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = 0; x < inMask.w; ++x) {
                const double t = box.y1 > box.y0 ? double(y - box.y0) / (box.y1 - box.y0) : 0;
                tone.at(x, y) = Dither(top + (bottom - top) * t, x, y);
            }
        return tone;
    }
    if (inLayer.finish == Finish::Glow) {
        const DistanceField whole(inMask, box);
        float deepest = 0;
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x) deepest = std::max(deepest, whole.at(x, y));
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x)
                tone.at(x, y) = 2 + (whole.at(x, y) > 0.35f * deepest) + (whole.at(x, y) > 0.65f * deepest);
        return tone;
    }
    const Slope own = SlopeOf(inMask, box, inLayer.finish);
    const bool form = !inCushion && inLayer.finish != Finish::Bevel;
    // Thresholds of facing for tones 2, 3 and 4.
    double thresholds[3] = {0.3, 0.72, 0.965};
    if (inLayer.finish == Finish::Metal) thresholds[0] = 0.42, thresholds[1] = 0.64, thresholds[2] = 0.86;
    // Faces: broadly lit, shade only at the far edge, a soft highlight.
    if (inLayer.finish == Finish::Face) thresholds[0] = 0.05, thresholds[1] = 0.5, thresholds[2] = 0.985;
    if (form && inLayer.finish == Finish::Cushion) thresholds[0] = 0.12, thresholds[1] = 0.5, thresholds[2] = 0.93;
    if (form && inLayer.finish == Finish::Face) thresholds[0] = 0.0, thresholds[1] = 0.38, thresholds[2] = 0.95;
    // Only a glossy or metal surface shows the light's highlight once lit as a form.
    if (form && !inLayer.gloss && inLayer.finish != Finish::Metal) thresholds[2] = 2;
    const bool joined = form && !inFigure.empty();
    const bool broad = form && inLayer.broad;
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x) {
            if (!inMask.at(x, y)) continue;
            auto [dx, dy] = own.at(x, y);
            if (joined) {
                // The part keeps a little of its own roundness; the figure turns it to the light. A broad part
                // keeps most of its own, so that a head its figure turns from the light still shows its front lit.
                const auto [fx, fy] = inFigure.at(x, y);
                const double ownShare = broad ? 0.8 : 0.4, figureShare = broad ? 0.3 : 0.75;
                dx = ownShare * dx + figureShare * fx;
                dy = ownShare * dy + figureShare * fy;
            }
            const double facing = (-dx * kLight[0] - dy * kLight[1] + kLight[2]) / std::sqrt(dx * dx + dy * dy + 1);
            tone.at(x, y) = 1 + (facing >= thresholds[0]) + (facing >= thresholds[1]) + (facing >= thresholds[2]);
            // Its shadow side stays one clean tone: no core shadow.
            if (broad) tone.at(x, y) = std::max(tone.at(x, y), 2);
        }
    return tone;
}

int SurfaceAt(Surface inSurface, int x, int y) {
    switch (inSurface) {
        case Surface::Scales: {
            const int column = (x + y / 5 * 3) % 7;
            return (y % 5 == 1 && (column == 1 || column == 2)) || (y % 5 == 0 && (column == 0 || column == 3));
        }
        case Surface::Fur:
            return ((x - y % 5) * 3 + y / 5 * 5) % 8 + (y % 5 > 1) == 0;
        case Surface::Bricks:
            return y % 6 == 0 || (x + y / 6 * 5) % 11 == 0;
        case Surface::Tiles:
            return y % 6 == 0 || ((x + y / 6 * 4) % 8 == 0 && y % 6 > 2);
        case Surface::Planks:
            return x % 5 == 0;
        case Surface::None:
            return 0;
    }
    return 0;
}

// The picture redrawn in blocks of n x n pixels counted from the pivot, so that the coarse pixels of a
// low-resolution look line up with the fine ones of its everyday look. Each block takes the colour most
// of its painted pixels have, and stays clear unless at least half of it is painted.
Image Coarsened(const Image& inImage, int n, double inPivotX, double inPivotY) {
    if (n <= 1) return inImage;
    const auto offset = [n](double inPivot) { return ((static_cast<int>(std::floor(inPivot)) % n) + n) % n; };
    const int ox = offset(inPivotX), oy = offset(inPivotY);
    Image out(inImage.w, inImage.h);
    for (int by = oy - n; by < inImage.h; by += n)
        for (int bx = ox - n; bx < inImage.w; bx += n) {
            std::vector<std::pair<Rgba, int>> counts;
            int painted = 0, inside = 0;
            for (int y = std::max(by, 0); y < std::min(by + n, inImage.h); ++y)
                for (int x = std::max(bx, 0); x < std::min(bx + n, inImage.w); ++x) {
                    ++inside;
                    const Rgba pixel = inImage.at(x, y);
                    if (pixel.a == 0) continue;
                    ++painted;
                    auto found = std::find_if(counts.begin(), counts.end(),
                                              [&](const auto& inCount) { return inCount.first == pixel; });
                    if (found == counts.end())
                        counts.push_back({pixel, 1});
                    else
                        ++found->second;
                }
            if (inside == 0 || painted * 2 < inside) continue;
            const Rgba colour = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                    return a.second < b.second;
                                })->first;
            for (int y = std::max(by, 0); y < std::min(by + n, inImage.h); ++y)
                for (int x = std::max(bx, 0); x < std::min(bx + n, inImage.w); ++x) out.at(x, y) = colour;
        }
    return out;
}

Rgba Mix(Rgba a, Rgba b, double t) {
    auto m = [t](std::uint8_t p, std::uint8_t q) { return static_cast<std::uint8_t>(std::lround(p + (q - p) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), a.a};
}

// A layer laid over the solid picture: translucent shapes and grids, and stamps. It shows over the layers
// before it and lies under those after it.
struct Overlay {
    Image image;
    int x = 0, y = 0;
    int layer = 0;
};

}  // namespace

Image Painter::Paint(const Sprite& inSprite, int inFrame, const StampSource& inStamps) const {
    const int w = inSprite.w, h = inSprite.h;
    const double phase = Phase(inSprite, inFrame);
    // cover: the frontmost layer that drew each pixel, its dark rim included, to lay translucent layers under.
    Plane<int> tone(w, h, 0), owner(w, h, -1), cover(w, h, -1);
    Plane<const Ramp*> rampOf(w, h, nullptr);
    Mask volume(w, h);
    std::vector<Overlay> overlays;
    auto rampNamed = [&](const Layer& inLayer, const std::string& inName) -> const Ramp* {
        const auto found = book.ramps.find(inName);
        if (found == book.ramps.end()) throw SourceError(inSprite.file, inLayer.line, "unknown ramp '" + inName + "'");
        return &found->second;
    };
    auto shows = [&](const Layer& inLayer) {
        if (!inLayer.only.empty() && std::find(inLayer.only.begin(), inLayer.only.end(), inFrame) == inLayer.only.end())
            return false;
        return inLayer.alpha[0] + (inLayer.alpha[1] - inLayer.alpha[0]) * phase > 0;
    };
    auto cushioned = [&](const Layer& inLayer) { return inSprite.cushion || inLayer.cushion; };
    // The figure: every solid shape lit as a form, traced once; its slope turns each part to the one light.
    std::vector<Mask> traced(inSprite.layers.size());
    Mask body(w, h);
    bool anyForm = false;
    for (size_t index = 0; index < inSprite.layers.size(); ++index) {
        const Layer& layer = inSprite.layers[index];
        if (layer.kind != Layer::Kind::Shapes && layer.kind != Layer::Kind::Lamp) continue;
        if (!shows(layer)) continue;
        traced[index] = Trace(layer, w, h, phase);
        const double alpha = layer.alpha[0] + (layer.alpha[1] - layer.alpha[0]) * phase;
        if (layer.kind != Layer::Kind::Shapes || layer.shapes[0].kind == ShapeKind::Line || layer.on || alpha < 1 ||
            layer.fade || layer.depth > 0 || cushioned(layer) || layer.finish == Finish::Flat ||
            layer.finish == Finish::Glow)
            continue;
        anyForm = true;
        for (size_t i = 0; i < body.cells.size(); ++i) body.cells[i] |= traced[index].cells[i];
    }
    const Box bodyBox = Bounds(body);
    const Slope figure = anyForm && !bodyBox.empty() ? SlopeOf(body, bodyBox, Finish::Cushion) : Slope{};
    // How deep inside the figure each pixel lies: a form over its own material is edged only well inside
    // it, where one form lies across another, and not where two segments of a limb meet at its edge.
    const Plane<float> inside = anyForm ? DistanceToEmpty(body) : Plane<float>(w, h);
    for (size_t index = 0; index < inSprite.layers.size(); ++index) {
        const Layer& layer = inSprite.layers[index];
        if (!shows(layer)) continue;
        const double alpha = layer.alpha[0] + (layer.alpha[1] - layer.alpha[0]) * phase;
        const int id = static_cast<int>(index);
        if (layer.kind == Layer::Kind::Stamp) {
            const Sprite* stamped = book.Find(layer.stamp);
            const Image* image = inStamps ? inStamps(layer.stamp, layer.stampFrame) : nullptr;
            if (!stamped || !image)
                throw SourceError(inSprite.file, layer.line, "expected a sprite to stamp, got '" + layer.stamp + "'");
            const Point at = Posed(layer, phase)({layer.gridX, layer.gridY});
            // The painted frame is placed by the pivot the atlas gives it; a mirrored stamp flips both again.
            const bool mirror = layer.far;
            const double pivotX = mirror ? stamped->w - stamped->ShownPivotX() : stamped->ShownPivotX();
            Image stampedImage = mirror ? MirroredImage(*image) : *image;
            if (layer.tint)
                for (Rgba& p : stampedImage.cells)
                    p = {std::uint8_t(p.r * layer.tint->r / 255), std::uint8_t(p.g * layer.tint->g / 255),
                         std::uint8_t(p.b * layer.tint->b / 255), p.a};
            overlays.push_back({std::move(stampedImage), static_cast<int>(std::lround(at.x - pivotX)),
                                static_cast<int>(std::lround(at.y - stamped->pivotY)), id});
            continue;
        }
        if (layer.kind == Layer::Kind::Grid) {
            const Affine pose = Posed(layer, phase);
            Image over(w, h);
            for (size_t r = 0; r < layer.rows.size(); ++r)
                for (size_t c = 0; c < layer.rows[r].size(); ++c) {
                    const char key = layer.rows[r][c];
                    if (key == '.') continue;
                    const Point p = pose({layer.gridX + c + 0.5, layer.gridY + r + 0.5});
                    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
                    if (!tone.contains(x, y) || (layer.on && !volume.at(x, y))) continue;
                    const Ink& ink = layer.keys.at(key);
                    const Ramp* ramp = rampNamed(layer, ink.ramp);
                    if (alpha < 1) {
                        over.at(x, y) = (*ramp)[ink.tone];
                        over.at(x, y).a = static_cast<std::uint8_t>(std::lround(alpha * (*ramp)[ink.tone].a));
                        continue;
                    }
                    tone.at(x, y) = ink.tone;
                    rampOf.at(x, y) = ramp;
                    owner.at(x, y) = id;
                    cover.at(x, y) = id;
                }
            if (alpha < 1) overlays.push_back({std::move(over), 0, 0, id});
            continue;
        }
        Mask mask = std::move(traced[index]);
        if (layer.kind == Layer::Kind::Lamp) {
            const Box box = Bounds(mask);
            if (box.empty()) continue;
            const DistanceField depth(mask, box);
            float deepest = 0;
            for (int y = box.y0; y <= box.y1; ++y)
                for (int x = box.x0; x <= box.x1; ++x)
                    if (mask.at(x, y)) deepest = std::max(deepest, depth.at(x, y));
            if (deepest <= 0) continue;
            for (int y = box.y0; y <= box.y1; ++y)
                for (int x = box.x0; x <= box.x1; ++x) {
                    if (!mask.at(x, y)) continue;
                    const int step = Dither(depth.at(x, y) / deepest * 1.6, x, y) * (layer.dim ? -1 : 1);
                    tone.at(x, y) = std::clamp(tone.at(x, y) + step, 0, 4);
                }
            continue;
        }
        const Ramp* ramp = rampNamed(layer, layer.ramp);
        const bool line = layer.shapes[0].kind == ShapeKind::Line;
        if (alpha < 1) {
            const Plane<int> lit = line ? Plane<int>(w, h, 2) : Light(mask, layer, cushioned(layer), figure);
            Image over(w, h);
            // Glass and smoke keep a faint edge of their darkest tone, unless soft.
            const Mask edge = layer.soft || layer.on || line ? mask : Grown(mask);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (!edge.at(x, y) || (layer.on && !volume.at(x, y))) continue;
                    const bool rim = !mask.at(x, y);
                    const int t = rim ? 0 : std::clamp(lit.at(x, y) - SurfaceAt(layer.surface, x, y) - layer.far, 1, 4);
                    over.at(x, y) = (*ramp)[t];
                    over.at(x, y).a =
                        static_cast<std::uint8_t>(std::lround(std::min(1.0, alpha * (rim ? 1.5 : 1)) * 255));
                }
            overlays.push_back({std::move(over), 0, 0, id});
            continue;
        }
        if (layer.on) {
            const Plane<int> lit =
                layer.finish == Finish::Cushion ? Plane<int>() : Light(mask, layer, cushioned(layer), figure);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (!mask.at(x, y) || !volume.at(x, y)) {
                        mask.at(x, y) = 0;
                        continue;
                    }
                    // Paint on the volume beneath and keep its light, unless a finish of its own is asked.
                    const int base = layer.finish == Finish::Cushion ? tone.at(x, y) : lit.at(x, y);
                    tone.at(x, y) = std::max(base - SurfaceAt(layer.surface, x, y) - layer.far, 1);
                }
        } else if (line) {
            for (int i = 0; i < w * h; ++i)
                if (mask.cells[i]) tone.cells[i] = 2;
        } else {
            const bool shades = layer.finish != Finish::Flat && layer.finish != Finish::Glow && !layer.soft;
            if (shades) {
                const Mask cast = Shifted(mask, 1, 2), rim = Grown(mask), down = Shifted(mask, 0, 1),
                           right = Shifted(mask, 1, 0);
                // A form lying over its own material casts no shadow on it and keeps one thin inner line,
                // in the core-shadow tone, on the side turned from the light; a rim asks for the full edge.
                const bool seamless = !cushioned(layer) && !layer.rim;
                for (int i = 0; i < w * h; ++i) {
                    if (mask.cells[i] || owner.cells[i] < 0) continue;
                    int& t = tone.cells[i];
                    if (seamless && rampOf.cells[i] == ramp) {
                        if (rim.cells[i] && (down.cells[i] || right.cells[i]) && inside.cells[i] >= 3) {
                            t = std::min(t, 1);
                            cover.cells[i] = id;
                        }
                        continue;
                    }
                    if (cast.cells[i]) t = std::max(t - 1, std::min(t, 1));
                    if (rim.cells[i]) {
                        t = (down.cells[i] || right.cells[i]) ? 0 : std::min(t, 1);
                        cover.cells[i] = id;
                    }
                }
            }
            const Plane<int> lit = Light(mask, layer, cushioned(layer), figure);
            const int floor = layer.fade ? 0 : 1;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (mask.at(x, y))
                        tone.at(x, y) = std::clamp(lit.at(x, y) - SurfaceAt(layer.surface, x, y) - layer.far, floor, 4);
            volume = mask;
        }
        for (int i = 0; i < w * h; ++i)
            if (mask.cells[i]) {
                owner.cells[i] = id;
                cover.cells[i] = id;
                rampOf.cells[i] = ramp;
            }
    }
    // The outline takes the darkest tone of the frontmost shape it touches. Each pixel keeps the layer that
    // shows in front there, painted or outlined, so that what was laid over translucently stays behind it.
    Image out(w, h);
    Plane<int> front(w, h, -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int who = owner.at(x, y);
            const Ramp* ramp = rampOf.at(x, y);
            int t = tone.at(x, y);
            if (who < 0) {
                bool edge = false;
                for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                    edge |= owner.contains(x + dx, y + dy) && owner.at(x + dx, y + dy) >= 0;
                if (!edge) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (owner.contains(x + dx, y + dy) && owner.at(x + dx, y + dy) > who) {
                            who = owner.at(x + dx, y + dy);
                            ramp = rampOf.at(x + dx, y + dy);
                        }
                t = 0;
            }
            Rgba colour = (*ramp)[std::clamp(t, 0, 4)];
            const double depth = inSprite.layers[who].depth;
            if (depth > 0) colour = Mix(colour, inSprite.haze, std::min(0.85, depth * 0.22));
            out.at(x, y) = colour;
            front.at(x, y) = std::max(who, cover.at(x, y));
        }
    for (const Overlay& overlay : overlays) {
        Image behind = overlay.image;
        for (int y = 0; y < behind.h; ++y)
            for (int x = 0; x < behind.w; ++x)
                if (front.contains(overlay.x + x, overlay.y + y) &&
                    front.at(overlay.x + x, overlay.y + y) > overlay.layer)
                    behind.at(x, y).a = 0;
        Composite(out, behind, overlay.x, overlay.y);
    }
    out = Coarsened(out, inSprite.coarse, inSprite.pivotX, inSprite.pivotY);
    return inSprite.mirror ? MirroredImage(out) : out;
}

}  // namespace brim::bake
