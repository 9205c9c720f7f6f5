#pragma once
// A rotation quaternion (w, x, y, z).

class NiPoint3;
class NiRotMatrix;
class NiSceneStream;

class NiRotQuat
{
public:
    NiRotQuat() = default;
    NiRotQuat(float w, float x, float y, float z) : m_fW(w), m_fX(x), m_fY(y), m_fZ(z) {}

    NiRotQuat operator+(const NiRotQuat& q) const;
    NiRotQuat operator-(const NiRotQuat& q) const;
    NiRotQuat operator-() const;
    NiRotQuat operator*(const NiRotQuat& q) const;
    bool operator==(const NiRotQuat& q) const;
    bool operator!=(const NiRotQuat& q) const { return !(*this == q); }

    // The inverse of a unit quaternion.
    NiRotQuat Conjugate() const { return {m_fW, -m_fX, -m_fY, -m_fZ}; }
    static float Dot(const NiRotQuat& p, const NiRotQuat& q);

    void FromAngleAxis(float angle, const NiPoint3& axis);
    void ToAngleAxis(float& angle, NiPoint3& axis) const;
    void FromRotation(const NiRotMatrix& m);

    static NiRotQuat Log(const NiRotQuat& q);
    // The inner control point of spherical cubic interpolation at q.
    static NiRotQuat Intermediate(const NiRotQuat& previous, const NiRotQuat& current,
                                  const NiRotQuat& next);
    static NiRotQuat Squad(float t, const NiRotQuat& p, const NiRotQuat& a, const NiRotQuat& b,
                           const NiRotQuat& q);

    // The animation library's helpers the operations above rely on.
    static NiRotQuat Exp(const NiRotQuat& q);
    static NiRotQuat ScaleQuat(float factor, const NiRotQuat& q);
    static NiRotQuat ScaleQuat(const NiRotQuat& q, float factor);
    NiRotQuat operator*(float factor) const { return ScaleQuat(factor, *this); }
    friend NiRotQuat operator*(float factor, const NiRotQuat& q) { return ScaleQuat(factor, q); }
    // Brings a quaternion near unit length to it without a square root: a
    // linear estimate of 1 / sqrt(length²), refined once or twice the further
    // the length lies from 1.
    void FastNormalize();
    // Approximate spherical interpolation, brought to unit length by a fast
    // inverse square root.
    static NiRotQuat Slerp(float t, const NiRotQuat& p, const NiRotQuat& q);

    void Snap();
    void Normalize();

    void LoadBinary(NiSceneStream& stream);
    // Snaps this quaternion before writing it.
    void SaveBinary(NiSceneStream& stream);

    float m_fW = 1.0f;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fZ = 0.0f;
};
