/*
 * Routes graphic options to the graphic system, the shared settings or a service slot, and hands
 * those it has no case for to m_pkOthers. Some cases just store a value in the settings, others
 * act on the system at once. Set reports whether the option was taken; Get reads values back as
 * doubles, with switches as 1.0 or 0.0. The one option value held here is the water quality, which
 * reaches the settings through the reflection option.
 */
#include "graphics/system/GraphicOptionTargets.h"

#include "graphics/scene/PlantSystemLink.h"
#include "graphics/shadow/DepthMapLink.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"

#include <cmath>

namespace {

// NaN and infinities become 0, since converting them to an integer is undefined; other values are
// cut towards zero, so 2.9 gives 2. A finite value has to fit int32_t.
int32_t OptionValueInt(double value)
{
    return std::isfinite(value) ? static_cast<int32_t>(value) : 0;
}

// Effect numbers of SetPostProcessEffect.
constexpr int32_t kBloomEffect = 0;
constexpr int32_t kDepthOfFieldEffect = 1;
constexpr int32_t kVolumeLightEffect = 2;

} // namespace

// Both filtering options end here, because the system takes filter and anisotropy together. Filter
// settings up to 1 are sent as 1, higher ones as 2. The new value must already be in the settings.
void GraphicOptionTargets::ApplyTextureFiltering()
{
    const GraphicSettings& settings = GRAPHICSETTINGS();
    m_kSystem.ApplyTextureFiltering(settings.textureFilter <= 1 ? 1 : 2, settings.anisotropy);
}

bool GraphicOptionTargets::Set(OptionTarget target, double value)
{
    GraphicSettings& settings = GRAPHICSETTINGS();
    const bool on = value != 0.0;
    switch (target)
    {
    case OptionTarget::TextureFilter:
        settings.textureFilter = OptionValueInt(value);
        ApplyTextureFiltering();
        return true;
    case OptionTarget::Anisotropy:
        settings.anisotropy = OptionValueInt(value);
        ApplyTextureFiltering();
        return true;
    case OptionTarget::ShadowDetail:
        settings.shadowDetail = OptionValueInt(value);
        m_kSystem.ApplyShadowDetail();
        return true;
    case OptionTarget::Shadow:
        // ToggleShadows flips the state, so it is called just when the state differs; setting the
        // same value twice leaves the shadows alone.
        if (on != m_kSystem.GetShadows())
        {
            m_kSystem.ToggleShadows();
        }
        return true;
    case OptionTarget::ShadowTextureSize:
        settings.shadowTextureSize = static_cast<uint16_t>(OptionValueInt(value));
        return true;
    case OptionTarget::MirrorTextureSize:
        settings.mirrorTextureSize = static_cast<uint16_t>(OptionValueInt(value));
        return true;
    case OptionTarget::WaterQuality:
        // Kept aside without touching settings.waterReflection, so a new quality counts from the
        // next WaterReflection call. Quality 1 followed by reflection on stores 1.
        m_iWaterQuality = OptionValueInt(value);
        return true;
    case OptionTarget::WaterReflection:
        // One setting carries both switch and quality: -1 is off, 0 and up is on at that quality.
        settings.waterReflection = on ? m_iWaterQuality : -1;
        // The water surface changes its shader with it.
        return !m_pkOthers || m_pkOthers->Set(target, value);
    case OptionTarget::Blooming:
        m_kSystem.SetPostProcessEffect(on, kBloomEffect);
        return true;
    case OptionTarget::DepthOfField:
        m_kSystem.SetPostProcessEffect(on, kDepthOfFieldEffect);
        return true;
    case OptionTarget::VolumeLight:
        m_kSystem.SetPostProcessEffect(on, kVolumeLightEffect);
        return true;
    case OptionTarget::DepthMap: {
        // The effect setters make or drop the depth pass; this tells whether
        // a wanted one exists.
        const DepthMapLink* depth = m_kSystem.GetServiceSlots().depth;
        // Switching off is accepted outright. Switching on succeeds only if the depth service
        // exists and has been created, so this option has to follow the effects that need the
        // pass.
        return !on || (depth && depth->IsCreated());
    }
    case OptionTarget::NormalMapping:
        m_kSystem.SetNormalMapping(on);
        return true;
    case OptionTarget::Fur:
        m_kSystem.SetFur(on);
        return true;
    case OptionTarget::FurQuality:
        settings.furQuality = OptionValueInt(value);
        return true;
    case OptionTarget::LODShader:
        m_kSystem.SetLodForAll(on);
        return true;
    case OptionTarget::LODFarFactor:
        m_kSystem.SetFarMultiplier(static_cast<float>(value));
        return true;
    case OptionTarget::HideDistanceFactor:
        m_kSystem.SetHideMultiplier(static_cast<float>(value));
        return true;
    case OptionTarget::HighlightType:
        m_kSystem.SetHighlightType(OptionValueInt(value));
        return true;
    case OptionTarget::BatchRendering:
        settings.batchRendering = on;
        return true;
    case OptionTarget::AdvancedShaders:
        settings.advancedShaders = on;
        return true;
    case OptionTarget::GroundWireframe:
        m_kSystem.SetWireframe(on);
        return true;
    case OptionTarget::AlphaBlendGrass:
        // Without a plant service the switch is dropped and still counts as taken.
        if (PlantSystemLink* plants = m_kSystem.GetServiceSlots().plants)
        {
            plants->SetOptionBits(kFeatureAlphaBlendGrass, on);
        }
        return true;
    case OptionTarget::Grass:
        if (PlantSystemLink* plants = m_kSystem.GetServiceSlots().plants)
        {
            plants->SetOptionBits(kFeaturePlantsA, on);
        }
        return true;
    default:
        return !m_pkOthers || m_pkOthers->Set(target, value);
    }
}

