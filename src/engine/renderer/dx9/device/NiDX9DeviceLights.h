#pragma once
// The engine's lights as Direct3D fixed-function lights: one device light per
// engine light, exactly the lights of the current effect state enabled, the
// ambient lights folded into the AMBIENT state, and LIGHTING and the material
// colour sources following the geometry's texturing and vertex colours.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "platform/d3d9/D3D9.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class NiD3DRenderState;
class NiDynamicEffect;
class NiEffectStateSet;
class NiLight;
class NiTexturingProperty;
class NiVertexColorProperty;

class NiDX9DeviceLights : public NiRefObject
{
public:
    NiDX9DeviceLights(NiD3DRenderState* renderState, IDirect3DDevice9* device);
    ~NiDX9DeviceLights() override;
    NiDX9DeviceLights(const NiDX9DeviceLights&) = delete;
    NiDX9DeviceLights& operator=(const NiDX9DeviceLights&) = delete;

    // Lighting for the next draw; null properties count as their defaults.
    void SetState(const NiEffectStateSet* effects, const NiTexturingProperty* texturing,
                  const NiVertexColorProperty* vertexColor);
    // Disables the light's slot and forgets it. Lights call it while they
    // are destroyed, so it only compares the address.
    void RemoveLight(const NiDynamicEffect* light);
    void RemoveAllLights();
    // Disables every enabled light and forgets the effect state applied
    // last, so the next SetState enables its lights again.
    void DisableAllLights();
    // LIGHTING off, no ambient, colours from the material.
    void ResetState();

    size_t GetEnabledCount() const { return m_kEnabled.size(); }

private:
    struct LightRecord
    {
        D3DLIGHT9 m_kLight;
        uint32_t m_uiRevision = 0;
        DWORD m_uiSlot = 0;
        bool m_bUnused = false;
        bool m_bEnabled = false;
    };

    void UpdateLights(const NiEffectStateSet* effects);
    LightRecord& RecordFor(const NiLight* light);
    static void BuildLight(const NiLight& light, D3DLIGHT9& out);
    void SetMaterialSources(uint32_t emissive, uint32_t ambientAndDiffuse);

    std::unordered_map<const NiDynamicEffect*, std::unique_ptr<LightRecord>> m_kLights;
    std::vector<LightRecord*> m_kEnabled;
    IDirect3DDevice9* m_pkDevice = nullptr;
    NiD3DRenderState* m_pkRenderState = nullptr;
    const NiEffectStateSet* m_pkLastEffects = nullptr;
    bool m_bLastLightsOn = false;
    uint32_t m_uiApplyMode = 0;
    bool m_bLightsOn = false;
    uint32_t m_uiLastSourceMode = 0;
};

using NiDX9DeviceLightsPtr = NiRefPtr<NiDX9DeviceLights>;
