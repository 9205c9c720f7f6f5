#pragma once
// Maps a cell's irrigation value to the surface that ground of that wetness
// turns into. The ranges split 0.5 … 1.0 into equal parts, one per surface in
// the order they were added: a rising list counts up from 0.5, a falling list
// down from 1.0.

#include <cstdint>
#include <vector>

class SurfaceRangeList
{
public:
    static constexpr uint8_t kNoSurface = 255;

    // The list starts with one surface whose range is empty until a second is added.
    SurfaceRangeList(uint8_t firstSurface, bool rising);

    void Add(uint8_t surface);
    // The surface of the first range holding the value (bounds included);
    // kNoSurface when none does.
    uint8_t Find(float value) const;

    struct Range
    {
        float low = 0.0f;
        float high = 0.0f;
        uint8_t surface = 0;
    };
    const std::vector<Range>& GetRanges() const { return m_ranges; }

private:
    void Place(Range& range, uint32_t j, float width) const;

    std::vector<Range> m_ranges;
    bool m_rising;
};
