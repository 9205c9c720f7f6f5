/*
 * Supplies by-value vector arithmetic for the maths code. The type of the right operand picks the
 * meaning of *: a float scales, another point gives the dot product. Comparison is exact, and a
 * default point is zero.
 */
#pragma once
// A point, direction or vector in three dimensions.

#include <cmath>

class NiSceneStream;

class NiPoint3
{
public:
    NiPoint3() = default;
    NiPoint3(float fx, float fy, float fz) : x(fx), y(fy), z(fz) {}

    NiPoint3 operator+(const NiPoint3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    NiPoint3 operator-(const NiPoint3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    NiPoint3 operator-() const { return {-x, -y, -z}; }
    NiPoint3 operator*(float s) const { return {x * s, y * s, z * s}; }
    NiPoint3& operator+=(const NiPoint3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    NiPoint3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    bool operator==(const NiPoint3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const NiPoint3& o) const { return !(*this == o); }
    // Dot product.
    float operator*(const NiPoint3& o) const { return x * o.x + y * o.y + z * o.z; }

    // Needs no square root, so it suits comparing lengths; very small components can underflow to
    // 0.
    float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // Follows the right-hand rule: (1, 0, 0) cross (0, 1, 0) is (0, 0, 1). Swapping the operands
    // flips the sign.
    NiPoint3 Cross(const NiPoint3& o) const
    {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    // Brings the point to unit length and returns the old length; a length not
    // above 0.000001 gives the zero point and 0.
    float Unitize();
    NiPoint3 UnitCross(const NiPoint3& o) const;

    void LoadBinary(NiSceneStream& stream);
    void SaveBinary(NiSceneStream& stream) const;

    static const NiPoint3 ZERO;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Lets the scale stand on the left as well; a member operator only covers it on the right.
inline NiPoint3 operator*(float s, const NiPoint3& p)
{
    return p * s;
}
