#pragma once
// What the ground grid needs of the table of ground surfaces: the default surface
// of new ground, the rock surfaces laid on steep ground and the surfaces painted
// by name. The environment's surface manager answers it.

#include "core/Strings.h"

#include <cstdint>

class GroundSurfaceQueries
{
public:
    virtual ~GroundSurfaceQueries() = default;

    virtual int32_t GetDefaultSurface() const = 0;
    virtual bool GetUseSingleRockSurface() const = 0;
    virtual int32_t GetSingleRockSurface() const = 0;
    virtual int32_t GetRockSouthEast() const = 0;
    virtual int32_t GetRockEast() const = 0;
    virtual int32_t GetRockNorthEast() const = 0;
    virtual int32_t GetRockNorth() const = 0;
    // Index of the surface of that name in the surface table, 0 when there is none.
    virtual uint32_t FindSurfaceIndex(const WString& name) const = 0;
    virtual uint32_t GetSurfaceCount() const = 0;
    // The name of the surface at the index of the table; empty beyond it.
    virtual WString GetSurfaceName(uint32_t index) const = 0;
};
