#pragma once
// Shared pieces of the geometry tests: arrays from lists, small shapes, and
// loading saved bytes back to see whether a file is refused.

#include "SceneTestSupport.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

template <class T> std::unique_ptr<T[]> ArrayOf(std::initializer_list<T> values)
{
    auto array = std::make_unique<T[]>(values.size());
    std::copy(values.begin(), values.end(), array.get());
    return array;
}

template <class T> std::unique_ptr<T[]> ArrayOf(const std::vector<T>& values)
{
    auto array = std::make_unique<T[]>(values.size());
    std::copy(values.begin(), values.end(), array.get());
    return array;
}

// Component-wise comparison within a tolerance (table square roots).
::testing::AssertionResult PointsNear(const NiPoint3& actual, const NiPoint3& expected,
                                      float tolerance = 1e-3f);

// Starts the engine with every class of the library and the test classes.
void EnsureGeometryClassesRegistered();

// A triangle list over the given positions; no normals, colours or textures.
NiTriShapeData* MakeTriShapeData(const std::vector<NiPoint3>& positions,
                                 const std::vector<uint16_t>& triangles);

// The error code a load of the bytes ends with (0 for success).
uint32_t LoadErrorOf(const std::vector<char>& bytes);
