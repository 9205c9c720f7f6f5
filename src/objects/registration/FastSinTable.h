#pragma once
// A sine by table lookup for the object controllers: 180 entries in steps of
// two degrees, no interpolation. FastSin replaces a sine call by a wrap, one
// multiplication and one table read.

#include <array>
#include <cstdint>

class FastSinTable
{
public:
    static constexpr uint32_t kEntryCount = 180;

    FastSinTable();

    // The table the program shares, built on first use.
    static const FastSinTable& Instance();

    // The entry for the angle in radians, wrapped into [0, 2 pi); 0 for an
    // angle that is not finite or whose index falls outside the table.
    float Sin(float angle) const;
    float GetEntry(uint32_t index) const { return m_afEntries[index]; }

    // 1 / pi.
    static constexpr float kInvPi = 0.31830987f;
    // Entries per degree.
    static constexpr float kResolution = 0.5f;
    // Entries per radian: resolution * entry count / pi.
    static constexpr float kIndexFactor = kResolution * static_cast<float>(kEntryCount) * kInvPi;
    static constexpr float kDegToRad = 0.017453292f;

private:
    std::array<float, kEntryCount> m_afEntries{};
};

inline float FastSin(float angle)
{
    return FastSinTable::Instance().Sin(angle);
}
