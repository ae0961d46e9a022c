#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace platform {

inline constexpr double kPi = 3.14159265358979323846;

// Rounds the binary value to `decimals` places (0 … 22), exact halves to even, as the runtime does:
// Round(2.5) = 2, Round(3.5) = 4, Round(0.125, 2) = 0.12, Round(2.675, 2) = 2.67 (2.675 is stored below).
// A value that is not finite raises 6; a negative `decimals` raises 5.
double Round(double value, int decimals = 0);

// Conversions with the runtime's rounding (halves to even) and range checks (error 6).
std::int16_t CInt(double value);
std::int32_t CLng(double value);
// Text to number as the runtime converts a typed value: blanks around, sign, decimals, exponent, "&H" hex;
// anything else raises 13.
double CDbl(const QString& text);
bool IsNumeric(const QString& text);

double Int(double value);  // towards minus infinity
double Fix(double value);  // towards zero

// The number a text begins with: blanks, tabs and line feeds are skipped everywhere, reading stops at the
// first character that cannot continue a number ("2.5m" → 2.5, "" → 0, "&H1F" → 31).
double Val(const QString& text);

// Checked arithmetic for calculation code: no inf or NaN leaves these.
double CheckedDivide(double numerator, double denominator);  // x/0 → 11, 0/0 and overflow → 6
double CheckedFinite(double value);                          // inf/NaN → 6
double RealMod(double value, double divisor);                // remainder with the sign of value; /0 → 11
double Sqr(double value);                                    // negative → 5
double Log(double value);                                    // ≤ 0 → 5
double Power(double base, double exponent);                  // undefined → 5, overflow → 6

double PiTimes(double value);
double DegToRad(double degrees);
double RadToDeg(double radians);
// Arcsine and arccosine in radians; arguments beyond ±1 by more than rounding noise raise 5.
double ArcSin(double value);
double ArcCos(double value);

// Largest and smallest of an array; an empty array raises 9.
double ArrayMax(const std::vector<double>& values);
double ArrayMin(const std::vector<double>& values);

}  // namespace platform
