#pragma once
// What the steps of one scene draw share: the system, the camera and its
// renderer, the split alpha sorter, the clip plane and water data the caller
// handed in, and the frame's render mode.

#include <cstdint>

class BatchRendererLink;
class GraphicSystemImpl;
class NiCamera;
class NiPlaneEq;
class NiRenderer;
class SplitAlphaAccumulator;
struct WaterPlaneDescription;

struct SceneDrawContext
{
    GraphicSystemImpl& graphics;
    NiCamera& camera;
    NiRenderer& renderer;
    SplitAlphaAccumulator& sorter;
    const NiPlaneEq* clipPlane = nullptr;
    WaterPlaneDescription* frameData = nullptr;
    // The batch renderer while batch rendering is on, else null.
    BatchRendererLink* batching = nullptr;
    uint32_t renderMode = 0;
    bool underWater = false;
    bool shadowMapUsed = false;
    // How many graphics the alpha step drew with their fur's shells.
    uint32_t& furGraphicsDrawn;

    // The shadow and depth passes, which draw depth only.
    bool IsSpecial() const;
    bool IsMainView() const;
    bool IsMirror() const;
};
