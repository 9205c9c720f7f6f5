#pragma once
// The places of every need's rate and satisfaction in the value blocks of one shape. The need
// decrease reads both for each need on an object's NEEDLIST, on thousands of objects of a few
// shapes: the places of a code are resolved once per shape, when the code is first asked for,
// and asked for anew when an object of another shape comes or the need code table was sized
// anew. The need code table must be built first. The need step runs on the main thread only.

#include "ai/codes/NeedCodes.h"
#include "objects/NeedCode.h"
#include "objects/variables/VariableShape.h"

#include <array>
#include <cstddef>
#include <cstdint>

class NeedValuePlaces
{
public:
    struct Places
    {
        uint32_t rate;
        uint32_t satisfaction;
    };

    // Makes the places those of the shape, which stays valid until the next call.
    void Use(const VariableShape& shape)
    {
        if (shape.Id() != m_shapeId || NeedCodes::Edition() != m_edition) [[unlikely]]
        {
            Reset(shape);
        }
        m_shape = &shape;
    }

    // The code's places in blocks of the shape in use (VariableShape::kMissing for a variable
    // the shape lacks); the code lies in 0..NEED_CODE_COUNT - 1.
    const Places& Of(NeedCode code)
    {
        Places& places = m_places[static_cast<size_t>(code)];
        if (places.rate == kUnresolved) [[unlikely]]
        {
            Resolve(code, places);
        }
        return places;
    }

private:
    // Not an offset: kMissing and every offset of a block lie elsewhere.
    static constexpr uint32_t kUnresolved = VariableShape::kMissing - 1;

    // Out of line: a shape or a code is new seldom.
    [[gnu::noinline]] void Reset(const VariableShape& shape);
    [[gnu::noinline]] void Resolve(NeedCode code, Places& places) const;

    const VariableShape* m_shape = nullptr;
    uint64_t m_shapeId = 0; // no shape's
    uint32_t m_edition = 0;
    std::array<Places, NEED_CODE_COUNT> m_places{};
};
