#pragma once
// The terrain's part of a level or save file, read and checked as a whole
// before anything of the running park changes: the AI clock, the table of
// ground-surface names, the size of the base terrain, the per-cell arrays,
// the height limits, the object id counter and the start date. A section
// that fails a check is refused with a log entry, so the caller can keep the
// park as it was.

#include "core/Strings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class XMLDocument;

class TerrainLevelData
{
public:
    // Surface names beyond this count have no two-digit tag to be stored under.
    static constexpr uint32_t kMaxSurfaceLabels = 100;

    // One per-cell array as stored; it may hold fewer than N elements, which
    // then belong to the last cells (see ForEachCell).
    template <typename T> struct CellArray
    {
        bool present = false;
        std::vector<T> values;

        // Calls apply(cell, value) for every stored element: a short array
        // fills the cells from N - 1 backwards, a long one gives its first N.
        template <typename Apply> void ForEachCell(size_t cellCount, Apply apply) const
        {
            const size_t count = values.size() < cellCount ? values.size() : cellCount;
            const size_t first = cellCount - count;
            for (size_t i = 0; i < count; ++i)
            {
                apply(static_cast<int32_t>(first + i), values[i]);
            }
        }
    };

    // Reads the section at the document's current level. Stored surface
    // indices are translated to positions in the current surface list. False,
    // with a log entry, when a required tag is missing or a value is out of
    // range; this object's contents are then of no use.
    bool Read(XMLDocument& document, const std::vector<WString>& surfaceNames);
    // The tag of a surface name: "surface" and the index in two digits.
    static std::string SurfaceTag(uint32_t index);

    int32_t CellsPerSide() const { return (cellsPerTileSide - 1) * tiles + 1; }
    size_t CellCount() const
    {
        return static_cast<size_t>(CellsPerSide()) * static_cast<size_t>(CellsPerSide());
    }

    int64_t aiCount = 0;
    int32_t tiles = 0;
    int32_t cellsPerTileSide = 0;
    float cellSize = 0.0f;
    CellArray<float> heights;
    // Already translated to the current surface list.
    CellArray<int32_t> surfaces;
    CellArray<float> snow;
    CellArray<float> irrigation;
    CellArray<uint32_t> flags;
    CellArray<float> decay;
    std::optional<float> minHeight;
    std::optional<float> maxHeight;
    // Set when the "terrain" tag is present (0 when it lacks "maxid").
    std::optional<uint32_t> maxId;
    std::optional<uint32_t> date;

private:
    bool ReadSurfaceTable(XMLDocument& document, const std::vector<WString>& surfaceNames,
                          std::vector<int32_t>& table);
    bool ReadGround(XMLDocument& document, const std::vector<int32_t>& table);
    bool CheckSize() const;
    bool ReadArrays(XMLDocument& document, const std::vector<int32_t>& table);
    bool CheckTime() const;
};
