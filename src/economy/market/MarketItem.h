#pragma once
// One good of the animal market: an animal or staff record with its supply
// and price settings, and the offers of it counted at the last market step.

#include "core/Strings.h"

#include <cstdint>
#include <vector>

struct MarketItem
{
    static constexpr int32_t kNeither = 0;
    static constexpr int32_t kAnimal = 1;
    static constexpr int32_t kStaff = 2;
    static constexpr uint16_t kNoAmountLimit = 65535;

    int32_t kind = kNeither;
    uint8_t maxVolume = 0;
    uint8_t minVolume = 0;
    uint16_t maxAmount = kNoAmountLimit;
    String kindName;
    // Chances per market step.
    float inflow = 0.0f;
    float outflow = 0.1f;
    int32_t maxPrice = 0;
    int32_t minPrice = 0;
    float priceVariation = 0.0f;
    int32_t minParkLevel = 1;
    uint32_t count = 0;
    std::vector<uint32_t> ids;
};
