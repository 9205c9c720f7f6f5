/*
 * Turns the engine's light set and vertex color settings into Direct3D 9 fixed-function lighting.
 * SetState runs for what is about to be drawn: it chooses the material color sources, switches
 * lighting on or off and calls UpdateLights only when the effect set or the use of lights has
 * changed. A record for each light remembers its device slot, its last uploaded revision and
 * whether it is enabled, so unchanged lights are not sent again. The list of enabled lights points
 * into the records owned by the light map, so a record must leave that list before it is
 * destroyed.
 */
#include "engine/renderer/dx9/device/NiDX9DeviceLights.h"

#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/scene/lights/NiDirectionalLight.h"
#include "engine/main/scene/lights/NiEffectStateSet.h"
#include "engine/main/scene/lights/NiSpotLight.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/renderer/NiD3DRenderState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Lights dimmer than this count as off.
constexpr float kNiDX9MinDimmer = 0.01f;
constexpr uint32_t kNiDX9ApplyReplace = 0;

D3DCOLORVALUE NiDX9LightColor(const NiColor& color, float dimmer)
{
    return {color.r * dimmer, color.g * dimmer, color.b * dimmer, 0.0f};
}

D3DVECTOR NiDX9Vector(const NiPoint3& point)
{
    return {point.x, point.y, point.z};
}

uint32_t NiDX9AmbientChannel(float value)
{
    // Clamping comes before the conversion because a negative float cannot be converted to an
    // unsigned integer. Summed lights can pass 1: a value of 1.3 gives 255, and 0.5 gives 127, as
    // the fraction is cut off.
    return static_cast<uint32_t>(std::clamp(value * 255.0f, 0.0f, 255.0f));
}

} // namespace

NiDX9DeviceLights::NiDX9DeviceLights(NiD3DRenderState* renderState, IDirect3DDevice9* device)
    : m_pkDevice(device), m_pkRenderState(renderState)
{
    m_pkDevice->AddRef();
    ResetState();
}

NiDX9DeviceLights::~NiDX9DeviceLights()
{
    // The enabled list goes first, since its pointers refer to records that the map destroys.
    m_kEnabled.clear();
    m_kLights.clear();
    m_pkDevice->Release();
}

void NiDX9DeviceLights::ResetState()
{
    m_pkRenderState->SetRenderState(D3DRS_AMBIENT, 0);
    m_pkRenderState->SetRenderState(D3DRS_LIGHTING, FALSE);
    m_pkRenderState->SetRenderState(D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL);
    m_pkRenderState->SetRenderState(D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL);
    m_pkRenderState->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
    // These remembered values must match the render states set above, because SetState skips a
    // change it believes is already in place.
    m_pkLastEffects = nullptr;
    m_bLastLightsOn = false;
    m_bLightsOn = false;
    m_uiApplyMode = 0;
    m_uiLastSourceMode = NiVertexColorProperty::SOURCE_IGNORE;
}

void NiDX9DeviceLights::SetMaterialSources(uint32_t emissive, uint32_t ambientAndDiffuse)
{
    m_pkRenderState->SetRenderState(D3DRS_EMISSIVEMATERIALSOURCE, emissive);
    m_pkRenderState->SetRenderState(D3DRS_AMBIENTMATERIALSOURCE, ambientAndDiffuse);
    m_pkRenderState->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, ambientAndDiffuse);
}

