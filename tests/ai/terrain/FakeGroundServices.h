/*
 * Gives terrain tests fixed answers in place of the two services a ground grid calls: one is asked
 * for surface indices and names, the other is told which cells changed. Expected numbers in the
 * tests rest on these constants, so a change here has to be matched there.
 */
#pragma once
// Stand-ins for the ground surface manager and viewer: fixed surface indices, and
// a record of every set of cells handed to the viewer.

#include "ai/terrain/GroundSurfaceQueries.h"
#include "ai/terrain/GroundTileListener.h"

#include <set>
#include <vector>

class FakeSurfaceManager : public GroundSurfaceQueries
{
public:
    bool useSingleRock = false;
    int32_t GetDefaultSurface() const override { return 7; }
    bool GetUseSingleRockSurface() const override { return useSingleRock; }
    int32_t GetSingleRockSurface() const override { return 20; }
    int32_t GetRockSouthEast() const override { return 30; }
    int32_t GetRockEast() const override { return 31; }
    int32_t GetRockNorthEast() const override { return 32; }
    int32_t GetRockNorth() const override { return 33; }
    // Names other than these two give 0, and GetSurfaceName answers 0 with an empty name, so name
    // and index convert both ways just for 2 and 6.
    uint32_t FindSurfaceIndex(const WString& name) const override
    {
        return name == u"grass" ? 6 : name == u"sand" ? 2 : 0;
    }
    uint32_t GetSurfaceCount() const override { return 10; }
    WString GetSurfaceName(uint32_t index) const override
    {
        return index == 6 ? u"grass" : index == 2 ? u"sand" : WString();
    }
};

class FakeGroundViewer : public GroundTileListener
{
public:
    std::vector<std::set<int>> geometry;
    std::vector<std::set<int>> surfaces;
    std::vector<std::set<int>> shading;
    void MarkVerticesChanged(const std::set<int>& cells) override { geometry.push_back(cells); }
    void MarkSurfacesChanged(const std::set<int>& cells) override { surfaces.push_back(cells); }
    void MarkLayerChanged(const std::set<int>& cells) override { shading.push_back(cells); }
};
