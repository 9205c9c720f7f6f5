/*
 * Checks the maths types against hand-worked values, the standard library and one another. The
 * Expect helpers compare component by component and label a failure with a name, and many tests
 * loop over a table of cases. Where no literal is handy, a relation is tested instead, such as a
 * product against its factors applied in turn or an inverse that must undo its original. One test
 * switches the routines behind NiTransformPoints and has to switch them back before it ends.
 */
#include "engine/main/math/NiMath.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiFloatRect.h"
#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/math/NiRotQuat.h"
#include "engine/main/math/NiSphereBound.h"
#include "engine/main/math/NiViewFrustum.h"
#include "engine/main/math/NiXform.h"
#include "engine/main/object/NiDebugText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
constexpr float Tolerance = 1e-5f;

// A tolerance of 0 asks for equal components, though 0 and -0 still match because the absolute
// difference is compared.
void ExpectPoint(const NiPoint3& actual, const NiPoint3& expected, float tolerance,
                 const char* name)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << name;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << name;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << name;
}

// Signs matter here: q and -q describe the same rotation but don't compare equal.
void ExpectQuat(const NiRotQuat& actual, const NiRotQuat& expected, float tolerance,
                const char* name)
{
    EXPECT_NEAR(actual.m_fW, expected.m_fW, tolerance) << name;
    EXPECT_NEAR(actual.m_fX, expected.m_fX, tolerance) << name;
    EXPECT_NEAR(actual.m_fY, expected.m_fY, tolerance) << name;
    EXPECT_NEAR(actual.m_fZ, expected.m_fZ, tolerance) << name;
}

void ExpectMatrix(const NiRotMatrix& actual, const NiRotMatrix& expected, float tolerance,
                  const char* name)
{
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            EXPECT_NEAR(actual.GetEntry(i, j), expected.GetEntry(i, j), tolerance)
                << name << " [" << i << "][" << j << "]";
        }
    }
}
} // namespace

TEST(NiPoint3, UnitizeTable)
{
    // A vector of length 0.0000005 counts as zero: Unitize returns 0 and clears it instead of
    // dividing by a tiny length. For (3, 4, 0) the length is 5 and the result (0.6, 0.8, 0).
    const struct
    {
        NiPoint3 in;
        NiPoint3 out;
        float length;
    } cases[] = {
        {{0.0000005f, 0, 0}, {0, 0, 0}, 0.0f},
        {{3, 4, 0}, {0.6f, 0.8f, 0}, 5.0f},
        {{0, 0, -2}, {0, 0, -1}, 2.0f},
    };
    for (const auto& c : cases)
    {
        NiPoint3 p = c.in;
        EXPECT_FLOAT_EQ(p.Unitize(), c.length);
        ExpectPoint(p, c.out, Tolerance, "unitize");
    }
    ExpectPoint(NiPoint3(1, 0, 0).Cross(NiPoint3(0, 1, 0)), NiPoint3(0, 0, 1), 0, "cross");
    ExpectPoint(NiPoint3(2, 0, 0).UnitCross(NiPoint3(0, 3, 0)), NiPoint3(0, 0, 1), 0, "unit cross");
    // Parallel vectors have a zero cross product, which must stay zero and not be divided by its
    // length.
    ExpectPoint(NiPoint3(1, 0, 0).UnitCross(NiPoint3(2, 0, 0)), NiPoint3::ZERO, 0, "parallel");
}

