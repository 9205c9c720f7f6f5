#pragma once
// The single-precision angle constants of the game code. Pi is the float
// nearest to pi; the others are computed from it in float, so DegToRad lies one
// unit in the last place above the float nearest to pi/180 and RadToDeg one
// unit below the float nearest to 180/pi. The engine's own constants are
// NI_PI, NI_HALF_PI and NI_TWO_PI (engine/main/NiMath.h), of the same values.

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float TwoPi = Pi * 2.0f;
inline constexpr float HalfPi = Pi * 0.5f;
// The factor is the float nearest to 1/180.
inline constexpr float DegToRad = Pi * 0.0055555557f;
inline constexpr float RadToDeg = 180.0f / Pi;
