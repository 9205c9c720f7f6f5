/*
 * Describes a terrain section as plain data and writes it into an open XML document with the tags
 * and keys that TerrainLevelData reads. Nothing is checked on the way, so wrong values reach the
 * file as they stand. Unset optional fields are left out, which lets a test produce a missing key.
 */
#pragma once
// A terrain section of a level file as the tests write it: a good 3 x 3
// section by default, changed one piece at a time.

#include "core/Strings.h"
#include "core/xml/XMLDocument.h"
#include "environment/terrain/TerrainLevelData.h"

#include <cstdint>
#include <optional>
#include <vector>

// The defaults depend on each other: one tile of three cells a side makes 3 x 3 = 9 cells, hence
// nine values per array. Changing one field does not adjust the rest.
struct TerrainSection
{
    std::optional<int64_t> aiCount = 120;
    // Kept apart from the label list, so the stated count and the names really written can
    // disagree.
    std::optional<uint32_t> labelCount = 3;
    std::vector<WString> labels = {u"sand", u"grass", u"lava"};
    bool ground = true;
    int32_t tiles = 1;
    int32_t cellsPerTileSide = 3;
    float cellSize = 10.0f;
    std::optional<int32_t> cellCount = 9;
    std::vector<float> heights = std::vector<float>(9, 0.5f);
    std::vector<int32_t> surfaces = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    std::vector<float> snow = std::vector<float>(9, 0.25f);
    std::optional<uint32_t> maxId = 500;
    // 1 x 65536 + 1 x 256 + 1, so month and day are both 1.
    std::optional<uint32_t> date = 65793;
};

template <typename T>
inline void WriteTerrainArray(XMLDocument& document, const char* name, const std::vector<T>& values)
{
    if (document.OpenVector<T>(name))
    {
        for (const T value : values)
        {
            document.AddElement(value);
        }
    }
}

inline void WriteTerrainSection(XMLDocument& document, const TerrainSection& section)
{
    if (section.aiCount)
    {
        document.Parameter("aicount", *section.aiCount);
    }
    document.OpenTag("idxsurfacetable");
    // The table tag is written in any case; without a count only that key is missing.
    if (section.labelCount)
    {
        document.Parameter("numsurfacelabels", XMLUInt{*section.labelCount});
    }
    for (size_t i = 0; i < section.labels.size(); ++i)
    {
        // Numbers below ten get a leading zero: surface09, then surface10.
        document.Parameter(i < 10 ? "surface0" + std::to_string(i) : "surface" + std::to_string(i),
                           section.labels[i]);
    }
    document.CloseTag();
    // Leaving out the ground drops the sizes and all three arrays together.
    if (section.ground)
    {
        document.OpenTag("ground");
        document.Parameter("numtiles", section.tiles);
        document.Parameter("numcellspertileside", section.cellsPerTileSide);
        document.Parameter("cellsize", section.cellSize);
        if (section.cellCount)
        {
            document.Parameter("numcells", *section.cellCount);
        }
        WriteTerrainArray(document, "gh", section.heights);
        WriteTerrainArray(document, "st", section.surfaces);
        WriteTerrainArray(document, "sw", section.snow);
        document.CloseTag();
    }
    if (section.maxId)
    {
        document.OpenTag("terrain");
        document.Parameter("maxid", *section.maxId);
        document.CloseTag();
    }
    if (section.date)
    {
        document.Parameter("date", *section.date);
    }
}