TEST(NiMath, AngleFunctionTable)
{
    // Arguments are in the order y, x, as for std::atan2. The quick form is linear in the ratio:
    // (-0.5, 1) gives half of -pi/4, where the true angle is about -0.464. It also isn't limited
    // to pi, as (-1, 0) gives 3 pi/2 and not -pi/2. NiArcCos clamps its input, so 1.5 gives 0 and
    // -2 gives pi.
    const struct
    {
        const char* name;
        float actual;
        float expected;
        // Zero where an exact constant is expected, wider where the result is approximated.
        float tolerance;
    } cases[] = {
        {"poly (1,-1)", NiPolyAtan2(1, -1), 3 * NI_PI / 4, 1e-4f},
        {"poly (0,-2)", NiPolyAtan2(0, -2), NI_PI, 0},
        {"poly (0,0)", NiPolyAtan2(0, 0), 0, 0},
        {"poly (0,2)", NiPolyAtan2(0, 2), 0, 0},
        {"poly (3,0)", NiPolyAtan2(3, 0), NI_HALF_PI, 0},
        {"poly (-3,0)", NiPolyAtan2(-3, 0), -NI_HALF_PI, 0},
        {"poly (-1,-1)", NiPolyAtan2(-1, -1), -3 * NI_PI / 4, 1e-4f},
        {"poly (1,2)", NiPolyAtan2(1, 2), std::atan2(1.0f, 2.0f), 1e-4f},
        {"poly (2,1)", NiPolyAtan2(2, 1), std::atan2(2.0f, 1.0f), 1e-4f},
        {"quick (1,1)", NiQuickAtan2(1, 1), NI_PI / 4, 1e-6f},
        {"quick (-0.5,1)", NiQuickAtan2(-0.5f, 1), -NI_PI / 8, 1e-6f},
        {"quick (1,0)", NiQuickAtan2(1, 0), NI_HALF_PI, 1e-6f},
        {"quick (0,-1)", NiQuickAtan2(0, -1), NI_PI, 1e-6f},
        {"quick (-1,0)", NiQuickAtan2(-1, 0), 3 * NI_HALF_PI, 1e-6f},
        {"acos 1.5", NiArcCos(1.5f), 0, 0},
        {"acos -2", NiArcCos(-2), NI_PI, 0},
        {"acos 0", NiArcCos(0), NI_HALF_PI, 1e-6f},
        {"max", NiMaxF(2, 3), 3, 0},
        {"two pi", NI_TWO_PI, 2 * NI_PI, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(c.actual, c.expected, c.tolerance) << c.name;
    }
}

TEST(NiMath, TableSqrtIsCloseToTheRuntimeRoot)
{
    for (float x : {1e-6f, 0.25f, 1.0f, 2.0f, 3.0f, 17.5f, 1000.0f, 123456.0f})
    {
        // Dividing by the true root makes the 1% bound relative, so it means the same for 0.000001
        // as for 123456.
        EXPECT_NEAR(NiTableSqrt(x) / std::sqrt(x), 1.0f, 0.01f) << x;
    }
    EXPECT_FLOAT_EQ(NiTableSqrt(4.0f), 2.0f);
}

TEST(NiMath, BulkPointOperations)
{
    NiPoint3 points[3] = {{0, 0, 0}, {0, 3, 4}, {10, 0, 0}};
    // The bulk form works in place and is held to 0.01, much looser than the single-point Unitize
    // above.
    NiUnitizePoints(points, 3, sizeof(NiPoint3));
    ExpectPoint(points[0], NiPoint3::ZERO, 0, "zero stays");
    ExpectPoint(points[1], NiPoint3(0, 0.6f, 0.8f), 0.01f, "0 3 4");
    ExpectPoint(points[2], NiPoint3(1, 0, 0), 0.01f, "10 0 0");

    NiPoint3 sums[2] = {{1, 1, 1}, {0, 0, 0}};
    const NiPoint3 add[2] = {{1, 2, 3}, {-1, 0, 1}};
    // Adds in place: the first y becomes 1 + 0.5 * 2 = 2.
    NiAddWeightedPoints(sums, 0.5f, add, 2);
    ExpectPoint(sums[0], NiPoint3(1.5f, 2, 2.5f), 0, "weighted 0");
    ExpectPoint(sums[1], NiPoint3(-0.5f, 0, 0.5f), 0, "weighted 1");

    const int16_t shorts[5] = {0, 32767, -32767, 16384, 1};
    float out[5];
    // Each value becomes 1 + 2 * s / 32767, so -32767 gives -1 and 32767 gives 3. 16384 is
    // slightly over half of the range and gives about 2.00006, hence the wider tolerance for it.
    NiDecompressShorts(shorts, 0, 1.0f, 2.0f, out, 5);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_NEAR(out[1], 3.0f, 1e-4f);
    EXPECT_NEAR(out[2], -1.0f, 1e-4f);
    EXPECT_NEAR(out[3], 2.0f, 1e-3f);
}

TEST(NiMath, TransformRoutineVariantsAgree)
{
    NiXform xform;
    xform.m_Rotate.SetFromAnglesXYZ(0.3f, -0.7f, 1.1f);
    xform.m_Translate = NiPoint3(1, -2, 3);
    xform.m_fScale = 2.5f;
    const NiPoint3 source[3] = {{1, 0, 0}, {0.5f, -4, 2}, {0, 0, 0}};
    NiPoint3 plain[3];
    NiPoint3 prepared[3];
    // Must run before the selection below, or both results would come from the same routines.
    NiTransformPoints(3, source, plain, xform);
    NiSelectTransformRoutines();
    NiTransformPoints(3, source, prepared, xform);
    // The selection takes no object and so holds for the whole process. Resetting it before the
    // checks keeps it from reaching later tests.
    NiResetTransformRoutines();
    for (int i = 0; i < 3; ++i)
    {
        ExpectPoint(prepared[i], plain[i], 1e-4f, "prepared");
        ExpectPoint(plain[i], xform * source[i], 1e-5f, "xform");
    }
    NiPoint3 vectors[3];
    // Takes just the rotation, so neither the translation nor the scale may show in the result.
    NiTransformVectors(3, source, vectors, xform.m_Rotate);
    ExpectPoint(vectors[1], xform.m_Rotate * source[1], 0, "vector");
}

TEST(NiRotMatrix, AnglesRoundTrip)
{
    NiRotMatrix m;
    m.SetFromAnglesZYX(0.3f, 0.2f, 0.1f);
    float z = 0, y = 0, x = 0;
    EXPECT_TRUE(m.GetAnglesZYX(z, y, x));
    EXPECT_NEAR(z, 0.3f, 1e-4f);
    EXPECT_NEAR(y, 0.2f, 1e-4f);
    EXPECT_NEAR(x, 0.1f, 1e-4f);

    m.SetFromAnglesZYX(0.3f, NI_HALF_PI, 0.1f);
    // Sets the entry that is read back as the sine of y to exactly 1, so that the special case
    // doesn't depend on rounding.
    m.SetEntry(2, 0, 1.0f);
    x = 5;
    // At y = pi/2 the x and z turns act about one axis and can't be told apart. The call reports
    // this with false and sets x to 0; the 5 stored before shows that x is really written.
    EXPECT_FALSE(m.GetAnglesZYX(z, y, x));
    EXPECT_FLOAT_EQ(y, NI_HALF_PI);
    EXPECT_EQ(x, 0.0f);
}

TEST(NiRotMatrix, AxisRotationsMatchAxisAngleForm)
{
    const float angle = 0.7f;
    const struct
    {
        const char* name;
        // A pointer to member lets one loop drive all three setters, each checked against the
        // general form about the same axis.
        void (NiRotMatrix::*set)(float);
        float x, y, z;
    } cases[] = {
        {"x", &NiRotMatrix::SetRotationX, 1, 0, 0},
        {"y", &NiRotMatrix::SetRotationY, 0, 1, 0},
        {"z", &NiRotMatrix::SetRotationZ, 0, 0, 1},
    };
    for (const auto& c : cases)
    {
        NiRotMatrix axis, general;
        (axis.*c.set)(angle);
        general.SetRotationAxisAngle(angle, c.x, c.y, c.z);
        ExpectMatrix(axis, general, 1e-6f, c.name);
    }
    NiRotMatrix rx, ry, rz, xyz;
    rx.SetRotationX(0.1f);
    ry.SetRotationY(0.2f);
    rz.SetRotationZ(0.3f);
    xyz.SetFromAnglesXYZ(0.1f, 0.2f, 0.3f);
    // Points stand to the right of the matrix, so with this product the z turn acts on a point
    // first and the x turn last.
    ExpectMatrix(xyz, rx * ry * rz, 1e-6f, "xyz");
}

TEST(NiRotMatrix, InverseTransposeAndProducts)
{
    // The determinant is 0.0001 * 0.001 = 1e-7, which counts as singular. The form with an output
    // then returns false and leaves the output alone, while the form that returns a matrix gives
    // all zeros.
    NiRotMatrix nearlySingular(0.0001f, 0, 0, 0, 0.001f, 0, 0, 0, 1);
    NiRotMatrix out = NiRotMatrix::IDENTITY;
    EXPECT_FALSE(nearlySingular.Inverse(out));
    EXPECT_EQ(out, NiRotMatrix::IDENTITY);
    EXPECT_EQ(nearlySingular.Inverse(), NiRotMatrix(0, 0, 0, 0, 0, 0, 0, 0, 0));

    // Neither a rotation nor symmetric, with determinant 2 * 1 + 1 * 3 = 5, so a transpose can't
    // pass for the inverse.
    NiRotMatrix general(2, 1, 0, 0, 1, 3, 1, 0, 1);
    ExpectMatrix(general * general.Inverse(), NiRotMatrix::IDENTITY, 1e-5f, "inverse");

    NiRotMatrix rotation;
    rotation.SetFromAnglesXYZ(0.4f, 0.5f, 0.6f);
    ExpectMatrix(rotation.TransposeTimes(rotation), NiRotMatrix::IDENTITY, 1e-5f, "transpose");
    const NiPoint3 p(1, 2, 3);
    // A point on the left acts as a row vector, which equals the transpose applied to a point on
    // the right.
    ExpectPoint(NiRotMatrix::PointTimesMatrix(p, rotation), rotation.Transpose() * p, 1e-6f,
                "point times matrix");
    NiRotMatrix columns;
    columns.SetColumns({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    EXPECT_EQ(columns, NiRotMatrix(1, 4, 7, 2, 5, 8, 3, 6, 9));
}

TEST(NiRotMatrix, EigenSolveSymmetricGivesARotationOfEigenvectors)
{
    // The first matrix has eigenvalues 1, 3 and 3, so a repeated value is covered. The last is
    // already diagonal.
    const NiRotMatrix cases[] = {
        NiRotMatrix(2, 1, 0, 1, 2, 0, 0, 0, 3),
        NiRotMatrix(4, 1, 2, 1, 3, 0.5f, 2, 0.5f, 5),
        NiRotMatrix(1, 0, 0, 0, 2, 0, 0, 0, 3),
    };
    for (const NiRotMatrix& a : cases)
    {
        NiPoint3 values;
        NiRotMatrix vectors;
        a.EigenSolveSymmetric(values, vectors);
        const float lambda[3] = {values.x, values.y, values.z};
        // Eigenvectors are the rows of the result, and row i belongs to component i of the values.
        // No order among the eigenvalues is assumed.
        for (int i = 0; i < 3; ++i)
        {
            const NiPoint3 v(vectors.GetEntry(i, 0), vectors.GetEntry(i, 1),
                             vectors.GetEntry(i, 2));
            EXPECT_NEAR(v.Length(), 1.0f, 1e-4f);
            ExpectPoint(a * v, v * lambda[i], 1e-3f, "A v = lambda v");
        }
        const NiPoint3 r0(vectors.GetEntry(0, 0), vectors.GetEntry(0, 1), vectors.GetEntry(0, 2));
        const NiPoint3 r1(vectors.GetEntry(1, 0), vectors.GetEntry(1, 1), vectors.GetEntry(1, 2));
        const NiPoint3 r2(vectors.GetEntry(2, 0), vectors.GetEntry(2, 1), vectors.GetEntry(2, 2));
        // The triple product of the rows is the determinant: 1 for a rotation, -1 if an axis were
        // mirrored.
        EXPECT_NEAR(r0.Cross(r1) * r2, 1.0f, 1e-3f) << "proper rotation";
    }
}

TEST(NiRotQuat, FromRotationBranches)
{
    NiRotQuat q(0, 0, 0, 0);
    q.FromRotation(NiRotMatrix::IDENTITY);
    ExpectQuat(q, NiRotQuat(1, 0, 0, 0), 0, "identity");

    // A half turn has w = 0 and trace -1, so the vector part can't be had by dividing by w. One
    // half turn about each axis makes each diagonal entry the largest once.
    NiRotMatrix aboutY;
    aboutY.SetRotationY(NI_PI);
    q.FromRotation(aboutY);
    ExpectQuat(q, NiRotQuat(0, 0, 1, 0), 1e-4f, "pi about y");

    NiRotMatrix aboutX;
    aboutX.SetRotationX(NI_PI);
    q.FromRotation(aboutX);
    ExpectQuat(q, NiRotQuat(0, 1, 0, 0), 1e-4f, "pi about x");

    NiRotMatrix aboutZ;
    aboutZ.SetRotationZ(NI_PI);
    q.FromRotation(aboutZ);
    ExpectQuat(q, NiRotQuat(0, 0, 0, 1), 1e-4f, "pi about z");
}

TEST(NiRotQuat, AngleAxisRoundTrip)
{
    float angle = 1;
    NiPoint3 axis(1, 1, 1);
    // No rotation has no axis, so both outputs become zero. They start as ones to show that they
    // are written.
    NiRotQuat(1, 0, 0, 0).ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, NiPoint3::ZERO);

    NiRotQuat q;
    q.FromAngleAxis(NI_PI, NiPoint3(0, 0, 1));
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, NI_PI, 1e-4f);
    ExpectPoint(axis, NiPoint3(0, 0, 1), 1e-6f, "axis");
}

TEST(NiRotQuat, ProductsConjugateAndNormalize)
{
    NiRotQuat a, b;
    a.FromAngleAxis(0.5f, NiPoint3(0, 0, 1));
    b.FromAngleAxis(0.25f, NiPoint3(0, 0, 1));
    NiRotQuat sum;
    sum.FromAngleAxis(0.75f, NiPoint3(0, 0, 1));
    // Turns about one axis add up: 0.5 + 0.25 = 0.75.
    ExpectQuat(a * b, sum, 1e-6f, "composition");
    ExpectQuat(a * a.Conjugate(), NiRotQuat(1, 0, 0, 0), 1e-6f, "conjugate");
    NiRotQuat scaled(2, 0, 0, 0);
    scaled.Normalize();
    ExpectQuat(scaled, NiRotQuat(1, 0, 0, 0), 0, "normalize");
    NiRotQuat tiny(1, 0.000000005f, -0.000000005f, 0.5f);
    // Components as small as 5e-9 become exactly 0 and the others stay as they are. The result
    // isn't rescaled to unit length.
    tiny.Snap();
    EXPECT_EQ(tiny, NiRotQuat(1, 0, 0, 0.5f));
}

TEST(NiRotQuat, AnimationHelpers)
{
    // Exp uses the vector part alone, so the 7 in w has no effect: cos(pi/2) = 0 and sin(pi/2) = 1
    // give (0, 0, 0, 1). A zero vector part, next, has no direction and must give the identity.
    ExpectQuat(NiRotQuat::Exp(NiRotQuat(7, 0, 0, NI_HALF_PI)), NiRotQuat(0, 0, 0, 1), 1e-6f, "exp");
    ExpectQuat(NiRotQuat::Exp(NiRotQuat(0, 0, 0, 0)), NiRotQuat(1, 0, 0, 0), 0, "exp of zero");
    ExpectQuat(NiRotQuat::ScaleQuat(2, NiRotQuat(1, 2, 3, 4)), NiRotQuat(2, 4, 6, 8), 0, "scale");
    ExpectQuat(NiRotQuat::ScaleQuat(NiRotQuat(1, 2, 3, 4), 0.5f), NiRotQuat(0.5f, 1, 1.5f, 2), 0,
               "scale, quaternion first");

    NiRotQuat p, q, half;
    p.FromAngleAxis(0.0f, NiPoint3(0, 1, 0));
    q.FromAngleAxis(1.2f, NiPoint3(0, 1, 0));
    half.FromAngleAxis(0.6f, NiPoint3(0, 1, 0));
    ExpectQuat(NiRotQuat::Slerp(0, p, q), p, 1e-3f, "slerp 0");
    ExpectQuat(NiRotQuat::Slerp(1, p, q), q, 1e-3f, "slerp 1");
    ExpectQuat(NiRotQuat::Slerp(0.5f, p, q), half, 2e-3f, "slerp half");
    for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
    {
        const NiRotQuat r = NiRotQuat::Slerp(t, p, q);
        // The dot product with itself is the squared length, so this checks that interpolation
        // stays close to unit quaternions.
        EXPECT_NEAR(NiRotQuat::Dot(r, r), 1.0f, 2e-3f) << t;
    }
    // Control points of a rotation at constant speed lie on the rotation.
    NiRotQuat before, after;
    before.FromAngleAxis(-0.6f, NiPoint3(0, 1, 0));
    after.FromAngleAxis(0.6f, NiPoint3(0, 1, 0));
    const NiRotQuat identity(1, 0, 0, 0);
    // The steps to the neighbours are equal and opposite, -0.6 and 0.6, so they cancel and the
    // control point is the middle key itself.
    ExpectQuat(NiRotQuat::Intermediate(before, identity, after), identity, 1e-5f, "intermediate");
    // With the control points equal to the end keys, both inner interpolations are the same and
    // the result falls back to plain Slerp.
    ExpectQuat(NiRotQuat::Squad(0.5f, p, p, q, q), NiRotQuat::Slerp(0.5f, p, q), 1e-3f, "squad");
    // A quaternion holds half its angle, so the log of a 0.6 turn about y has 0.3 in y.
    ExpectQuat(NiRotQuat::Log(half), NiRotQuat(0, 0, 0.3f, 0), 1e-4f, "log");
}

TEST(NiXform, ComposeTransformAndInvert)
{
    NiXform parent;
    parent.m_Rotate.SetRotationZ(0.5f);
    parent.m_Translate = NiPoint3(1, 2, 3);
    parent.m_fScale = 2;
    NiXform child;
    child.m_Rotate.SetRotationX(-0.3f);
    child.m_Translate = NiPoint3(-1, 0, 4);
    child.m_fScale = 0.5f;
    const NiPoint3 p(0.3f, -0.2f, 0.9f);
    // A product applies its right side first: the child's transform, then the parent's.
    ExpectPoint((parent * child) * p, parent * (child * p), 1e-5f, "composition");
    NiXform inverse;
    parent.Invert(inverse);
    ExpectPoint(inverse * (parent * p), p, 1e-5f, "inverse");
    EXPECT_TRUE(parent != child);
    EXPECT_FALSE(parent != parent);
}

TEST(NiSphereBound, MergeAndComputeTable)
{
    const struct
    {
        const char* name;
        // The merged sphere just spans both. Along x, the pair set apart reaches from -1 to 5,
        // giving centre 2 and radius 3; the overlapping pair reaches from -2 to 3, giving 0.5 and
        // 2.5.
        NiSphereBound a, b, merged;
    } cases[] = {
        {"other encloses", {{0, 0, 0}, 1}, {{1, 0, 0}, 5}, {{1, 0, 0}, 5}},
        {"this encloses", {{1, 0, 0}, 5}, {{0, 0, 0}, 1}, {{1, 0, 0}, 5}},
        {"apart", {{0, 0, 0}, 1}, {{4, 0, 0}, 1}, {{2, 0, 0}, 3}},
        {"overlap", {{0, 0, 0}, 2}, {{2, 0, 0}, 1}, {{0.5f, 0, 0}, 2.5f}},
    };
    for (const auto& c : cases)
    {
        NiSphereBound bound = c.a;
        bound.Merge(c.b);
        ExpectPoint(bound.m_kCenter, c.merged.m_kCenter, Tolerance, c.name);
        EXPECT_NEAR(bound.m_fRadius, c.merged.m_fRadius, Tolerance) << c.name;
    }
    const NiPoint3 points[2] = {{0, 0, 0}, {2, 0, 0}};
    // Starts with unrelated values, so the result must come from the points alone.
    NiSphereBound bound({5, 5, 5}, 9);
    bound.ComputeFromData(2, points);
    EXPECT_EQ(bound, NiSphereBound({1, 0, 0}, 1));
    // With no points the bound goes back to its default and doesn't keep the previous result.
    bound.ComputeFromData(0, points);
    EXPECT_EQ(bound, NiSphereBound());

    NiXform xform;
    xform.m_Translate = NiPoint3(0, 0, 1);
    xform.m_fScale = 3;
    NiSphereBound moved;
    moved.Transform(NiSphereBound({1, 0, 0}, 2), xform);
    // The centre is scaled and then moved, (1 * 3, 0, 0 + 1), and the radius is scaled too, 2 * 3
    // = 6.
    EXPECT_EQ(moved, NiSphereBound({3, 0, 1}, 6));
}

TEST(NiPlaneEq, Constructors)
{
    // The order of the points sets the normal's side: anticlockwise seen from above gives +z. The
    // constant is the normal times a point of the plane, here 2, and below 1 * 3 = 3.
    const NiPlaneEq fromPoints({0, 0, 2}, {1, 0, 2}, {1, 1, 2});
    ExpectPoint(fromPoints.m_kNormal, NiPoint3(0, 0, 1), 0, "normal");
    EXPECT_FLOAT_EQ(fromPoints.m_fConstant, 2);
    const NiPlaneEq fromPoint({0, 1, 0}, NiPoint3(5, 3, 5));
    EXPECT_FLOAT_EQ(fromPoint.m_fConstant, 3);
    const NiPlaneEq empty;
    EXPECT_EQ(empty.m_kNormal, NiPoint3::ZERO);
}

TEST(NiDebugText, MathsTypeFormats)
{
    NiRotMatrix m(1, 2, 3, 4, 5, 6, 7, 8, 9);
    // Pins the exact text, spaces included, which differs by type: points drop trailing zeros,
    // while colours print three decimals. For the huge colour just the first eight characters are
    // compared, as 1e30 isn't exact in a float and its later digits aren't round.
    const struct
    {
        std::string actual;
        const char* expected;
    } cases[] = {
        {NiDebugString("p", NiPoint3(1, 2.5f, -3)), "p = (1,2.5,-3)"},
        {NiDebugString("c", NiColor(1, 0.5f, 0)), "c = (1.000,0.500,0.000)"},
        {NiDebugString("c", NiColorA(1, 0.5f, 0, 0.25f)), "c = (1.000,0.500,0.000,0.250)"},
        {NiDebugString("m", m), "m = ((1,2,3),(4,5,6),(7,8,9))"},
        {NiDebugString("q", NiRotQuat(1, 0, 0.5f, 0)), "q: (w=1,x=0,y=0.5,z=0)"},
        {NiDebugString("b", NiSphereBound({1, 2, 3}, 4)), "b = (1, 2, 3) , 4"},
        {NiDebugString(NiPlaneEq({0, 0, 1}, 2.0f)), "(0,0,1), 2"},
        {NiDebugString("f", NiViewFrustum(-1, 1, 1, -1, 0.5f, 100, true)),
         "f = (N=0.5,F=100,L=-1,R=1,T=1,B=-1,O=1)"},
        {NiDebugString("r", NiFloatRect(0, 1, 1, 0)), "r = (L=0,R=1,T=1,B=0)"},
        {NiDebugString("big", NiColor(1e30f, 0, 0)).substr(0, 8), "big = (1"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.actual, c.expected);
    }
}
