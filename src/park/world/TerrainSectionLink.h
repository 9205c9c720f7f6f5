#pragma once
// The terrain's part of a save game or location file, and what loading a
// location needs of the terrain besides: clearing the world before the file's
// objects arrive, the level-editor mode that lets every cell accept them, and
// the centre where a location without cameras gets its master camera.

#include "engine/main/math/NiPoint3.h"
#include "park/online/LocationSection.h"

class TerrainSectionLink : public LocationSection
{
public:
    // Resets build mode, economy, date, statistics, messages, user state, all
    // game objects, cameras, level settings and graphic objects.
    virtual void ResetWorld() = 0;
    virtual void SetLevelEditorMode(bool on) = 0;
    // Both horizontal coordinates half the terrain's extent, height 0.
    virtual NiPoint3 GetCentre() const = 0;
};
