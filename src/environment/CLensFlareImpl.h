#pragma once
// The sun's lens flare: seven textured screen rectangles on the line from the
// sun's point on the screen through the screen centre, brightest when the sun
// is near the centre. The elements are drawn with the GUI, after the 3D scene;
// the weather decides every frame whether the flare may show.

#include "core/Singleton.h"
#include "engine/main/geometry/screen/NiScreenGeometry.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "environment/GraphicResourceHold.h"
#include "environment/TimerUpdate.h"
#include "graphics/scene/LensFlareLink.h"

#include <array>

class NiCamera;
struct EventData;

class CLensFlareImpl : public LensFlareLink
{
public:
    // Where each element sits between the sun (0) and its mirror point (1),
    // its size, and the flare texture it shows.
    struct ElementLayout
    {
        float position;
        float size;
        uint32_t texture;
    };
    static const std::array<ElementLayout, ElementCount> kLayout;

    CLensFlareImpl() = default;
    ~CLensFlareImpl() override;
    CLensFlareImpl(const CLensFlareImpl&) = delete;
    CLensFlareImpl& operator=(const CLensFlareImpl&) = delete;

    bool Initialize() override;
    void Shutdown() override;
    NiAVObject* GetElement(uint32_t index) const override;
    // Shows or hides the flare during a run; the GUI screen follows.
    void SetEnabled(bool on);
    bool Update(const EventData& event);
    // Lays the flare out for the camera and the sun's direction, or hides it.
    void Place(const NiCamera* camera, const NiPoint3& sunDirection, float width, float height);

    NiMaterialProperty* GetMaterial() const { return m_spMaterial; }

    bool enabled = false;
    // Written by the weather system every frame.
    bool permitted = false;

private:
    void Hide();

    GraphicResourceHold m_kResources;
    std::array<NiRefPtr<NiScreenGeometry>, ElementCount> m_aspElements;
    NiMaterialPropertyPtr m_spMaterial;
    bool m_bInitialized = false;
    TimerUpdate<CLensFlareImpl> m_kTimerUpdate{"CLensFlareImpl::Update", this,
                                               &CLensFlareImpl::Update};
};

inline CLensFlareImpl& LENSFLARE()
{
    return Singleton<CLensFlareImpl>::Instance();
}
