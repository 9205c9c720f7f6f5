#pragma once
// What park objects need of the game terrain: the heated, cooled and
// highlighted cells follow heat radiators and cooling units as they are
// placed, switched, moved or removed, visitors judge their surroundings, the
// plants ask for the ground of a cell, and ground edits from the network
// refresh the cells they changed.

#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "park/world/EnvironmentValues.h"

#include <cstdint>
#include <set>

class AppTerrainLink
{
public:
    virtual ~AppTerrainLink() = default;

    // Recomputes the cells of the object's kind (HEATRADIATOR or COOLINGUNIT)
    // and shows its area. With allOthers the object itself is left out of the
    // sums, as when it goes away.
    virtual void UpdateInfluenceArea(GameObject& object, bool allOthers) = 0;
    // Dims the whole influence display while build mode shows an influence
    // area for the object, and clears it for none or an object without one:
    // what an earlier update lightened is taken away.
    virtual void ResetInfluenceOverlay(GameObject* object) = 0;
    // Keeps the object's INFLUENCEOFFSET where its area may lie; reset first
    // puts the area back onto the object, as when it is moved in hand.
    virtual void ClampInfluenceOffset(GameObject& object, bool reset) = 0;
    // The sums that values asks for over the cells within the radius around
    // the object's TRANSLATION; false when the terrain cannot evaluate there.
    virtual bool EvaluateEnvironment(GameObjectPtr object, float radius,
                                     EnvironmentValues& values) = 0;
    // The ground object of the cell (with its HARDNESS); null outside the grid.
    virtual GameObjectPtr GetCellObject(int32_t cell) = 0;
    // Tells the users of the cells that a ground edit changed these cells:
    // heights, then layers and shading, then surfaces. Cells outside the
    // terrain are passed over.
    virtual void RefreshCells(const std::set<int32_t>& cells) = 0;
    // Moves the water surface; broadcast tells the clients of a location service.
    virtual void SetWaterLevel(float level, bool broadcast) = 0;
    // Creates an empty level; false, with nothing reset, for sizes the base
    // terrain refuses.
    virtual bool NewTerrain(int32_t tiles, int32_t cellsPerTileSide, float cellSize) = 0;
};