double GraphicOptionTargets::Get(OptionTarget target) const
{
    const GraphicSettings& settings = GRAPHICSETTINGS();
    switch (target)
    {
    case OptionTarget::TextureFilter:
        return settings.textureFilter;
    case OptionTarget::Anisotropy:
        return settings.anisotropy;
    case OptionTarget::ShadowDetail:
        return settings.shadowDetail;
    case OptionTarget::Shadow:
        return m_kSystem.GetShadows() ? 1.0 : 0.0;
    case OptionTarget::ShadowTextureSize:
        return settings.shadowTextureSize;
    case OptionTarget::MirrorTextureSize:
        return settings.mirrorTextureSize;
    case OptionTarget::WaterReflection:
        // Quality 0 is still on, hence the >=: a stored 0 reads as 1.0, -1 as 0.0.
        return settings.waterReflection >= 0 ? 1.0 : 0.0;
    case OptionTarget::WaterQuality:
        // Comes from the member, because the setting holds -1 while the reflection is off and the
        // quality could not be read from it.
        return m_iWaterQuality;
    case OptionTarget::FurQuality:
        return settings.furQuality;
    case OptionTarget::LODShader:
        return m_kSystem.GetLodForAll() ? 1.0 : 0.0;
    case OptionTarget::LODFarFactor:
        return m_kSystem.GetFarMultiplier();
    case OptionTarget::HideDistanceFactor:
        return m_kSystem.GetHideMultiplier();
    case OptionTarget::HighlightType:
        return m_kSystem.GetHighlightType();
    case OptionTarget::BatchRendering:
        return settings.batchRendering ? 1.0 : 0.0;
    case OptionTarget::AdvancedShaders:
        return settings.advancedShaders ? 1.0 : 0.0;
    case OptionTarget::GroundWireframe:
        return m_kSystem.GetWireframe() ? 1.0 : 0.0;
    default:
        return m_pkOthers ? m_pkOthers->Get(target) : 0.0;
    }
}

uint32_t GraphicOptionTargets::GetAvailableFeatures() const
{
    return GRAPHICSETTINGS().capabilities;
}

uint32_t GraphicOptionTargets::GetEnabledFeatures() const
{
    return GRAPHICSETTINGS().options;
}

void GraphicOptionTargets::SetEnabledFeatures(uint32_t bits)
{
    // Replaces the whole mask without comparing it with the capabilities; bits to be kept must be
    // in the argument.
    GRAPHICSETTINGS().options = bits;
}
