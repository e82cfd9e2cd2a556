/*
 * Turns outlines into pixel masks and computes distances, blurs and tones on whole planes. A
 * FineMask gathers fills, which only add coverage, and remembers the box they touched; Reduced
 * then votes each picture pixel in or out within that box. Curves become polylines through one
 * Catmull-Rom routine shared by flat points and triples. Distances and blurs are separable: one
 * direction is worked line by line into a plane, and the other runs on that result. Randomness
 * comes from a Dice the caller passes in, so the order of draws decides the picture.
 */
#include "brimhold-bake/art/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace brim::bake {

// The square root of the determinant's size: the side of a square with the area a unit square is
// mapped to. Stretching by 2 across and 8 down gives 4, and a mirrored transform gives the same as
// an unmirrored one.
double Affine::Scale() const { return std::sqrt(std::abs(a * d - b * c)); }

// The matrix product with p on the right, so a point goes through p first. Swapping the two gives
// another transform as soon as one rotates and the other moves.
Affine Affine::After(const Affine& p) const {
    return {a * p.a + c * p.b, b * p.a + d * p.b,     a * p.c + c * p.d,
            b * p.c + d * p.d, a * p.e + c * p.f + e, b * p.e + d * p.f + f};
}

// The last two terms are chosen so that inAbout maps onto itself.
Affine Affine::Rotation(double inDegrees, Point inAbout) {
    const double r = inDegrees * std::numbers::pi / 180, cs = std::cos(r), sn = std::sin(r);
    // Positive turns clockwise on screen (y runs down).
    return {cs, sn, -sn, cs, inAbout.x - cs * inAbout.x + sn * inAbout.y, inAbout.y - sn * inAbout.x - cs * inAbout.y};
}

// SplitMix64: the state only steps by a fixed odd constant, and the shifts and multiplications
// scramble a copy of it. Unsigned overflow wraps by definition, which keeps the sequence identical
// everywhere.
std::uint64_t Dice::Next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Box-Muller. Each call takes exactly two numbers from the state, u before v, and the second
// normal value the method could yield is dropped. The floor on u keeps the logarithm finite when
// Unit returns 0.
double Dice::Normal() {
    const double u = std::max(Unit(), 1e-12), v = Unit();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
}

