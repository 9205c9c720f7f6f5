#pragma once
// The 56-byte render state of a graphic object that the batch renderer
// groups objects by, and its hash. Layout (little-endian):
//   0  4 x u8   state of texture slots 0 to 3, each at most 254
//   4  u8       255, never changed
//   5  3 x u8   zero
//   8  4 x i32  registry indices of the first four texture overrides, else -1
//  24  i32      registry index of the slot-0 texture when asked for, else -1
//  28  5 x u32  tint colours as bytes R, G, B, A from the low byte up
//  48  i32      shader id
//  52  u8       snow constant x 32;  53 u8 terrain-cell value x 32
//  54  u8       dehydration x 15 (high nibble), decay x 15 (low nibble)
//  55  u8       zero

#include "engine/main/math/NiColorA.h"

#include <array>
#include <cstdint>

class GraphicObjectRenderKey
{
public:
    static constexpr uint32_t Size = 56;
    static constexpr uint32_t OverrideCount = 4;
    static constexpr uint32_t TintCount = 5;

    GraphicObjectRenderKey();

    void SetSlotState(uint32_t slot, int32_t state);
    void SetOverrideIndex(uint32_t index, int32_t resourceIndex);
    void SetSlotZeroIndex(int32_t resourceIndex)
    {
        PutWord(24, static_cast<uint32_t>(resourceIndex));
    }
    void SetTint(uint32_t index, const NiColorA& colour);
    void SetShader(int32_t shader) { PutWord(48, static_cast<uint32_t>(shader)); }
    void SetWeather(float snow, float terrainCell, float dehydration, float decay);

    // FNV-style hash over the 28 little-endian 16-bit words.
    uint32_t ComputeHash() const;
    uint32_t GetWord(uint32_t offset) const;
    const std::array<uint8_t, Size>& GetBytes() const { return m_aucBytes; }
    bool operator==(const GraphicObjectRenderKey&) const = default;

private:
    void PutWord(uint32_t offset, uint32_t value);

    std::array<uint8_t, Size> m_aucBytes{};
};