void NiDX9DeviceLights::SetState(const NiEffectStateSet* effects,
                                 const NiTexturingProperty* texturing,
                                 const NiVertexColorProperty* vertexColor)
{
    if (texturing)
    {
        m_uiApplyMode = texturing->GetApplyMode();
        const NiTexturingProperty::Map* base = texturing->GetMap(NiTexturingProperty::BASE_INDEX);
        // A replacing base texture is drawn unlit.
        if (base && base->m_spTexture && m_uiApplyMode == kNiDX9ApplyReplace)
        {
            // Only the lighting switch changes here. The remembered effects and sources still
            // describe the device, so the next lit object with the same set needs no light update.
            m_pkRenderState->SetRenderState(D3DRS_LIGHTING, FALSE);
            return;
        }
    }

    const uint32_t source =
        vertexColor ? vertexColor->GetSourceMode() : NiVertexColorProperty::SOURCE_IGNORE;
    const uint32_t lighting =
        vertexColor ? vertexColor->GetLightingMode() : NiVertexColorProperty::LIGHTING_E_A_D;
    if (lighting == NiVertexColorProperty::LIGHTING_E_A_D)
    {
        // The source mode says which part of the material the vertex color replaces: the emissive
        // part, or ambient and diffuse together. Any other mode takes everything from the
        // material.
        if (source != m_uiLastSourceMode)
        {
            if (source == NiVertexColorProperty::SOURCE_EMISSIVE)
            {
                SetMaterialSources(D3DMCS_COLOR1, D3DMCS_MATERIAL);
            }
            else if (source == NiVertexColorProperty::SOURCE_AMB_DIFF)
            {
                SetMaterialSources(D3DMCS_MATERIAL, D3DMCS_COLOR1);
            }
            else
            {
                SetMaterialSources(D3DMCS_MATERIAL, D3DMCS_MATERIAL);
            }
            m_uiLastSourceMode = source;
        }
        m_bLightsOn = true;
    }
    else if (source == NiVertexColorProperty::SOURCE_IGNORE ||
             source == NiVertexColorProperty::SOURCE_AMB_DIFF)
    {
        // Emissive-only lighting keeps the lighting stage on but enables no lights and sets
        // ambient to black. Vertex colors left as the emissive source by an earlier object have to
        // be switched back to the material, or they would still show.
        m_bLightsOn = false;
        if (m_uiLastSourceMode == NiVertexColorProperty::SOURCE_EMISSIVE)
        {
            SetMaterialSources(D3DMCS_MATERIAL, D3DMCS_MATERIAL);
            m_uiLastSourceMode = NiVertexColorProperty::SOURCE_IGNORE;
        }
    }
    else
    {
        // Emissive-only lighting with vertex colors as the emissive source needs no calculation,
        // so the vertex color is drawn directly with lighting off.
        m_pkRenderState->SetRenderState(D3DRS_LIGHTING, FALSE);
        return;
    }

    m_pkRenderState->SetRenderState(D3DRS_LIGHTING, TRUE);
    // Sets are compared by address only; a change inside the same set is not noticed here until
    // DisableAllLights or ResetState has cleared the remembered pointer.
    if (effects != m_pkLastEffects || m_bLightsOn != m_bLastLightsOn)
    {
        UpdateLights(effects);
        m_pkLastEffects = effects;
        m_bLastLightsOn = m_bLightsOn;
    }
}

NiDX9DeviceLights::LightRecord& NiDX9DeviceLights::RecordFor(const NiLight* light)
{
    std::unique_ptr<LightRecord>& record = m_kLights[light];
    if (!record)
    {
        record = std::make_unique<LightRecord>();
        // The slot is read once, when the record is made, and later calls use the stored number,
        // so the light's index must not change while its record exists.
        record->m_uiSlot = static_cast<DWORD>(light->GetIndex());
    }
    return *record;
}

void NiDX9DeviceLights::UpdateLights(const NiEffectStateSet* effects)
{
    // All enabled lights are first marked unused, the loop below clears the mark on those still
    // wanted, and the rest are disabled at the end. A light found in both the old and the new set
    // is therefore never switched off and on again.
    for (LightRecord* record : m_kEnabled)
    {
        record->m_bUnused = true;
    }
    float ambient[3] = {0.0f, 0.0f, 0.0f};
    if (m_bLightsOn && effects)
    {
        for (const NiDynamicEffect* effect : effects->GetLights())
        {
            const int32_t kind = effect->GetEffectType();
            // The kind is checked before the cast, as effects above EFFECT_SPOT are not treated as
            // lights.
            if (kind > NiDynamicEffect::EFFECT_SPOT || !effect->GetSwitch())
            {
                continue;
            }
            const auto* light = static_cast<const NiLight*>(effect);
            if (light->GetDimmer() < kNiDX9MinDimmer)
            {
                continue;
            }
            // Ambient lights take no device slot; their colors, scaled by the dimmer, add up to
            // one global ambient value.
            if (kind == NiDynamicEffect::EFFECT_AMBIENT)
            {
                const NiColor& colour = light->GetAmbientColor();
                ambient[0] += colour.r * light->GetDimmer();
                ambient[1] += colour.g * light->GetDimmer();
                ambient[2] += colour.b * light->GetDimmer();
                continue;
            }
            // This has to be asked before RecordFor, which inserts the missing entry. A new record
            // is always uploaded, whatever its revision number starts as.
            const bool created = m_kLights.find(light) == m_kLights.end();
            LightRecord& record = RecordFor(light);
            if (created || record.m_uiRevision != light->GetRevisionID())
            {
                BuildLight(*light, record.m_kLight);
                record.m_uiRevision = light->GetRevisionID();
                m_pkDevice->SetLight(record.m_uiSlot, &record.m_kLight);
            }
            if (!record.m_bEnabled)
            {
                m_pkDevice->LightEnable(record.m_uiSlot, TRUE);
                record.m_bEnabled = true;
                m_kEnabled.push_back(&record);
            }
            record.m_bUnused = false;
        }
    }
    std::erase_if(m_kEnabled, [this](LightRecord* record) {
        if (!record->m_bUnused)
        {
            return false;
        }
        m_pkDevice->LightEnable(record->m_uiSlot, FALSE);
        record->m_bEnabled = false;
        return true;
    });
    // With lights off or no effect set the sums are still zero, so this also clears the ambient
    // color of the previous set.
    m_pkRenderState->SetRenderState(
        D3DRS_AMBIENT, 0xFF000000 | NiDX9AmbientChannel(ambient[0]) << 16 |
                           NiDX9AmbientChannel(ambient[1]) << 8 | NiDX9AmbientChannel(ambient[2]));
}

