#pragma once
// The exterior area: sky dome, panorama, second layer and element nodes.

class NiCamera;
#include "engine/main/math/NiColorA.h"

class ExteriorAreaLink
{
public:
    virtual ~ExteriorAreaLink() = default;
    virtual bool Initialize(const NiColorA& colour) = 0;
    virtual void Shutdown() = 0;
    virtual void SetWireframe(bool on) = 0;
    virtual void Draw(NiCamera& camera, bool skyDome, bool secondLayer, bool firstNode,
                      bool elementNodes) = 0;
    virtual void DrawElementNodes(NiCamera& camera) = 0;
    virtual bool HasElements() const = 0;
    virtual bool HasSecondLayerEntries() const = 0;
    virtual void SetDrawSwitches(bool first, bool second, bool third) = 0;
    // All four background parts on: the area covers the whole background.
    virtual bool CoversBackground() const = 0;
    virtual void SetDepthPass(bool on) = 0;
    virtual bool ReapplyShaders() = 0;
    // The colour behind the sky, also the water mirror's background.
    virtual NiColorA GetSkyColor() const = 0;
};
