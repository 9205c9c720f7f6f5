#pragma once
// What a frame culls and what it draws: the grid of the registered objects
// through which the visible ones are found, the test that decides whether an
// object is drawn in a render mode, and the nearest and farthest depth of
// what the main view draws, which the shadow camera is narrowed to.

#include "graphicobjects/GraphicObjectGrid.h"

#include <cstdint>
#include <functional>
#include <vector>

class GameObject;
class GraphicObject;
class NiCamera;
class NiViewFrustum;

class SceneVisibility
{
public:
    GraphicObjectGrid& Grid() { return m_kGrid; }

    // Whether the object is drawn in the render mode: inside the culler's side
    // planes, within its hide and show distances (scaled by the options' hide
    // factor), and allowed by its flags and the water reflection options. The
    // graphic takes its camera distance, pass mask and fade from the test.
    static bool Test(GraphicObject* graphic, GameObject& object, NiCamera& culler,
                     NiCamera* depthCamera, uint32_t renderMode, float hideMultiplier);

    // Visits the objects the grid finds in the camera's view that have a
    // graphic to draw (every one of them in the debug view).
    void ForEachDrawn(NiCamera& camera, bool debugView,
                      const std::function<void(GameObject&, GraphicObject*)>& visit);

    // The depth bounds start empty for a main view's walk, grow by every
    // object drawn and end clamped to the camera's frustum.
    void ResetDepthBounds();
    void AddDepthRange(float nearDepth, float farDepth);
    void ClampDepthBounds(const NiViewFrustum& frustum);
    float GetNearBound() const { return m_fNearBound; }
    float GetFarBound() const { return m_fFarBound; }

private:
    GraphicObjectGrid m_kGrid;
    // Kept from frame to frame for its storage.
    std::vector<GraphicObjectGrid::VisiblePair> m_kPairs;
    float m_fNearBound = 1.0f;
    float m_fFarBound = 100.0f;
};
