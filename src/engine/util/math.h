/*
 * Small value types for 2D geometry and colour, with the arithmetic the rest of the engine builds
 * on. Everything is passed and returned by value, and almost all of it is constexpr, so constants
 * can be computed at compile time. A Vec2 turns into a Vec3 by itself, while the way back has to
 * be asked for with XY, which drops z.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares exactly, without a tolerance, so two results that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
};

// Positions keep a z for parity with layered scenes; drawing order never depends on it.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT: a 2D point is a 3D point with z 0
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    [[nodiscard]] constexpr Vec2 XY() const { return {x, y}; }
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// t is not clamped: values outside [0, 1] run past the ends. From 2 to 6, t = 0.25 gives 3 and t =
// 1.5 gives 8.
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Linear colour channels in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Fully transparent black; a default-made Color is opaque white instead.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB (opaque) from a design hex code.
    static constexpr Color FromHex(unsigned rgb, float alpha = 1.0f) {
        // 0xFF8000 gives r = 255 / 255 = 1, g = 128 / 255, about 0.502, and b = 0. Bits above the
        // lowest 24 are masked away.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha};
    }
};

constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float width = 0.0f;
    float height = 0.0f;

    // All four edges count as inside, so a point on the border shared by two rects lies in both. A
    // negative width or height contains nothing.
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;

}  // namespace engine
