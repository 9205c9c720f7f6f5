#include "environment/terrain/TerrainLevelData.h"

#include "ai/CDateImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObjectManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr char16_t kTerrainLevelDataSource[] = u"Source\\TerrainLevelData";

ErrorImpl& LevelDataLog(uint32_t line)
{
    return ERRORLOG().At(kTerrainLevelDataSource, line);
}

bool AllFinite(const std::vector<float>& values)
{
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// A present array whose elements are of another type counts as absent.
template <typename T>
void ReadCellArray(XMLDocument& document, const char* name, size_t cellCount,
                   TerrainLevelData::CellArray<T>& array)
{
    if (!document.OpenVector<T>(name))
    {
        return;
    }
    const std::vector<T>* stored = document.CurrentVector<T>();
    array.present = stored != nullptr;
    if (stored)
    {
        // Elements beyond the cell count belong to no cell.
        array.values.assign(stored->begin(), stored->begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                   stored->size(), cellCount)));
    }
}
} // namespace

bool TerrainLevelData::Read(XMLDocument& document, const std::vector<WString>& surfaceNames)
{
    *this = TerrainLevelData();
    document.GetParameter(true, "aicount", aiCount);
    std::vector<int32_t> table;
    if (!ReadSurfaceTable(document, surfaceNames, table) || !ReadGround(document, table))
    {
        return false;
    }
    if (document.OpenTag("terrain", true))
    {
        uint32_t id = 0;
        document.GetParameter(true, "maxid", id);
        document.CloseTag();
        maxId = id;
        if (id >= GameObjectManager::kFirstReservedId)
        {
            LevelDataLog(__LINE__).Error("terrain section refused: maxid # is a reserved id", id);
            return false;
        }
    }
    uint32_t storedDate = 0;
    if (document.GetParameter(true, "date", storedDate))
    {
        date = storedDate;
    }
    return CheckTime();
}

bool TerrainLevelData::ReadSurfaceTable(XMLDocument& document,
                                        const std::vector<WString>& surfaceNames,
                                        std::vector<int32_t>& table)
{
    table.resize(surfaceNames.size());
    for (size_t i = 0; i < table.size(); ++i)
    {
        table[i] = static_cast<int32_t>(i);
    }
    if (!document.OpenTag("idxsurfacetable", true))
    {
        return true;
    }
    XMLUInt count;
    if (!document.GetParameter(true, "numsurfacelabels", count))
    {
        document.CloseTag();
        LevelDataLog(__LINE__).Error("terrain section refused: numsurfacelabels is missing");
        return false;
    }
    // The count comes from the file: only names that can have a tag are read.
    const uint32_t labels = std::min(count.value, kMaxSurfaceLabels);
    table.resize(std::max<size_t>(table.size(), labels));
    for (uint32_t i = 0; i < labels; ++i)
    {
        WString name;
        document.GetParameter(true, SurfaceTag(i), name);
        const auto found = std::find(surfaceNames.begin(), surfaceNames.end(), name);
        table[i] =
            found == surfaceNames.end() ? 0 : static_cast<int32_t>(found - surfaceNames.begin());
    }
    document.CloseTag();
    return true;
}

std::string TerrainLevelData::SurfaceTag(uint32_t index)
{
    return (index < 10 ? "surface0" : "surface") + std::to_string(index);
}

bool TerrainLevelData::ReadGround(XMLDocument& document, const std::vector<int32_t>& table)
{
    if (!document.OpenTag("ground", true))
    {
        LevelDataLog(__LINE__).Error("terrain section refused: ground is missing");
        return false;
    }
    int32_t cellCount = 0;
    const bool complete = document.GetParameter(true, "numtiles", tiles) &&
                          document.GetParameter(true, "numcellspertileside", cellsPerTileSide) &&
                          document.GetParameter(true, "cellsize", cellSize) &&
                          document.GetParameter(true, "numcells", cellCount);
    if (!complete)
    {
        document.CloseTag();
        LevelDataLog(__LINE__).Error("terrain section refused: a size of the ground is missing");
        return false;
    }
    if (!CheckSize())
    {
        document.CloseTag();
        return false;
    }
    if (cellCount < 0 || static_cast<size_t>(cellCount) != CellCount())
    {
        document.CloseTag();
        LevelDataLog(__LINE__).Error("terrain section refused: numcells # is not # x #", cellCount,
                                     CellsPerSide(), CellsPerSide());
        return false;
    }
    const bool arrays = ReadArrays(document, table);
    float limit = 0.0f;
    if (document.GetParameter(true, "minterrainheight", limit))
    {
        minHeight = limit;
    }
    if (document.GetParameter(true, "maxterrainheight", limit))
    {
        maxHeight = limit;
    }
    document.CloseTag();
    if (!std::isfinite(minHeight.value_or(0.0f)) || !std::isfinite(maxHeight.value_or(0.0f)))
    {
        LevelDataLog(__LINE__).Error("terrain section refused: a height limit is not a number");
        return false;
    }
    return arrays;
}

bool TerrainLevelData::CheckSize() const
{
    if (!TerrainImpl::IsValidSize(tiles, cellsPerTileSide, cellSize))
    {
        LevelDataLog(__LINE__).Error("terrain section refused: size # x # cells of # is unusable",
                                     tiles, cellsPerTileSide, cellSize);
        return false;
    }
    return true;
}

bool TerrainLevelData::ReadArrays(XMLDocument& document, const std::vector<int32_t>& table)
{
    const size_t cellCount = CellCount();
    ReadCellArray(document, "gh", cellCount, heights);
    ReadCellArray(document, "st", cellCount, surfaces);
    ReadCellArray(document, "sw", cellCount, snow);
    ReadCellArray(document, "ir", cellCount, irrigation);
    ReadCellArray(document, "sflgs", cellCount, flags);
    ReadCellArray(document, "dec", cellCount, decay);
    for (const CellArray<float>* array : {&heights, &snow, &irrigation, &decay})
    {
        if (!AllFinite(array->values))
        {
            LevelDataLog(__LINE__).Error("terrain section refused: a cell value is not a number");
            return false;
        }
    }
    // A stored index beyond the table would index the per-surface arrays.
    size_t outside = 0;
    for (int32_t& surface : surfaces.values)
    {
        if (surface >= 0 && static_cast<size_t>(surface) < table.size())
        {
            surface = table[static_cast<size_t>(surface)];
        }
        else
        {
            surface = 0;
            ++outside;
        }
    }
    if (outside != 0)
    {
        LevelDataLog(__LINE__).Debug(u"terrain section: # cells name no known surface, set to 0",
                                     outside);
    }
    return true;
}

bool TerrainLevelData::CheckTime() const
{
    if (!CDateImpl::CheckStoredTime(aiCount, date))
    {
        LevelDataLog(__LINE__).Error("terrain section refused: aicount # or date is unusable",
                                     aiCount);
        return false;
    }
    return true;
}
