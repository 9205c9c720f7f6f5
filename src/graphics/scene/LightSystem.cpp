/*
 * Turns game objects that carry the LIGHT flag into engine lights and keeps both in step.
 * ApplyLightSettings is the central path: it reads an object's variables, writes them to its
 * engine light and, for the object with id 0, refreshes the cached values the getters hand out.
 * Initialize builds the master light, and Update repeats the copy for it and for the mapped
 * lights. A changed variable or active colour set therefore shows only after the next
 * ApplyLightSettings.
 */
#include "graphics/scene/LightSystem.h"

#include "core/xml/XMLDocument.h"
#include "engine/main/math/MathHelpers.h"
#include "engine/main/math/NiMath.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/lights/NiAmbientLight.h"
#include "engine/main/scene/lights/NiDirectionalLight.h"
#include "engine/main/scene/lights/NiPointLight.h"
#include "engine/main/scene/lights/NiSpotLight.h"
#include "graphics/scene/LiveMapIds.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"

#include <cmath>
#include <vector>

namespace {
constexpr float kLightHeight = 100000.0f;
constexpr float kDegreesToRadians = Pi / 180.0f;
// The save games' version of the master object's variables.
constexpr int32_t kLightSaveVersion = 0x7FFFFFFF;

NiColor ColorOf(const NiPoint3& point)
{
    return NiColor(point.x, point.y, point.z);
}

// The first matching variable decides the class, so the order matters: an object with both
// SPOTANGLE and ATTENUATION becomes a spot light, one with ATTENUATION and ROTATION a point light.
// With none of the three it becomes an ambient light.
NiRefPtr<NiLight> MakeLightFor(const GameObject& object)
{
    if (object.HasVariable<float>(SPOTANGLE))
    {
        return NiRefPtr<NiLight>(new NiSpotLight);
    }
    if (object.HasVariable<NiPoint3>(ATTENUATION))
    {
        return NiRefPtr<NiLight>(new NiPointLight);
    }
    if (object.HasVariable<NiPoint3>(ROTATION))
    {
        return NiRefPtr<NiLight>(new NiDirectionalLight);
    }
    return NiRefPtr<NiLight>(new NiAmbientLight);
}

// IsKindOf also accepts derived classes, and the engine's spot light derives from its point light,
// so the spot test has to come before the point test. A light of no tested class counts as
// directional.
int32_t MasterKindOf(NiLight* light)
{
    if (NiClassRecord::IsKindOf(NiDirectionalLight::ms_kClassRecord, light))
    {
        return LightSystem::MASTER_DIRECTIONAL;
    }
    if (NiClassRecord::IsKindOf(NiSpotLight::ms_kClassRecord, light))
    {
        return LightSystem::MASTER_SPOT;
    }
    if (NiClassRecord::IsKindOf(NiPointLight::ms_kClassRecord, light))
    {
        return LightSystem::MASTER_POINT;
    }
    return LightSystem::MASTER_DIRECTIONAL;
}
} // namespace

LightSystem::LightSystem()
{
    m_kMasterRotation.MakeZero();
}

LightSystem::~LightSystem()
{
    Release();
}

bool LightSystem::Initialize()
{
    Release();
    m_spMasterObject = NewGameObject(u"master", u"light");
    AddLight(m_spMasterObject);
    Update();
    return true;
}

// Only the object and the lights go; the cached colours, dimmer, sun direction and shadow factor
// keep their last values.
void LightSystem::Release()
{
    m_spMasterObject = nullptr;
    m_spMasterLight = nullptr;
    m_kLights.RemoveAll();
}

// Null when the id has no entry. The map's reference keeps the light alive, so the raw pointer
// holds only until the entry is removed or replaced.
NiLight* LightSystem::GetLight(uint32_t objectId) const
{
    NiRefPtr<NiLight> light;
    m_kLights.GetAt(objectId, light);
    return light;
}

bool LightSystem::AddLight(GameObjectPtr object)
{
    if (!object || !object->GetFlag(LIGHT))
    {
        return false;
    }
    NiRefPtr<NiLight> light = MakeLightFor(*object);
    light->SetSwitch(true);
    object->GetVariable<NiPoint3>(TRANSLATION).z = kLightHeight;
    NiPoint3& rotation = object->GetVariable<NiPoint3>(ROTATION);
    // Written into the object's own variable, where ApplyLightSettings reads it back below. The
    // defaults are in degrees: a DEFAULTPITCH of 90 becomes about 1.571 radians in y, while
    // DEFAULTDIRECTION goes to z.
    rotation =
        NiPoint3(WrapAngleTwoPi(0.0f),
                 WrapAngleTwoPi(object->GetVariable<float>(DEFAULTPITCH) * kDegreesToRadians),
                 WrapAngleTwoPi(object->GetVariable<float>(DEFAULTDIRECTION) * kDegreesToRadians));
    // The master stays out of the map, so RemoveObjectLights and the clean-up in Update cannot
    // drop it.
    if (object->recordName == u"master")
    {
        m_spMasterLight = light;
    }
    else
    {
        m_kLights.SetAt(object->id, light);
    }
    ApplyLightSettings(object);
    return true;
}

void LightSystem::AddObjectLight(GameObject& object)
{
    AddLight(GameObjectPtr(&object));
}

void LightSystem::RemoveObjectLights(uint32_t objectId)
{
    m_kLights.RemoveAt(objectId);
}

