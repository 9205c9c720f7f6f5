#pragma once
// The members of a batch group that share a material and a render key: the
// render state is set once from the first visible member and every member's
// geometry is queued to the renderer's batch. A weldable batch also merges
// its visible copies into up to ten world-space triangle strips, rebuilt at
// most every ten frames, which are drawn in place of the copies.

#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/math/NiXform.h"
#include "graphicobjects/GraphicObjectRenderKey.h"

#include <cstdint>
#include <vector>

class GraphicObject;
class NiCamera;
class NiDX9Renderer;
class NiGeometry;

class StateBatch
{
public:
    struct Item
    {
        uint32_t objectId = 0;
        GraphicObject* graphic = nullptr;
        NiGeometry* geometry = nullptr;
        float sortKey = 0.0f;
    };
    struct Snapshot
    {
        NiXform transform;
        bool visible = false;
    };

    static constexpr int16_t kRebuildFrames = 10;
    // Unwelded batches of more items than this are drawn nearest first.
    static constexpr size_t kSortedDrawItems = 10;

    // The first item decides whether the batch may be welded.
    void AddItem(const Item& item, uint8_t alpha, bool welding);
    // Erases every item of the object; true when one was erased.
    bool RemoveObject(const GraphicObject* graphic);
    // Items by object id, largest first.
    void SortByObject();

    // The per-frame weld step; mainView: the graphic system is in its main
    // view.
    void RefreshWeld(bool mainView);
    // Builds the merged geometry of one slot from the items at those
    // positions; false when they cannot be merged.
    bool MergeGeometry(uint32_t slot, const std::vector<uint32_t>& copies);

    // Sets "ColorBase" to the first item's base colour, then draws the
    // batch; the number of drawn items.
    uint32_t Draw(NiCamera& camera, NiDX9Renderer& renderer, uint32_t renderMode);
    // Draws an alpha batch farthest first.
    uint32_t DrawSorted(NiCamera& camera, NiDX9Renderer& renderer, uint32_t renderMode);

    static bool IsItemVisible(const Item& item);

    GraphicObjectRenderKey renderKey;
    int16_t countdown = 0;
    uint16_t maxWeldCopies = 0;
    bool dirty = true;
    bool weldable = false;
    uint8_t alpha = 0;
    std::vector<Item> items;
    std::vector<Snapshot> snapshots;
    uint32_t visibleCount = 0;
    std::vector<NiTriStripsPtr> merged;
    // Items from here on were not taken by the last merge and draw one by one.
    uint32_t restStart = 0;
    uint32_t unwelded = 0;

private:
    // The welded copies and the items drawn one by one.
    uint32_t DrawOpaque(NiCamera& camera, NiDX9Renderer& renderer, uint32_t renderMode);
    uint32_t DrawItems(NiCamera& camera, NiDX9Renderer& renderer, uint32_t renderMode, size_t start,
                       bool skipHidden, bool opaque);
};
