/*
 * Builds a shape of a single triangle, writing just the array elements that differ from zero.
 */
#pragma once
// One named triangle, (-1, 2, 0), (4, 0, -3), (0, 0, 0), without
// properties, for the trees of the graphic-object tests.

#include "engine/main/geometry/NiTriShape.h"

#include <memory>

inline NiRefPtr<NiTriShape> MakeFixtureTriangle(const char* name)
{
    auto positions = std::make_unique<NiPoint3[]>(3);
    positions[0] = NiPoint3(-1.0f, 2.0f, 0.0f);
    positions[1] = NiPoint3(4.0f, 0.0f, -3.0f);
    auto triangle = std::make_unique<uint16_t[]>(3);
    // make_unique value-initialises the array, so index 0 is already 0 and the triangle reads 0,
    // 1, 2.
    triangle[1] = 1;
    triangle[2] = 2;
    NiRefPtr<NiTriShape> shape = new NiTriShape(3, std::move(positions), nullptr, nullptr, nullptr,
                                                0, 0, 1, std::move(triangle));
    shape->SetName(name);
    return shape;
}
