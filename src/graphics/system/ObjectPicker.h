#pragma once
// Which registered object lies under a screen point: a colour pass of the
// pickable visible objects read back under the point, or a ray against the
// pick root, which holds the registered models while ray picking is used.
// Owned by the graphic system, whose registry and visible set it reads.

#include "engine/main/object/NiRefPtr.h"
#include "engine/main/scene/NiNode.h"
#include "graphicobjects/GraphicObjectGrid.h"

#include <cstdint>
#include <memory>
#include <vector>

class ColorPicker;
class GameObject;
class GraphicObject;
class GraphicSystemImpl;
class NiAVObject;
class NiCamera;
class NiRayPicker;

class ObjectPicker
{
public:
    explicit ObjectPicker(GraphicSystemImpl& graphics);
    ~ObjectPicker();
    ObjectPicker(const ObjectPicker&) = delete;
    ObjectPicker& operator=(const ObjectPicker&) = delete;

    // The colour picker over the current renderer when colour picking is on,
    // then the ray picker; false without a Direct3D renderer for colours.
    bool Initialize();
    // A fresh ray picker with an empty pick root, when ray picking is used.
    bool CreateRayPicker();
    void Release();
    // The colour picker's part of a device reset: false when it stays
    // suspended afterwards.
    bool OnDeviceReset(bool before);

    void SetColorPicking(bool on) { m_bColorPicking = on; }
    void SetRayPicking(bool on) { m_bRayPicking = on; }
    bool IsRayPickingUsed() const { return !m_bColorPicking || m_bRayPicking; }
    // A registered model joins or leaves the pick root.
    void AddModel(NiAVObject* root);
    void RemoveModel(NiAVObject* root);

    // The id of the registered object under the point; 0 for none.
    uint32_t Pick(NiCamera& camera, int32_t x, int32_t y);
    // True while the colour pass walks the visible objects.
    bool IsPickingPass() const { return m_bPickingPass; }
    bool IsLeftOutOfPick(const GameObject& object, const GraphicObject& graphic,
                         uint32_t chasedId) const;
    uint32_t ResolvePickedId(const NiAVObject* model) const;

    NiNode* GetPickRoot() const { return m_spPickRoot; }
    NiRayPicker* GetRayPicker() const { return m_pkRayPicker.get(); }
    // The pick root and the ray picker, in bytes.
    uint32_t GetMemoryUsage() const;

private:
    // The object the camera's master chases, which is left out while near.
    uint32_t ChasedId() const;
    const NiAVObject* PickByColor(NiCamera& camera, int32_t x, int32_t y);
    const NiAVObject* PickByRay(NiCamera& camera, int32_t x, int32_t y);
    // Draws the object's pick form in the next colour; false when its icon's
    // quad stood in for it beyond its far distance.
    bool DrawPickForm(NiCamera& camera, GameObject& object, GraphicObject& graphic,
                      bool attachments);
    // The objects whose pick forms draw after the top objects: parts and
    // children, listed while the top objects are walked.
    void DrawLaterPickForms(NiCamera& camera, const std::vector<uint32_t>& ids, uint32_t chasedId);
    void DrawGroundPickForm(NiCamera& camera);

    GraphicSystemImpl& m_kGraphics;
    NiRefPtr<ColorPicker> m_spColorPicker;
    NiNodePtr m_spPickRoot;
    std::unique_ptr<NiRayPicker> m_pkRayPicker;
    bool m_bColorPicking = true;
    bool m_bRayPicking = false;
    bool m_bPickingPass = false;
    std::vector<GraphicObjectGrid::VisiblePair> m_kVisiblePairs;
};
