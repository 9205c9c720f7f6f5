#pragma once
// The engine's software mouse cursor: a textured 32 by 32 pixel screen
// polygon drawn by its own pixel-space camera, kept in whole pixels inside a
// rectangle, with a hot spot and a show counter. The graphics core's cursor
// builds on it and decides what the flags mean.

#include "engine/main/geometry/screen/NiScreenGeometry.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiScreenSpaceCamera.h"
#include "engine/main/texture/NiTexture.h"

#include <cstdint>

class NiCursor : public NiObject
{
    NI_DECLARE_CLASS;

public:
    static constexpr int32_t SIZE = 32;

    explicit NiCursor(NiRenderer* renderer);
    ~NiCursor() override;

    void GetDebugStrings(NiDebugStrings& strings) const override;
    // Counts up for true and down for false; shown while the count is above 0.
    virtual int32_t Show(bool show);
    // Each coordinate is taken only inside the rectangle; true when one changed.
    virtual bool SetPosition(float time, int32_t x, int32_t y);
    virtual bool Move(float time, int32_t dx, int32_t dy);
    virtual void Draw();
    virtual void SetFlags(uint32_t flags) { m_uiFlags = flags; }
    // False, keeping the previous image, when the file cannot be read.
    virtual bool SetImage(const char* fileName);
    virtual bool UpdateScreenPosition();

    void SetHotSpot(uint32_t x, uint32_t y)
    {
        m_uiHotSpotX = x;
        m_uiHotSpotY = y;
    }
    // Allowed positions: left <= x < right, top <= y < bottom.
    void SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    uint32_t GetFlags() const { return m_uiFlags; }
    int32_t GetX() const { return m_kX.m_iPosition; }
    int32_t GetY() const { return m_kY.m_iPosition; }
    int32_t GetShowCount() const { return m_iShowCount; }
    uint32_t GetImageWidth() const { return m_uiImageWidth; }
    uint32_t GetImageHeight() const { return m_uiImageHeight; }
    NiTexture* GetTexture() const { return m_spTexture; }
    NiScreenGeometry* GetPolygon() const { return m_spPolygon; }
    NiScreenSpaceCamera* GetCamera() const { return m_spCamera; }

protected:
    // One axis of the cursor: its position, kept in low <= position < high.
    struct Axis
    {
        // Takes the value when it differs and lies inside the range.
        bool Take(int32_t value);
        // Where a step leads: a step that would leave the range is dropped
        // whole rather than clamped.
        int32_t Step(int32_t delta) const;

        int32_t m_iPosition = 0;
        int32_t m_iLow = 0;
        int32_t m_iHigh = 0;
    };

    // Builds the screen polygon around the hot spot; runs once, for the first
    // image. Cursors drawn another way build their own geometry here.
    virtual void RebuildGeometry();
    void PlacePolygon();

    NiRendererPtr m_spRenderer;
    NiRefPtr<NiScreenSpaceCamera> m_spCamera;
    uint32_t m_uiFlags = 0;
    uint32_t m_uiHotSpotX = 0;
    uint32_t m_uiHotSpotY = 0;
    uint32_t m_uiImageWidth = 0;
    uint32_t m_uiImageHeight = 0;
    NiRefPtr<NiZBufferProperty> m_spZBuffer;
    NiRefPtr<NiTexture> m_spTexture;
    NiRefPtr<NiTexturingProperty> m_spTexturing;
    NiRefPtr<NiScreenGeometry> m_spPolygon;
    Axis m_kX;
    Axis m_kY;
    int32_t m_iShowCount = 0;
};
using NiCursorPtr = NiRefPtr<NiCursor>;
