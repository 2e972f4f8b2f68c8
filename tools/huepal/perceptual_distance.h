#pragma once

// How far apart two colours look: the CIE 1976 colour difference (ΔE*ab), the Euclidean
// distance in CIELAB of the sRGB colours (D65 white). About 2.3 is a just noticeable
// difference; the sixteen VGA colours lie 20 and more apart for normal vision.
double deltaE(unsigned rgbA, unsigned rgbB);
