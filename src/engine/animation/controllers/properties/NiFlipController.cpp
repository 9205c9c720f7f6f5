/*
 * Turns a sampled float into a texture index and puts that texture into one map of the target
 * texturing property. Update adds a small offset, truncates, limits the index to the list and then
 * looks for the map among base maps before shader maps. LinkObjects fills the texture list in
 * stream order, and for files with old flip-book data AdoptOldFlipBook builds step keys from the
 * start and frame time, so Update handles both kinds of file alike.
 */
#include "engine/animation/controllers/properties/NiFlipController.h"

#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/texture/NiTexture.h"

#include <algorithm>

namespace {
// Files before this version store the flip book as a start and a frame time.
constexpr uint32_t OldFlipBookUntil = NiSceneStream::GetVersion(10, 1, 0, 104);
} // namespace

// The textures are linked by LinkObjects itself.
constexpr auto NiFlipController::Fields()
{
    return std::tuple{
        NiField(&Self::m_uiAffectedMap, nullptr)
            .Only(NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY),
        NiField(&Self::m_fOldStartTime, nullptr).Until(OldFlipBookUntil).StreamOnly(),
        NiField(&Self::m_fOldFrameTime, nullptr).Until(OldFlipBookUntil).StreamOnly(),
        NiLinkArrayField<NiWholeObjectRule>(&Self::m_kTextures, nullptr)
            .Only(NI_FIELD_STREAM | NI_FIELD_COPY),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiFlipController, NiFloatInterpController);

NiFlipController::~NiFlipController() = default;

NiTexture* NiFlipController::GetTexture(uint32_t index) const
{
    return index < m_kTextures.size() ? m_kTextures[index].Get() : nullptr;
}

void NiFlipController::SetTexture(NiTexture* texture, uint32_t index)
{
    if (index >= m_kTextures.size())
    {
        // Growing leaves the entries in between null: setting index 5 in a list of two gives six
        // entries, with 2 to 4 empty.
        m_kTextures.resize(size_t(index) + 1);
    }
    m_kTextures[index] = texture;
}

void NiFlipController::Update(float time)
{
    float value = 0.0f;
    if (!GetUpdateValue(time, value) || m_kTextures.empty())
    {
        return;
    }
    // A little is added so that a value just under a frame number shows
    // that frame.
    const float frame = value + 0.01f;
    // Zero, negative and NaN frames give index 0. The cap is the largest float below 2^32, which
    // keeps the cast in range. A value of 2.995 becomes 3.005 and gives index 3, while 2.5 gives
    // 2.
    uint32_t index = frame > 0.0f ? static_cast<uint32_t>(std::min(frame, 4294967040.0f)) : 0u;
    if (index >= m_kTextures.size())
    {
        // Past the end the last texture stays: with four textures a value of 7 gives index 3. The
        // list is known to be non-empty here, so the subtraction cannot wrap.
        index = uint32_t(m_kTextures.size() - 1);
    }
    // Stored before the target is checked, so GetCurrentIndex and GetTargetFloatValue follow the
    // animation even without a texturing property.
    m_uiIndex = index;
    auto* property = NiDynamicCast<NiTexturingProperty>(m_pkTarget);
    if (!property)
    {
        return;
    }
    NiTexturingProperty::Map* map = nullptr;
    if (m_uiAffectedMap < property->GetMapCount())
    {
        map = property->GetMap(m_uiAffectedMap);
    }
    // Reached with a null map when the number is no base map or that base map is empty. Map 1026,
    // for example, is then shader map 2.
    if (!map && m_uiAffectedMap >= ShaderMapBase)
    {
        map = property->GetShaderMap(m_uiAffectedMap - ShaderMapBase);
    }
    if (map)
    {
        map->m_spTexture = m_kTextures[index];
    }
}

bool NiFlipController::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    return NiDynamicCast<NiTexturingProperty>(target) != nullptr;
}

void NiFlipController::GetTargetFloatValue(float& value) const
{
    value = static_cast<float>(m_uiIndex);
}

const char* NiFlipController::GetControllerID()
{
    if (m_kID.empty())
    {
        m_kID = std::to_string(m_uiAffectedMap);
    }
    return m_kID.c_str();
}

NiBlendInterpolator*
NiFlipController::CreateBlendInterpolator(uint16_t index, bool managerControlled, bool accumulate,
                                          float weightThreshold, uint8_t arraySize)
{
    NiBlendInterpolator* blend = NiFloatInterpController::CreateBlendInterpolator(
        index, managerControlled, accumulate, weightThreshold, arraySize);
    // The source with the highest weight decides, since averaging frames 2 and 6 would show frame
    // 4, which neither source asked for.
    blend->SetOnlyUseHighestWeight(true);
    return blend;
}

void NiFlipController::AdoptOldFlipBook(uint32_t textures)
{
    NiRefPtr<NiFloatData> data = new NiFloatData;
    if (textures > 0)
    {
        // One key more than there are textures: the last one repeats the final frame, which gives
        // that frame its full duration. Start 1, frame time 0.5 and three textures give the keys
        // (1, 0), (1.5, 1), (2, 2) and (2.5, 2), and key times from 1 to 2.5. The array is handed
        // to the key data and not freed here.
        auto* keys = new StepFloatKey[size_t(textures) + 1];
        float time = m_fOldStartTime;
        for (uint32_t i = 0; i < textures; ++i)
        {
            keys[i].m_fTime = time;
            keys[i].m_kValue = float(i);
            time += m_fOldFrameTime;
        }
        keys[textures].m_fTime = m_fOldStartTime + float(textures) * m_fOldFrameTime;
        keys[textures].m_kValue = float(textures - 1);
        data->ReplaceKeys(keys, textures + 1, KEY_STEP);
        SetKeyTimes(m_fOldStartTime, keys[textures].m_fTime);
    }
    NiRefPtr<NiFloatInterpolator> interpolator = new NiFloatInterpolator(data);
    interpolator->Collapse();
    m_spInterpolator = interpolator.Get();
}

void NiFlipController::LinkObjects(NiSceneStream& stream)
{
    // The base's pass, not the field walk: the texture list is linked here.
    NiFloatInterpController::LinkObjects(stream);
    const uint32_t count = stream.NextLinkCount();
    // The links are resolved in any case to keep the stream's order; the
    // list is kept only for a controller with a target.
    std::vector<NiRefPtr<NiTexture>> textures;
    // Stops early on a damaged stream, so a wrong count does not keep the loop running.
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        textures.emplace_back(stream.LookupLinkedObjectAs<NiTexture>());
    }
    if (m_pkTarget)
    {
        m_kTextures = std::move(textures);
    }
    if (HasOldDataLink(stream))
    {
        // Takes the count from the stream, not the size of m_kTextures, which is not filled from
        // the stream when there is no target.
        AdoptOldFlipBook(count);
    }
}