// Even-odd scanline fill: a polygon that overlaps itself leaves a hole there, while separate fills
// in one mask add up. Fewer than three points fill nothing.
void FineMask::FillPolygon(const std::vector<Point>& inPoints) {
    if (inPoints.size() < 3) return;
    double top = 1e30, bottom = -1e30;
    for (const Point& p : inPoints) {
        top = std::min(top, p.y * kFine);
        bottom = std::max(bottom, p.y * kFine);
    }
    const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    const int lastRow = std::min(plane.h - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<double> crossings;
    for (int y = firstRow; y <= lastRow; ++y) {
        const double yc = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < inPoints.size(); ++i) {
            const Point a{inPoints[i].x * kFine, inPoints[i].y * kFine};
            const Point& nb = inPoints[(i + 1) % inPoints.size()];
            const Point b{nb.x * kFine, nb.y * kFine};
            // The test is half open, so a corner lying exactly on the scanline is not counted
            // twice and the crossings come in pairs. A level edge never passes it, so the division
            // cannot be by zero.
            if ((a.y <= yc) != (b.y <= yc)) crossings.push_back(a.x + (yc - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel is in when its centre lies between the two crossings: 2.2 and 5.7 give
            // pixels 2 to 5, with centres 2.5 to 5.5.
            const int left = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
            const int right = std::min(plane.w - 1, static_cast<int>(std::floor(crossings[i + 1] - 0.5)));
            for (int x = left; x <= right; ++x) plane.at(x, y) = 1;
            if (left <= right) Touch(left, y, right, y);
        }
    }
}

// Reduced looks only inside this box, so each fill must report at least the pixels it set.
// Reporting too many merely costs time.
void FineMask::Touch(int inX0, int inY0, int inX1, int inY1) {
    x0 = std::min(x0, inX0), y0 = std::min(y0, inY0), x1 = std::max(x1, inX1), y1 = std::max(y1, inY1);
}

void FineMask::FillDisk(Point inCentre, double inRadius) {
    const double cx = inCentre.x * kFine, cy = inCentre.y * kFine, r = std::max(inRadius * kFine, 0.5);
    const int left = std::max(0, static_cast<int>(cx - r - 1)),
              right = std::min(plane.w - 1, static_cast<int>(cx + r + 1));
    const int top = std::max(0, static_cast<int>(cy - r - 1)),
              bottom = std::min(plane.h - 1, static_cast<int>(cy + r + 1));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r) plane.at(x, y) = 1;
    // The clamped box is empty when the disk lies off the mask; it must not be reported then.
    if (left <= right && top <= bottom) Touch(left, top, right, bottom);
}

Mask FineMask::Reduced() const {
    Mask out(plane.w / kFine, plane.h / kFine);
    if (x1 < 0) return out;
    for (int y = y0 / kFine; y <= std::min(out.h - 1, y1 / kFine); ++y)
        for (int x = x0 / kFine; x <= std::min(out.w - 1, x1 / kFine); ++x) {
            int count = 0;
            for (int j = 0; j < kFine; ++j)
                for (int i = 0; i < kFine; ++i) count += plane.at(x * kFine + i, y * kFine + j);
            // With 16 fine pixels to a picture pixel, 8 are enough and 7 are not.
            out.at(x, y) = count * 2 >= kFine * kFine;
        }
    return out;
}

namespace {

// The curve between b and c: t = 0 gives b and t = 1 gives c, while a and d only bend it.
template <size_t N>
std::array<double, N> CatmullRom(const std::array<double, N>& a, const std::array<double, N>& b,
                                 const std::array<double, N>& c, const std::array<double, N>& d, double t) {
    std::array<double, N> out;
    for (size_t k = 0; k < N; ++k)
        out[k] = 0.5 * (2 * b[k] + (c[k] - a[k]) * t + (2 * a[k] - 5 * b[k] + 4 * c[k] - d[k]) * t * t +
                        (3 * b[k] - a[k] - 3 * c[k] + d[k]) * t * t * t);
    return out;
}

// Pads the points so that each span has a neighbour on both sides, then samples every span. Four
// points give 4 spans and 96 samples when closed, 3 spans and 72 when open. There must be at least
// one point; a single open point yields an empty result.
template <size_t N>
std::vector<std::array<double, N>> Spline(const std::vector<std::array<double, N>>& inPoints, bool inClosed) {
    std::vector<std::array<double, N>> p;
    if (inClosed) {
        p.push_back(inPoints.back());
        p.insert(p.end(), inPoints.begin(), inPoints.end());
        p.push_back(inPoints[0]);
        p.push_back(inPoints[1 % inPoints.size()]);
    } else {
        p.push_back(inPoints.front());
        p.insert(p.end(), inPoints.begin(), inPoints.end());
        p.push_back(inPoints.back());
    }
    std::vector<std::array<double, N>> out;
    constexpr int kSteps = 24;
    for (size_t i = 0; i + 3 < p.size(); ++i)
        for (int s = 0; s < kSteps; ++s)
            out.push_back(CatmullRom(p[i], p[i + 1], p[i + 2], p[i + 3], s / double(kSteps - 1)));
    return out;
}

}  // namespace

std::vector<Point> SplinePoints(const std::vector<Point>& inPoints, bool inClosed) {
    std::vector<std::array<double, 2>> in;
    for (const Point& p : inPoints) in.push_back({p.x, p.y});
    std::vector<Point> out;
    for (const auto& q : Spline(in, inClosed)) out.push_back({q[0], q[1]});
    return out;
}

// The third number follows the same curve as the first two, so it too passes through its given
// values.
std::vector<std::array<double, 3>> SplineTube(const std::vector<std::array<double, 3>>& inPoints) {
    return Spline(inPoints, false);
}

// Stamps a dot or disk at each step along the longer axis: (0, 0) to (6, 2) takes 7 stamps. At
// least one step is kept so that a line of no length still marks its point without dividing by
// zero. Here whole coordinates are pixel centres, unlike in FineMask.
void DrawLine(Mask& ioMask, Point inFrom, Point inTo, double inWidth) {
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::max(std::abs(inTo.x - inFrom.x), std::abs(inTo.y - inFrom.y)))));
    const double r = inWidth / 2;
    for (int s = 0; s <= steps; ++s) {
        const double x = inFrom.x + (inTo.x - inFrom.x) * s / steps, y = inFrom.y + (inTo.y - inFrom.y) * s / steps;
        if (inWidth <= 1) {
            const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
            if (ioMask.contains(px, py)) ioMask.at(px, py) = 1;
            continue;
        }
        for (int py = static_cast<int>(std::floor(y - r)); py <= static_cast<int>(std::ceil(y + r)); ++py)
            for (int px = static_cast<int>(std::floor(x - r)); px <= static_cast<int>(std::ceil(x + r)); ++px)
                if (ioMask.contains(px, py) && (px - x) * (px - x) + (py - y) * (py - y) <= r * r)
                    ioMask.at(px, py) = 1;
    }
}

