#include "GeometryTestSupport.h"

#include "engine/main/stream/NiSceneStream.h"

#include <cmath>

void EnsureGeometryClassesRegistered()
{
    EnsureSceneClassesRegistered();
}

NiTriShapeData* MakeTriShapeData(const std::vector<NiPoint3>& positions,
                                 const std::vector<uint16_t>& triangles)
{
    return new NiTriShapeData(static_cast<uint16_t>(positions.size()), ArrayOf(positions), nullptr,
                              nullptr, nullptr, 0, 0, static_cast<uint16_t>(triangles.size() / 3),
                              ArrayOf(triangles));
}

uint32_t LoadErrorOf(const std::vector<char>& bytes)
{
    NiSceneStream stream;
    if (stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())))
    {
        return NiSceneStream::NO_ERROR;
    }
    return stream.GetLastError();
}

::testing::AssertionResult PointsNear(const NiPoint3& actual, const NiPoint3& expected,
                                      float tolerance)
{
    const NiPoint3 d = actual - expected;
    if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}
