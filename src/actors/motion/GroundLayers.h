#pragma once
// The ground layers of the collision system's cell query that actors look for cells in.

#include <cstdint>

constexpr int32_t kRocksideLayer = 2;
constexpr int32_t kWatersideLayer = 3;
constexpr int32_t kWaysideLayer = 4;
constexpr int32_t kWaterLayer = 5;
constexpr int32_t kMudLayer = 6;
constexpr int32_t kLawnLayer = 7;