namespace {

// One pass of the exact squared distance transform along a line (lower envelope of parabolas).
void DistancePass(std::vector<float>& ioF, int inN, std::vector<float>& outD, std::vector<int>& v,
                  std::vector<float>& z) {
    // v holds the positions of the parabolas on the envelope and z[k] the place from which
    // parabola k is lowest. For 0, inf, inf, 0 the two parabolas meet at 1.5 and the result is 0,
    // 1, 1, 0.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    int k = -1;
    for (int q = 0; q < inN; ++q) {
        // Infinite entries are left out, as subtracting two of them would give NaN.
        if (ioF[q] == kInf) continue;
        float s = -kInf;
        while (k >= 0) {
            s = ((ioF[q] + float(q) * q) - (ioF[v[k]] + float(v[k]) * v[k])) / (2.f * q - 2.f * v[k]);
            // When the new parabola takes over no later than the top one began, the top one is
            // nowhere lowest and is popped.
            if (s > z[k]) break;
            --k;
        }
        ++k;
        v[k] = q;
        z[k] = k == 0 ? -kInf : s;
        z[k + 1] = kInf;
    }
    if (k < 0) {
        std::fill(outD.begin(), outD.begin() + inN, kInf);
        return;
    }
    int j = 0;
    for (int q = 0; q < inN; ++q) {
        while (z[j + 1] < q) ++j;
        outD[q] = float(q - v[j]) * (q - v[j]) + ioF[v[j]];
    }
}

}  // namespace

// Columns first give squared vertical distances, then rows add the horizontal part: an empty pixel
// 3 across and 4 down gives 9 + 16, so 5. A mask without any empty pixel gets 1e6 throughout, not
// infinity.
Plane<float> DistanceToEmpty(const Mask& inMask) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    Plane<float> out(inMask.w, inMask.h);
    const int n = std::max(inMask.w, inMask.h);
    // The scratch lines serve both directions, so they fit the longer side; z needs one more for
    // the closing infinity.
    std::vector<float> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    for (int x = 0; x < inMask.w; ++x) {
        for (int y = 0; y < inMask.h; ++y) f[y] = inMask.at(x, y) ? kInf : 0.f;
        DistancePass(f, inMask.h, d, v, z);
        for (int y = 0; y < inMask.h; ++y) out.at(x, y) = d[y];
    }
    for (int y = 0; y < inMask.h; ++y) {
        for (int x = 0; x < inMask.w; ++x) f[x] = out.at(x, y);
        DistancePass(f, inMask.w, d, v, z);
        for (int x = 0; x < inMask.w; ++x) out.at(x, y) = d[x] == kInf ? 1e6f : std::sqrt(d[x]);
    }
    return out;
}

