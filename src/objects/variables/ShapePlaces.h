#pragma once
// The places of a fixed set of variables in the value blocks of one shape, kept for the shape
// they were found in: a pass over thousands of objects of a few shapes finds them again only
// when an object of another shape comes. The derived class finds its places in
// Resolve(shape), kept out of line, as a shape is new seldom.

#include "objects/variables/VariableShape.h"

#include <cstdint>

template <typename Places> class ShapePlaces
{
public:
    // Makes the places those of the shape.
    void Use(const VariableShape& shape)
    {
        if (shape.Id() != m_shapeId) [[unlikely]]
        {
            m_shapeId = shape.Id();
            static_cast<Places&>(*this).Resolve(shape);
        }
    }

private:
    uint64_t m_shapeId = 0; // no shape's
};
