#pragma once
// The focus and selection display as the graphic system drives it: its
// start-up and shutdown, the ids of the focused objects, the ground its layer
// geometries lie on, the pass switches and its drawing steps in the frame.

#include "graphicobjects/GraphicsCoreLink.h"

#include <cstdint>
#include <vector>

class NiCamera;
class NiNode;

class FocusSystemLink
{
public:
    virtual ~FocusSystemLink() = default;
    virtual bool Initialize() = 0;
    virtual void Shutdown() = 0;
    virtual const std::vector<uint32_t>& GetFocusList() const = 0;
    // The scene root of the four layer geometries.
    virtual void SetLayerGround(NiNode* ground) = 0;
    virtual void SetShadowPass(bool on) = 0;
    virtual void SetDepthPass(bool on) = 0;
    virtual void Update(NiCamera& camera, float time) = 0;
    virtual void DrawInfluenceBorders(NiCamera& camera) = 0;
    virtual void DrawLayers(NiCamera& camera) = 0;
    virtual void DrawArrow(NiCamera& camera) = 0;
    // Highlights the focused object (hovered false) or the hovered one.
    virtual void DrawSelectionHighlight(NiCamera& camera, bool hovered) = 0;
    virtual bool ReapplyShaders() = 0;
    // Shows a ground patch on the focus layer in this frame.
    virtual bool DrawLayerGeometry(const GraphicsCoreLink::LayerRequest& request) = 0;
};