namespace {

// The index i of a line of n, the line mirrored at both ends as often as it takes. Mirrored lines repeat
// every 2n, so this is one remainder however far i lies outside: a blur far wider than its picture (a shape
// that fills it has no edge to measure its depth from) reaches hundreds of thousands of pixels out.
int Reflect(int i, int n) {
    const int period = 2 * n;
    // The remainder of a negative number is negative in C++, hence the added period. For n = 5, -1
    // gives 0, 5 gives 4 and 6 gives 3: the edge pixel is repeated.
    const int m = ((i % period) + period) % period;
    return m < n ? m : period - 1 - m;
}

// in and out must be different planes, since later pixels still read earlier inputs. The stride is
// 1 along a row and the plane's width down a column.
void BlurLine(const float* in, float* out, int n, int stride, const std::vector<float>& kernel) {
    const int r = static_cast<int>(kernel.size()) / 2;
    for (int i = 0; i < n; ++i) {
        float sum = 0;
        if (i >= r && i + r < n) {
            const float* at = in + (i - r) * stride;
            for (int k = 0; k <= 2 * r; ++k) sum += kernel[k] * at[k * stride];
        } else {
            for (int k = -r; k <= r; ++k) sum += kernel[k + r] * in[Reflect(i + k, n) * stride];
        }
        out[i * stride] = sum;
    }
}

}  // namespace

namespace {

// A running mean along a line, the picture's edge reflected.
void BoxLine(const float* in, float* out, int n, int stride, int r) {
    double sum = 0;
    for (int k = -r; k <= r; ++k) sum += in[Reflect(k, n) * stride];
    for (int i = 0; i < n; ++i) {
        out[i * stride] = static_cast<float>(sum / (2 * r + 1));
        // The window drops its first pixel and takes in the next, so the cost per pixel does not
        // depend on r. The sum is a double to keep rounding errors from building up along the
        // line.
        sum += in[Reflect(i + r + 1, n) * stride] - in[Reflect(i - r, n) * stride];
    }
}

}  // namespace

Plane<float> Blurred(const Plane<float>& inPlane, double inSigma) {
    // Wide blurs (the cushions of large shapes) are three box passes, as smooth and far cheaper.
    if (inSigma > 4) {
        // Three boxes of width 2r + 1 have a variance of ((2r + 1)² - 1) / 4, solved here for r. A
        // sigma of 5 gives 4.52, rounded to 5, so each pass averages 11 pixels.
        const int r = static_cast<int>(std::lround((std::sqrt(4 * inSigma * inSigma + 1) - 1) / 2));
        Plane<float> a = inPlane, b(inPlane.w, inPlane.h);
        for (int pass = 0; pass < 3; ++pass) {
            for (int y = 0; y < a.h; ++y) BoxLine(&a.at(0, y), &b.at(0, y), a.w, 1, r);
            for (int x = 0; x < a.w; ++x) BoxLine(&b.at(x, 0), &a.at(x, 0), a.h, a.w, r);
        }
        return a;
    }
    // The kernel reaches four sigmas each way: a sigma of 3 gives 25 weights. inSigma must be
    // above zero, because the exponent divides by its square.
    const int r = static_cast<int>(4 * inSigma + 0.5);
    std::vector<float> kernel(2 * r + 1);
    double total = 0;
    for (int k = -r; k <= r; ++k)
        total += kernel[k + r] = static_cast<float>(std::exp(-0.5 * k * k / (inSigma * inSigma)));
    // Weights that add up to 1 leave a flat area at its own value.
    for (float& k : kernel) k = static_cast<float>(k / total);
    Plane<float> across(inPlane.w, inPlane.h), out(inPlane.w, inPlane.h);
    for (int y = 0; y < inPlane.h; ++y) BlurLine(&inPlane.at(0, y), &across.at(0, y), inPlane.w, 1, kernel);
    for (int x = 0; x < inPlane.w; ++x) BlurLine(&across.at(x, 0), &out.at(x, 0), inPlane.h, inPlane.w, kernel);
    return out;
}

