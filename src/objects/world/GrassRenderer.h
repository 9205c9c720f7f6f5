#pragma once
// The grass renderer of the plant system: one of two kinds, chosen by the
// alpha-blended grass setting, made and driven by the graphics core. The plant
// system hands it the objects whose graphics come and go, and the terrain the
// cells it changed.

#include <cstdint>
#include <set>

class GameObject;
class NiCamera;

class GrassRenderer
{
public:
    // Kinds of changed-cell report that rebuild grass: surfaces or snow, and heights.
    static constexpr int32_t kSurfacesChanged = 0;
    static constexpr int32_t kHeightsChanged = 1;

    virtual ~GrassRenderer() = default;
    // Loads the settings and atlas and makes the blades of cellCount terrain cells.
    virtual bool Initialize(uint32_t cellCount) = 0;
    virtual void Release() = 0;
    // Puts the renderer's shader on its geometry again after a shader reload.
    virtual bool ReapplyShaders() = 0;
    virtual bool CellsChanged(int32_t kind, const std::set<int32_t>& cells) = 0;
    // Culling, fading and geometry rebuilding of one frame; gameTime in seconds.
    virtual bool Update(NiCamera* camera, float gameTime) = 0;
    virtual void Draw(NiCamera& camera, bool shadows) = 0;
    // Chooses the shadow-map generation shader; false where grass casts no shadow.
    virtual bool SetShadowGeneration(bool on) = 0;
    // A game object's graphic joined or left the graphic system.
    virtual void OnObjectAdded(GameObject& object) = 0;
    virtual void OnObjectRemoved(GameObject& object) = 0;
    virtual void SetAnimation(bool on) = 0;
};
