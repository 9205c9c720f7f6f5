/*
 * Writes one interpolated float into one component of a texture map's transform. Update gets the
 * value, FindTextureMap resolves the map from the target property, and TextureTransformComponent
 * picks the float to write; GetTargetFloatValue reads it back the same way. The map pointer and
 * the ID string are caches: SetAffectedMap clears both, and a change of target drops the map.
 */
#include "engine/animation/controllers/properties/NiTextureTransformController.h"

#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/main/properties/NiTextureTransform.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <memory>

namespace {
// Indexed by the Operation value in GetControllerID, so the order must stay that of the enum.
constexpr const char* TextureTransformOperationNames[] = {"TT_TRANSLATE_U", "TT_TRANSLATE_V",
                                                          "TT_ROTATE", "TT_SCALE_U", "TT_SCALE_V"};

// The transform's component of the operation; null for an unknown one.
float* TextureTransformComponent(NiTextureTransform& transform, uint32_t operation)
{
    switch (operation)
    {
    case NiTextureTransformController::TT_TRANSLATE_U:
        return &transform.m_afTranslate[0];
    case NiTextureTransformController::TT_TRANSLATE_V:
        return &transform.m_afTranslate[1];
    case NiTextureTransformController::TT_ROTATE:
        return &transform.m_fRotate;
    case NiTextureTransformController::TT_SCALE_U:
        return &transform.m_afScale[0];
    case NiTextureTransformController::TT_SCALE_V:
        return &transform.m_afScale[1];
    default:
        return nullptr;
    }
}
} // namespace

// The map and operation are streamed, compared and copied, not listed.
constexpr auto NiTextureTransformController::Fields()
{
    // m_pkMap and m_kID are not in the list: FindTextureMap and GetControllerID rebuild them from
    // the three listed members.
    constexpr uint8_t Walks = NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY;
    return std::tuple{
        NiField(&Self::m_bShaderMap, "Shader Map").Only(Walks),
        NiField(&Self::m_uiMapIndex, "Map Index").Only(Walks),
        NiField(&Self::m_eOperation, "Operation").Only(Walks),
        NiOldKeyDataField<NiFloatData, NiFloatInterpolator>(&Self::m_spInterpolator),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiTextureTransformController, NiFloatInterpController);

void NiTextureTransformController::SetAffectedMap(bool shaderMap, uint32_t mapIndex,
                                                  Operation operation)
{
    m_bShaderMap = shaderMap;
    m_uiMapIndex = mapIndex;
    m_eOperation = operation;
    // Both caches derive from the members just set; a kept m_pkMap would go on animating the
    // former map.
    m_pkMap = nullptr;
    m_kID.clear();
}

bool NiTextureTransformController::FindTextureMap()
{
    if (m_pkMap)
    {
        return true;
    }
    auto* property = NiDynamicCast<NiTexturingProperty>(m_pkTarget);
    if (!property)
    {
        return false;
    }
    // Only the ordinary maps are checked against GetMapCount here; a shader map index goes to
    // GetShaderMap as it is. A failed search leaves m_pkMap null, so the next call searches again.
    if (m_bShaderMap)
    {
        m_pkMap = property->GetShaderMap(m_uiMapIndex);
    }
    else if (m_uiMapIndex < property->GetMapCount())
    {
        m_pkMap = property->GetMap(m_uiMapIndex);
    }
    return m_pkMap != nullptr;
}

void NiTextureTransformController::Update(float time)
{
    float value = 0.0f;
    if (!GetUpdateValue(time, value) || !FindTextureMap())
    {
        return;
    }
    // A map without a transform gets one at its first successful update. The map owns it, so
    // controllers of other operations on the same map write into the same object.
    if (!m_pkMap->m_pkTextureTransform)
    {
        m_pkMap->m_pkTextureTransform =
            std::make_unique<NiTextureTransform>(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f,
                                                 NiTextureTransform::MAYA_DEPRECATED_TRANSFORM);
    }
    NiTextureTransform& transform = *m_pkMap->m_pkTextureTransform;
    float* component = TextureTransformComponent(transform, m_eOperation);
    // The matrix is marked dirty only for a real change: a value of 0.25 applied twice sets the
    // flag the first time and leaves it alone the second.
    if (component && *component != value)
    {
        *component = value;
        transform.m_bMatrixDirty = true;
    }
}

void NiTextureTransformController::SetTarget(NiObjectNET* target)
{
    // The comparison needs the old m_pkTarget, so it comes before the base call. Setting the same
    // target again keeps the map already found.
    if (target != m_pkTarget)
    {
        m_pkMap = nullptr;
    }
    NiFloatInterpController::SetTarget(target);
}

bool NiTextureTransformController::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    return NiDynamicCast<NiTexturingProperty>(target) != nullptr;
}

void NiTextureTransformController::GetTargetFloatValue(float& value) const
{
    value = 0.0f;
    // The cast is there because the search may fill m_pkMap. Unlike Update, this never creates a
    // transform; without one the value stays 0.
    if (!const_cast<NiTextureTransformController*>(this)->FindTextureMap() ||
        !m_pkMap->m_pkTextureTransform)
    {
        return;
    }
    if (const float* component =
            TextureTransformComponent(*m_pkMap->m_pkTextureTransform, m_eOperation))
    {
        value = *component;
    }
}

const char* NiTextureTransformController::GetControllerID()
{
    // Built once and kept: ordinary map 2 with TT_ROTATE gives "0-2-TT_ROTATE". An operation past
    // TT_SCALE_V has no name in the table and gives null. The returned text belongs to m_kID and
    // is good only until SetAffectedMap clears it.
    if (m_kID.empty() && m_eOperation <= TT_SCALE_V)
    {
        m_kID = std::to_string(m_bShaderMap ? 1 : 0) + "-" + std::to_string(m_uiMapIndex) + "-" +
                TextureTransformOperationNames[m_eOperation];
    }
    return m_kID.empty() ? nullptr : m_kID.c_str();
}