// Neighbours are read from inMask and not from out, or the growth would run on across the row.
Mask Grown(const Mask& inMask) {
    Mask out = inMask;
    for (int y = 0; y < inMask.h; ++y)
        for (int x = 0; x < inMask.w; ++x)
            if (!inMask.at(x, y))
                out.at(x, y) = (x > 0 && inMask.at(x - 1, y)) || (x + 1 < inMask.w && inMask.at(x + 1, y)) ||
                               (y > 0 && inMask.at(x, y - 1)) || (y + 1 < inMask.h && inMask.at(x, y + 1));
    return out;
}

// Pulls each pixel from its origin, so a positive inDx moves the shape right and inDy down. What
// leaves the picture is lost.
Mask Shifted(const Mask& inMask, int inDx, int inDy) {
    Mask out(inMask.w, inMask.h);
    for (int y = 0; y < inMask.h; ++y)
        for (int x = 0; x < inMask.w; ++x)
            if (inMask.contains(x - inDx, y - inDy)) out.at(x, y) = inMask.at(x - inDx, y - inDy);
    return out;
}

// Moves each pixel's lookup by smooth noise, noise[0] down and noise[1] across. An empty mask
// returns without drawing from ioDice; otherwise the number of draws follows the box's size, so
// changing the margin changes everything drawn later from the same Dice.
Mask Warped(const Mask& inMask, double inAmount, Dice& ioDice) {
    // Only pixels within reach of the shape can change: work on its box and a margin.
    int bx0 = inMask.w, by0 = inMask.h, bx1 = -1, by1 = -1;
    for (int y = 0; y < inMask.h; ++y)
        for (int x = 0; x < inMask.w; ++x)
            if (inMask.at(x, y))
                bx0 = std::min(bx0, x), by0 = std::min(by0, y), bx1 = std::max(bx1, x), by1 = std::max(by1, y);
    if (bx1 < 0) return inMask;
    const int margin = static_cast<int>(std::ceil(4 * inAmount)) + 2;
    bx0 = std::max(0, bx0 - margin), by0 = std::max(0, by0 - margin);
    bx1 = std::min(inMask.w - 1, bx1 + margin), by1 = std::min(inMask.h - 1, by1 + margin);
    const int w = bx1 - bx0 + 1, h = by1 - by0 + 1;
    std::array<Plane<float>, 2> noise{Plane<float>(w, h), Plane<float>(w, h)};
    for (auto& plane : noise) {
        for (float& cell : plane.cells) cell = static_cast<float>(ioDice.Normal());
        plane = Blurred(plane, 3);
        double sum = 0, sumSq = 0;
        for (float cell : plane.cells) sum += cell, sumSq += double(cell) * cell;
        const double mean = sum / plane.cells.size();
        // Blurring flattens the noise, so it is scaled back until its spread is inAmount pixels.
        // The floor prevents a division by zero.
        const double spread = std::sqrt(std::max(sumSq / plane.cells.size() - mean * mean, 1e-12));
        for (float& cell : plane.cells) cell = static_cast<float>(cell / spread * inAmount);
    }
    Mask out = inMask;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            const int sy =
                std::clamp(static_cast<int>(std::lround(y + noise[0].at(x - bx0, y - by0))), 0, inMask.h - 1);
            const int sx =
                std::clamp(static_cast<int>(std::lround(x + noise[1].at(x - bx0, y - by0))), 0, inMask.w - 1);
            out.at(x, y) = inMask.at(sx, sy);
        }
    return out;
}

// The pattern shifts the rounding point by at most about 0.21 either way. Level 2.2 is tone 2
// everywhere, 2.5 is half 2 and half 3, and 2.8 is tone 3 everywhere.
int Dither(double inLevel, int inX, int inY) {
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double threshold = (kBayer[inY & 3][inX & 3] + 0.5) / 16;
    return static_cast<int>(std::floor(inLevel + 0.5 + (threshold - 0.5) * 0.45));
}

}  // namespace brim::bake
