#pragma once
// The pixel operations the painter is built from: tracing shapes into masks at four times the size,
// distances to the nearest empty pixel, blurs, gradients and ordered dithering. Each works on whole
// planes and is exact and deterministic, so a picture bakes the same on every machine.

#include <array>
#include <cstdint>
#include <vector>

#include "brimhold-bake/art/Image.h"

namespace brim::bake {

struct Point {
    double x = 0, y = 0;
};

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    double Scale() const;
    // This after inFirst.
    Affine After(const Affine& inFirst) const;
    static Affine Rotation(double inDegrees, Point inAbout);
};

// A small deterministic generator (the same numbers on every platform).
class Dice {
public:
    explicit Dice(std::uint64_t inSeed) : state(inSeed) {}
    std::uint64_t Next();
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }  // [0, 1)
    double Normal();

private:
    std::uint64_t state;
};

// A fine mask: four times the picture's size in each direction.
class FineMask {
public:
    static constexpr int kFine = 4;
    FineMask(int inW, int inH) : plane(inW * kFine, inH * kFine) {}
    void FillPolygon(const std::vector<Point>& inPoints);  // picture coordinates
    void FillDisk(Point inCentre, double inRadius);
    Mask Reduced() const;  // a picture pixel is in when at least half of it is covered

private:
    void Touch(int inX0, int inY0, int inX1, int inY1);

    Mask plane;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // what was filled, in fine pixels
};

std::vector<Point> SplinePoints(const std::vector<Point>& inPoints, bool inClosed);
std::vector<std::array<double, 3>> SplineTube(const std::vector<std::array<double, 3>>& inPoints);
void DrawLine(Mask& ioMask, Point inFrom, Point inTo, double inWidth);

Plane<float> DistanceToEmpty(const Mask& inMask);  // 0 outside; the picture's edge is not empty
Plane<float> Blurred(const Plane<float>& inPlane, double inSigma);
Mask Grown(const Mask& inMask);  // by one pixel, the four neighbours
Mask Shifted(const Mask& inMask, int inDx, int inDy);
Mask Warped(const Mask& inMask, double inAmount, Dice& ioDice);  // frays edges
int Dither(double inLevel, int inX, int inY);                    // whole tones with a narrow dithered seam

}  // namespace brim::bake