void LightSystem::ApplyLightSettings(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    const NiColor ambient = ColorOf(object->GetVariable<NiPoint3>(AMBIENT));
    const NiColor diffuse = ColorOf(object->GetVariable<NiPoint3>(DIFFUSE));
    const NiColor specular = ColorOf(object->GetVariable<NiPoint3>(SPECULAR));
    const float dimmer = object->GetVariable<float>(DIMMER);

    const bool master = object->id == 0;
    NiLight* light = master ? m_spMasterLight.Get() : GetLight(object->id);
    if (!light)
    {
        return;
    }
    if (light == m_spMasterLight)
    {
        m_iMasterKind = MasterKindOf(light);
    }
    // Only the master takes the underwater ambient and diffuse colours; its specular colour and
    // dimmer still come from the object.
    const bool underwater = master && m_iActiveColorSet != kObjectColors;
    const ColorSet& override = m_akColorSets[kUnderwaterColors];
    light->SetAmbientColor(underwater ? override.ambient : ambient);
    // The raised revision number is how the renderer notices that the light's data changed.
    light->IncrementRevisionID();
    light->SetDiffuseColor(underwater ? override.diffuse : diffuse);
    light->IncrementRevisionID();
    light->SetSpecularColor(specular);
    light->IncrementRevisionID();
    light->SetDimmer(dimmer);
    light->IncrementRevisionID();

    // Spot lights pass this test too, being point lights by class; an ambient light needs no
    // placement.
    if (NiClassRecord::IsKindOf(NiDirectionalLight::ms_kClassRecord, light) ||
        NiClassRecord::IsKindOf(NiPointLight::ms_kClassRecord, light))
    {
        NiRotMatrix rotation;
        const NiPoint3 angles = object->GetVariable<NiPoint3>(ROTATION);
        rotation.SetFromAnglesZYX(angles.z, angles.y, angles.x);
        light->SetTranslate(object->GetVariable<NiPoint3>(TRANSLATION));
        light->SetRotate(rotation);
    }
    if (auto* point = NiDynamicCast<NiPointLight>(light))
    {
        const NiPoint3 attenuation = object->GetVariable<NiPoint3>(ATTENUATION);
        point->SetConstantAttenuation(attenuation.x);
        point->SetLinearAttenuation(attenuation.y);
        point->SetQuadraticAttenuation(attenuation.z);
    }
    if (auto* spot = NiDynamicCast<NiSpotLight>(light))
    {
        spot->SetSpotAngle(object->GetVariable<float>(SPOTANGLE));
        spot->SetSpotExponent(object->GetVariable<float>(SPOTEXPONENT));
    }
    // Carries the local transform set above into the light's world transform.
    light->Update(0.0f, false);

    if (master)
    {
        // Takes the object's values rather than the light's, which may hold the underwater colours
        // at this moment.
        ColorSet& cache = m_akColorSets[kObjectColors];
        cache.ambient = ambient;
        cache.diffuse = diffuse;
        cache.specular = specular;
        m_fDimmer = dimmer;
        m_kMasterRotation = light->GetRotate();
        m_kMasterTranslation = light->GetTranslate();
        // The engine's directional light shines along its local x axis, so the rotated x axis is
        // the sun's direction. It is scaled to length 1 unless the length is 0, which would divide
        // by zero.
        m_kSunDirection = m_kMasterRotation * NiPoint3(1.0f, 0.0f, 0.0f);
        const float length = m_kSunDirection.Length();
        if (length > 0.0f)
        {
            m_kSunDirection = m_kSunDirection * (1.0f / length);
        }
    }
}

void LightSystem::Update()
{
    ApplyLightSettings(m_spMasterObject);
    for (const uint32_t id : LiveMapIds(m_kLights))
    {
        if (GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id))
        {
            ApplyLightSettings(object);
        }
        else
        {
            // The object is gone, so its light goes too. Removing it here does not disturb the
            // loop, which walks a copy of the ids.
            m_kLights.RemoveAt(id);
        }
    }
}

// Reaches only the lights that exist at the call: a light added later is not attached to nodes
// passed to AttachAffectedNode before.
template <typename Operation> void LightSystem::ForEachLight(Operation operation) const
{
    if (m_spMasterLight)
    {
        operation(*m_spMasterLight);
    }
    for (auto pos = m_kLights.GetFirstPos(); pos;)
    {
        uint32_t id = 0;
        NiRefPtr<NiLight> light;
        m_kLights.GetNext(pos, id, light);
        if (light)
        {
            operation(*light);
        }
    }
}

bool LightSystem::AttachAffectedNode(NiNode* node)
{
    if (!node)
    {
        return false;
    }
    ForEachLight([node](NiLight& light) { light.AttachAffectedNode(node); });
    return true;
}

bool LightSystem::DetachAffectedNode(NiNode* node)
{
    if (!node)
    {
        return false;
    }
    ForEachLight([node](NiLight& light) { light.DetachAffectedNode(node); });
    return true;
}

bool LightSystem::Load(XMLDocument& document)
{
    if (!document.OpenTag("lights", true))
    {
        // Without a "lights" tag the lights are built afresh and loading still counts as
        // successful.
        Initialize();
        m_fShadowFactor = 0.0f;
        return true;
    }
    if (m_spMasterObject)
    {
        // Only the object's variables change here; the engine light and the cache follow at the
        // next Update.
        m_spMasterObject->LoadVariables(document, kLightSaveVersion);
    }
    float shadowFactor = 0.0f;
    document.GetParameter(true, "shadowfactor", shadowFactor);
    m_fShadowFactor = shadowFactor;
    document.CloseTag();
    return true;
}