void NiDX9DeviceLights::BuildLight(const NiLight& light, D3DLIGHT9& out)
{
    out = D3DLIGHT9();
    const int32_t kind = light.GetEffectType();
    if (kind == NiDynamicEffect::EFFECT_DIRECTIONAL)
    {
        out.Type = D3DLIGHT_DIRECTIONAL;
        out.Direction =
            NiDX9Vector(static_cast<const NiDirectionalLight&>(light).GetWorldDirection());
    }
    else
    {
        // UpdateLights has already taken out ambient lights and higher kinds, so whatever is not
        // directional is handled as a point light, with the spot values added on top.
        const auto& point = static_cast<const NiPointLight&>(light);
        out.Type = D3DLIGHT_POINT;
        out.Position = NiDX9Vector(point.GetWorldTranslate());
        if (kind == NiDynamicEffect::EFFECT_SPOT)
        {
            const auto& spot = static_cast<const NiSpotLight&>(light);
            out.Type = D3DLIGHT_SPOT;
            out.Direction = NiDX9Vector(spot.GetWorldDirection());
            // There is no fully lit inner cone, so the falloff starts at the axis. For the outer
            // cone, a spot angle of 45 degrees gives a Phi of pi / 2, which is 90 degrees in full.
            out.Theta = 0.0f;
            // The engine's angle is half the cone.
            out.Phi = spot.GetSpotAngle() * std::numbers::pi_v<float> / 90.0f;
            out.Falloff = spot.GetSpotExponent();
        }
        // This is the largest range Direct3D 9 accepts, which leaves the fading with distance to
        // the attenuation factors.
        out.Range = std::sqrt(std::numeric_limits<float>::max());
        out.Attenuation0 = point.GetConstantAttenuation();
        out.Attenuation1 = point.GetLinearAttenuation();
        out.Attenuation2 = point.GetQuadraticAttenuation();
    }
    const float dimmer = light.GetDimmer();
    out.Ambient = NiDX9LightColor(light.GetAmbientColor(), dimmer);
    out.Diffuse = NiDX9LightColor(light.GetDiffuseColor(), dimmer);
    out.Specular = NiDX9LightColor(light.GetSpecularColor(), dimmer);
}

void NiDX9DeviceLights::RemoveLight(const NiDynamicEffect* light)
{
    // The light serves only as a key and is not read; the slot comes from the record.
    const auto found = m_kLights.find(light);
    if (found == m_kLights.end())
    {
        return;
    }
    LightRecord* record = found->second.get();
    if (record->m_bEnabled)
    {
        m_pkDevice->LightEnable(record->m_uiSlot, FALSE);
        // The pointer must be gone from the enabled list before the map entry, and the record with
        // it, is erased below.
        std::erase(m_kEnabled, record);
    }
    m_kLights.erase(found);
}

void NiDX9DeviceLights::RemoveAllLights()
{
    // Disabling comes first because it needs the slots stored in the records.
    DisableAllLights();
    m_kLights.clear();
}

void NiDX9DeviceLights::DisableAllLights()
{
    for (LightRecord* record : m_kEnabled)
    {
        m_pkDevice->LightEnable(record->m_uiSlot, FALSE);
        record->m_bEnabled = false;
    }
    m_kEnabled.clear();
    // Forgetting the set makes the next lit SetState with a set enable its lights again, even if
    // it is the same one. The records stay, so unchanged lights need no new upload.
    m_pkLastEffects = nullptr;
}
