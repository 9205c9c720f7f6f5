#pragma once
// The tiled ground of the level.

#include <cstdint>

class NiCamera;
class NiNode;
class NiTexture;

class GroundViewerLink
{
public:
    virtual ~GroundViewerLink() = default;
    virtual NiNode* GetRootNode() const = 0;
    // Vertices along one side of a ground tile.
    virtual uint32_t GetTileResolution() const = 0;
    // Builds the tiles over the terrain as it is now, unless they were built
    // for a terrain of the same size; true when the ground is built. A level
    // of another size needs new tiles, an empty terrain has none.
    virtual bool FitTerrain(bool normalMapping) = 0;
    // False when the ground does not take the option.
    virtual bool SetNormalMapping(bool on) = 0;
    virtual void SetWireframe(bool on) = 0;
    virtual void SetShadows(bool on) = 0;
    virtual void SetDepthPass(bool on) = 0;
    virtual void Draw(NiCamera& camera) = 0;
    virtual void DrawPick(NiCamera& camera) = 0;
    // Both low flags set: the caustics are complete.
    virtual uint32_t GetCausticsMode() const = 0;
    virtual float GetDeepSeaFactor() const = 0;
    virtual bool ReapplyShaders() = 0;
    virtual void ReleaseTiles() = 0;
    // The texture of the current ground surface, or null.
    virtual NiTexture* GetSurfaceTexture() const = 0;
    // Tiles a side of the ground grid, and vertices a side of one tile.
    virtual int32_t GetGroundTilesPerSide() const = 0;
    virtual int32_t GetGroundVerticesPerTile() const = 0;
};
