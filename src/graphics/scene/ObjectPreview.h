#pragma once
// One game object, with its child objects, drawn into a texture that a GUI
// panel shows, by a camera that orbits the object. The owning screen gives
// it an object and calls Render from its own update, outside the main scene.
// The graphic is either the object's registered one (borrowed) or one made
// for the preview, which goes back to its pool when the preview clears.

#include "core/memory/AllocObject.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "graphicobjects/GraphicObject.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class ObjectPreviewHost;

class ObjectPreview : public AllocObject<ObjectPreview>
{
public:
    enum Mode : int32_t
    {
        MODE_NONE = 0,
        MODE_OWN_GRAPHIC = 1,
        MODE_BORROWED_GRAPHIC = 2
    };
    // Degrees the orbit turns per second.
    static constexpr float kDegreesPerSecond = 36.0f;

    explicit ObjectPreview(ObjectPreviewHost& host);
    ~ObjectPreview();
    ObjectPreview(const ObjectPreview&) = delete;
    ObjectPreview& operator=(const ObjectPreview&) = delete;

    // Makes the camera and the texture; false without a renderer or texture.
    bool Initialize(uint32_t width, uint32_t height);
    // Replaces the texture and clears it to the background; false when the
    // renderer cannot make a target of that size.
    bool CreateTexture(uint32_t width, uint32_t height);

    // Shows the object with its registered graphic, or one made for it;
    // false for id 0 or when no graphic is found or made.
    bool SetObject(uint32_t objectId);
    // Always makes a graphic of its own, its animation stopped.
    bool SetObjectCopy(uint32_t objectId);
    void Clear();
    // Clears the texture to the background colour.
    void ClearTexture();
    void ResetTextureIndex();

    // Advances the orbit and aims the camera at the graphic.
    void UpdateCamera();
    void Render(bool advanceTime);

    NiRenderedTexture* GetTexture() const { return m_spTexture; }
    NiCamera* GetCamera() const { return m_spCamera; }
    GraphicObject* GetGraphic() const { return m_spGraphic; }
    const GameObjectPtr& GetObject() const { return m_spObject; }
    bool HasGraphic() const { return m_bHasGraphic; }
    bool IsInitialised() const { return m_bInitialised; }
    int32_t GetMode() const { return m_iMode; }

    float GetZoom() const { return m_fZoom; }
    void SetZoom(float zoom) { m_fZoom = zoom; }
    float GetAngle() const { return m_fAngle; }
    void SetAngle(float degrees) { m_fAngle = degrees; }
    void SetRotate(bool on) { m_bRotate = on; }
    void SetClockwise(bool on) { m_bClockwise = on; }
    void SetSecondFurPass(bool on) { m_bSecondFurPass = on; }
    void SetEyeOffset(const NiPoint3& offset) { m_kEyeOffset = offset; }
    const NiPoint3& GetTargetOffset() const { return m_kTargetOffset; }
    void SetTargetOffset(const NiPoint3& offset) { m_kTargetOffset = offset; }
    const NiColorA& GetBackground() const { return m_kBackground; }
    void SetBackground(const NiColorA& colour) { m_kBackground = colour; }

private:
    // Finds the object and clears first; null for an unknown id.
    GameObjectPtr Begin(uint32_t objectId);
    // Takes a graphic made for the object; false when none was made.
    bool AdoptNewGraphic(GraphicObject* graphic);
    // Culls and draws a graphic with the preview camera, through the
    // renderer's accumulator when it has one.
    void DrawGraphic(GraphicObject& graphic);
    void DrawWithConstants(GraphicObject& graphic);
    void DrawFur(GraphicObject& graphic);
    void DrawChildren();
    void AdvanceAnimation(bool advanceTime);
    void ClearTarget();

    ObjectPreviewHost& m_kHost;
    NiCameraPtr m_spCamera;
    NiRenderedTexturePtr m_spTexture;
    GameObjectPtr m_spObject;
    // Counted while held: a borrowed graphic stays valid while it is shown.
    GraphicObjectPtr m_spGraphic;
    float m_fZoom = 2.0f;
    float m_fAngle = 0.0f;
    bool m_bHasGraphic = false;
    bool m_bInitialised = false;
    int32_t m_iMode = MODE_NONE;
    bool m_bRotate = false;
    bool m_bClockwise = true;
    bool m_bSecondFurPass = false;
    NiPoint3 m_kEyeOffset{0.0f, 0.0f, 0.0f};
    NiPoint3 m_kTargetOffset{0.0f, 0.0f, 0.0f};
    NiColorA m_kBackground{0.2f, 0.2f, 0.2f, 0.0f};
};
