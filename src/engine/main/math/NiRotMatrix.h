#pragma once
// A 3x3 rotation matrix, row-major, applied to column vectors.

#include "engine/main/math/NiPoint3.h"

class NiSceneStream;

class NiRotMatrix
{
public:
    // The identity.
    NiRotMatrix();
    NiRotMatrix(float m00, float m01, float m02, float m10, float m11, float m12, float m20,
                float m21, float m22);

    void MakeIdentity();
    void MakeZero();
    bool operator==(const NiRotMatrix& o) const;
    bool operator!=(const NiRotMatrix& o) const { return !(*this == o); }
    NiRotMatrix operator+(const NiRotMatrix& o) const;
    NiRotMatrix operator-(const NiRotMatrix& o) const;
    NiRotMatrix operator*(float s) const;
    NiRotMatrix operator*(const NiRotMatrix& o) const;
    NiPoint3 operator*(const NiPoint3& p) const;

    void MultiplyMatrix(const NiRotMatrix& other, NiRotMatrix& out) const;
    // transpose(this) x other
    NiRotMatrix TransposeTimes(const NiRotMatrix& other) const;
    NiRotMatrix Transpose() const;
    NiPoint3 TransformPoint(const NiPoint3& p) const { return *this * p; }
    // transpose(m) x p
    static NiPoint3 PointTimesMatrix(const NiPoint3& p, const NiRotMatrix& m);

    float GetEntry(int row, int column) const { return m_pEntry[row][column]; }
    void SetEntry(int row, int column, float value) { m_pEntry[row][column] = value; }
    NiPoint3 GetColumn(int column) const;
    void SetColumns(const NiPoint3& c0, const NiPoint3& c1, const NiPoint3& c2);

    void SetRotationX(float angle);
    void SetRotationY(float angle);
    void SetRotationZ(float angle);
    // The axis is used as it comes, not brought to unit length.
    void SetRotationAxisAngle(float angle, float x, float y, float z);
    void SetFromAnglesXYZ(float x, float y, float z);
    void SetFromAnglesZYX(float z, float y, float x);
    // False at the poles (y = +-half pi), where x is 0.
    bool GetAnglesZYX(float& z, float& y, float& x) const;

    // False (and out untouched) when the determinant is nearly 0.
    bool Inverse(NiRotMatrix& out) const;
    // The inverse, or the all-zero matrix when singular.
    NiRotMatrix Inverse() const;

    void SnapToZero();
    void EigenSolveSymmetric(NiPoint3& eigenvalues, NiRotMatrix& eigenvectors) const;

    void LoadBinary(NiSceneStream& stream);
    // Snaps this matrix to zero before writing it.
    void SaveBinary(NiSceneStream& stream);

    static const NiRotMatrix IDENTITY;

    float m_pEntry[3][3];
};
