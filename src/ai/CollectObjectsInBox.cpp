/*
 * Turns the box around an object into a set of terrain cells, then asks the cell partition for the
 * ids in them.
 */
#include "ai/CollectObjectsInBox.h"

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

bool CollectObjectsInBox(GameObjectPtr object, const NiPoint3& extents, const NiPoint3& offset,
                         std::set<int32_t>& out, bool actors, bool obstacles)
{
    if (!object)
    {
        return false;
    }
    const NiPoint3* translation = object->FindVariableQuiet<NiPoint3>(TRANSLATION);
    const NiPoint3* rotation = object->FindVariableQuiet<NiPoint3>(ROTATION);
    // The offset is added as it is, not turned by the heading. An object without TRANSLATION
    // counts as standing at the origin.
    const NiPoint3 centre = (translation ? *translation : NiPoint3(0.0f, 0.0f, 0.0f)) + offset;
    const float heading = rotation ? rotation->z : 0.0f;
    std::set<int32_t> cells;
    // Extents of 4 by 6 become 2 and 3; extents.z is not used.
    if (!TERRAIN().GetCellsInRectangle(cells, centre.x, centre.y, 0.5f * extents.x,
                                       0.5f * extents.y, heading))
    {
        return false;
    }
    CELLPARTITIONSYSTEM().GetObjectsInCells(out, cells, actors, obstacles);
    return true;
}
