/*
 * Turns each colour from sRGB through linear light and XYZ into CIELAB and takes the straight-line
 * distance there, so equal colours give 0.
 */
#include "tools/huepal/perceptual_distance.h"
#include "colour/colour_names.h"
#include <array>
#include <cmath>

namespace {

using TLab = std::array<double, 3>;

double labCurve(double t) {
    constexpr double delta = 6.0 / 29.0;
    // The straight piece avoids the cube root's endless steepness at 0; both pieces give 6/29
    // where they meet.
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

// sRGB (IEC 61966-2-1) to XYZ, then to CIELAB against the D65 white.
TLab labOf(unsigned rgb) {
    const double r = linearChannel((rgb >> 16) & 0xFF), g = linearChannel((rgb >> 8) & 0xFF),
                 b = linearChannel(rgb & 0xFF);
    const double x = 0.4124 * r + 0.3576 * g + 0.1805 * b;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
    // Dividing by the white point brings white to about 1 in all three, hence L 100 and a and b
    // near 0.
    const double fx = labCurve(x / 0.95047), fy = labCurve(y), fz = labCurve(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

} // namespace

double deltaE(unsigned rgbA, unsigned rgbB) {
    const TLab a = labOf(rgbA), b = labOf(rgbB);
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}
