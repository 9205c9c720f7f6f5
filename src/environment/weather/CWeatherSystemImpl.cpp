/*
 * Turns a handful of weather values into what the player sees: particle effects, lightning, device
 * fog and sun colours. Settings are loaded before Reset, which fetches the device, writes the fog
 * state and sets the active flag that the timer callback, Render and several setters check. On
 * each active tick the callback advances the effects for the current camera, then blends the sun's
 * colours, dims the fog colour and switches the emitters; Render draws the same effects later. Fog
 * changes go both to the device and to the ground viewer, so the two must be kept in step.
 */
#include "environment/weather/CWeatherSystemImpl.h"

#include "app/events/EventData.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "environment/CLensFlareImpl.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundViewer.h"
#include "environment/weather/LightningSettings.h"
#include "environment/weather/WeatherEffectSettings.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/DataRef.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/ParkCamera.h"
#include "park/world/LightSystemLink.h"
#include "platform/d3d9/D3D9States.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {
constexpr const char* kWeatherSource = "Source\\WeatherSystem";
constexpr uint32_t kDeviceMissingLine = 134;
constexpr uint8_t kMaxFlashProbability = 100;
// Precipitation falls from this weather value up; other effects thin out
// towards it.
constexpr float kPrecipitationWeather = 0.75f;
// Floor for the rate above water, so an effect shown in the wrong weather still runs at a quarter
// rate instead of at zero or a negative one.
constexpr float kLowestEffectRate = 0.25f;

// Truncates rather than rounds, so 0.5 gives 127. Channels are expected in 0 to 1: the mask keeps
// the low byte only, so a larger value wraps instead of stopping at 255.
uint32_t FogColorByte(float channel)
{
    return uint32_t(int64_t(channel * 255.0f)) & 0xFF;
}

// The colour between from and to at share, as the light's colour variable.
NiPoint3 BlendLightColor(const NiColor& from, const NiColor& to, float share)
{
    const float rest = 1.0f - share;
    return {from.r * rest + to.r * share, from.g * rest + to.g * share,
            from.b * rest + to.b * share};
}
} // namespace

CWeatherSystemImpl::~CWeatherSystemImpl()
{
    Shutdown();
}

// The timer is registered before Reset. If Reset finds no device, active stays false and the
// callback does nothing until a later ResetDevice succeeds.
bool CWeatherSystemImpl::Initialize()
{
    if (!LoadSettings())
    {
        return false;
    }
    TakeSunColors();
    m_kTimerUpdate.Register();
    return Reset();
}

void CWeatherSystemImpl::Shutdown()
{
    ReleaseEffects();
    lightning.reset();
    alphaModifier = nullptr;
    windModifier = nullptr;
    m_kTimerUpdate.Remove();
}

void CWeatherSystemImpl::ReleaseEffects()
{
    for (auto& effect : effects)
    {
        if (effect)
        {
            ReleaseWeatherParticleEffect(*effect);
            effect.reset();
        }
    }
}

void CWeatherSystemImpl::TakeSunColors()
{
    DataRef sun(u"master", u"light");
    if (!sun.GetObject())
    {
        return;
    }
    // Clear weather shows the sun's own colours; towards bad weather they
    // dim as the weather's standard greys do, to 191 and 127 of 255.
    static constexpr float kDimmed[3] = {1.0f, 191.0f / 255.0f, 127.0f / 255.0f};
    const auto take = [&sun](const char* key, NiColor(&colours)[3]) {
        bool found = false;
        const NiPoint3 value = sun.Get<NiPoint3>(key, found, NiPoint3(1.0f, 1.0f, 1.0f));
        if (!found)
        {
            return;
        }
        for (int i = 0; i < 3; ++i)
        {
            colours[i] = NiColor(value.x * kDimmed[i], value.y * kDimmed[i], value.z * kDimmed[i]);
        }
    };
    take("ambient", light.ambient);
    take("diffuse", light.diffuse);
}

bool CWeatherSystemImpl::LoadSettings()
{
    DataRef record(u"weather", u".");
    if (!record.GetObject())
    {
        return false;
    }
    bool found = false;
    // The present value serves as the default when the record has none, and the result is capped
    // at 100.
    flashProbability = std::min(record.Get<uint8_t>("flashprobability", found, flashProbability),
                                kMaxFlashProbability);
    lightning.reset();
    if (record.HasVariable<bool>("flashparticlesystem"))
    {
        LightningSettings settings;
        // The present height goes in before Read and comes back out after it, so GetCloudHeight
        // reports the height the bolts were configured with.
        settings.flashHeight = flashHeight;
        settings.Read(record);
        flashHeight = settings.flashHeight;
        lightning = std::make_unique<Lightning>();
        lightning->Configure(settings);
    }
    const auto& names = record.GetObject()->FindVariableByName<STDvector<String>>("weather", found);
    if (!found)
    {
        return false;
    }
    // Old effects go first; otherwise a second load would leave them in slots that the new list
    // leaves empty.
    ReleaseEffects();
    alphaModifier = new AlphaModifier;
    windModifier = new WindModifier;
    const size_t count = std::min<size_t>(names.size(), kEffectSlots);
    for (size_t slot = 0; slot < count; ++slot)
    {
        const String& name = names[slot];
        // An empty or "nil" name still uses up its slot. Position in the list decides the role, 0
        // for rain and 1 for snow, so later names must not move up.
        if (name.empty() || name == "nil")
        {
            continue;
        }
        DataRef effectRecord(NarrowToWide(name), u"particle");
        if (!effectRecord.GetObject())
        {
            continue;
        }
        WeatherEffectSettings settings;
        settings.Read(effectRecord);
        auto effect = std::make_unique<WeatherParticleEffect>();
        if (!CreateWeatherParticleEffect(u"particle", NarrowToWide(name), *effect, settings))
        {
            // Frees whatever was built before the failure. The slot stays empty and loading goes
            // on, so one bad effect does not make LoadSettings fail.
            ReleaseWeatherParticleEffect(*effect);
            continue;
        }
        if (settings.useAlphaModifier)
        {
            AddWeatherModifier(alphaModifier, *effect);
        }
        if (settings.useWindModifier)
        {
            AddWeatherModifier(windModifier, *effect);
        }
        effects[slot] = std::move(effect);
    }
    return true;
}

// Active is false until everything is written, so a missing device leaves the system idle. For the
// same reason the fog range is applied directly here: SetIntensity would skip it.
bool CWeatherSystemImpl::Reset()
{
    active = false;
    device = GetCurrentDevice();
    if (!device)
    {
        ERRORLOG()
            .At(kWeatherSource, kDeviceMissingLine)
            .Error("WEATHERSYSTEM: GetD3DDevice9() failed!");
        return false;
    }
    SetFogTableMode(false);
    ApplyFogRange();
    if (!underwater)
    {
        ApplyWeatherFogColor();
    }
    for (const auto& effect : effects)
    {
        if (effect && effect->particles.particleSystem)
        {
            effect->particles.particleSystem->SetResetSystem(true);
        }
    }
    active = true;
    return true;
}

void CWeatherSystemImpl::SetDeviceState(uint32_t state, uint32_t value)
{
    if (device)
    {
        device->SetRenderState(D3DRENDERSTATETYPE(state), value);
    }
}

// Exponential fog reads the density and linear fog the start and end. ApplyFogRange writes all
// three, so switching the mode needs no new range.
void CWeatherSystemImpl::SetFogTableMode(bool linear)
{
    light.fogMode = linear;
    const uint32_t mode = linear ? D3DFOG_LINEAR : D3DFOG_EXP;
    SetDeviceState(D3DRS_FOGTABLEMODE, mode);
    GROUNDVIEWER().fogMode = int32_t(mode);
}

void CWeatherSystemImpl::HoldFog(const WeatherLightSettings& settings, float value)
{
    SetLightSettings(settings);
    if (device)
    {
        // SetLightSettings keeps the old mode, so the wanted one has to be switched explicitly.
        SetFogTableMode(settings.fogMode);
    }
    intensityFrozen = true;
    // Stored directly because the lock just set stops SetIntensity from storing; the call below
    // then only applies the range. The value holds until ClearFogLock.
    intensity = value;
    SetIntensity(value);
}

void CWeatherSystemImpl::SetIntensity(float value)
{
    if (!intensityFrozen)
    {
        intensity = value;
    }
    if (active && !underwater)
    {
        ApplyFogRange();
    }
}

// Higher intensity pulls the fog closer and thickens it. With a start range of 100 to 500,
// intensity 0.25 gives 100 + 400 * 0.75 = 400, and intensity 1 gives 100.
void CWeatherSystemImpl::ApplyFogRange()
{
    const float start =
        light.fogStartMin + (light.fogStartMax - light.fogStartMin) * (1.0f - intensity);
    const float end = light.fogEndMin + (light.fogEndMax - light.fogEndMin) * (1.0f - intensity);
    const float density =
        light.fogDensityMin + (light.fogDensityMax - light.fogDensityMin) * intensity;
    // Render states take a 32-bit integer, so the float's bits are passed unchanged; a numeric
    // conversion would hand Direct3D a different number.
    SetDeviceState(D3DRS_FOGSTART, std::bit_cast<uint32_t>(start));
    SetDeviceState(D3DRS_FOGEND, std::bit_cast<uint32_t>(end));
    SetDeviceState(D3DRS_FOGDENSITY, std::bit_cast<uint32_t>(density * 0.001f));
    GroundViewer& ground = GROUNDVIEWER();
    ground.fogNear = start;
    ground.fogFar = end;
    ground.fogDensity = density * 0.001f;
    if (fogControl)
    {
        SetFogEnabled(intensity > 0.0f);
    }
}

void CWeatherSystemImpl::SetFogEnabled(bool enabled)
{
    // Skips repeated switches. Without a device the flag stays as it was, so the same request
    // still takes effect once there is one.
    if (!device || enabled == fogEnabled)
    {
        return;
    }
    fogEnabled = enabled;
    SetDeviceState(D3DRS_FOGENABLE, enabled ? 1u : 0u);
    GROUNDVIEWER().fogEnabled = enabled;
}

void CWeatherSystemImpl::SetFogColor(const NiColorA& color)
{
    if (!device)
    {
        return;
    }
    // Packs the colour as alpha, red, green, blue with full alpha: (1, 0.5, 0) becomes 0xFFFF7F00.
    SetDeviceState(D3DRS_FOGCOLOR, 0xFF000000u | FogColorByte(color.r) << 16 |
                                       FogColorByte(color.g) << 8 | FogColorByte(color.b));
    GROUNDVIEWER().fogColor = color;
}

void CWeatherSystemImpl::ApplyWeatherFogColor()
{
    // Full colour at weather 0, half at weather 1. The stored colour is only read, so calling this
    // every tick does not darken it further.
    const float scale = 1.0f - 0.5f * weather;
    SetFogColor(NiColorA(light.fogColor.r * scale, light.fogColor.g * scale,
                         light.fogColor.b * scale, 1.0f));
}

void CWeatherSystemImpl::SetTemperature(float value)
{
    if (!active)
    {
        return;
    }
    // Only crossing zero swaps rain and snow: 1 to -1 does, -1 to -5 does not. Exactly 0 counts as
    // rain.
    const bool wasFreezing = temperature < 0.0f;
    temperature = value;
    if ((value < 0.0f) != wasFreezing)
    {
        UpdatePrecipitation();
    }
}

void CWeatherSystemImpl::UpdatePrecipitation()
{
    for (const auto& effect : effects)
    {
        if (effect && effect->emitter)
        {
            effect->emitter->SetActive(effect->settings.ShowsIn(underwater));
        }
    }
    const auto setSlot = [this](uint32_t slot, bool on) {
        if (effects[slot] && effects[slot]->emitter)
        {
            effects[slot]->emitter->SetActive(on);
        }
    };
    // The loop above may have switched these three on by their settings, so they are cleared after
    // it and then chosen by temperature alone.
    setSlot(kRainSlot, false);
    setSlot(kSnowSlot, false);
    setSlot(kRainCompanionSlot, false);
    if (!precipitating)
    {
        return;
    }
    if (temperature < 0.0f)
    {
        setSlot(kSnowSlot, true);
    }
    else
    {
        setSlot(kRainSlot, true);
        setSlot(kRainCompanionSlot, true);
    }
}

bool CWeatherSystemImpl::Update(const EventData& event)
{
    if (active)
    {
        UpdateEmitters(event.time);
        UpdateLighting();
    }
    return false;
}

void CWeatherSystemImpl::UpdateEmitters(float time)
{
    NiCamera* camera = CurrentCamera();
    if (particlesShown && camera)
    {
        UpdateEffects(*camera, time);
    }
}

void CWeatherSystemImpl::UpdateEffects(NiCamera& camera, float time)
{
    for (const auto& effect : effects)
    {
        if (!effect)
        {
            continue;
        }
        const WeatherEffectSettings& settings = effect->settings;
        if (!settings.ShowsIn(underwater))
        {
            continue;
        }
        // Under water the rate stays 1, whatever the weather and wind.
        float rate = 1.0f;
        if (!underwater)
        {
            const float base = settings.RateFactor(wind);
            // With a wind factor of 1, precipitation climbs from 0 at weather 0.75 through 0.5 at
            // 0.875 to 1 at weather 1. Other effects fall from 1 at weather 0 through 0.5 at 0.375
            // to 0 at 0.75.
            rate = settings.precipitation
                       ? (weather - kPrecipitationWeather) * 4.0f * base
                       : (kPrecipitationWeather - weather) * (1.0f / kPrecipitationWeather) * base;
            rate = std::max(rate, kLowestEffectRate);
        }
        UpdateWeatherParticleEffect(&camera, *effect, rate, time);
    }
    if (lightning && !underwater)
    {
        lightning->Update(time);
    }
}

void CWeatherSystemImpl::UpdateLighting()
{
    const LightSystemLink* lights = PARKSERVICES().lights;
    GameObject* sun = lights ? lights->GetMasterObject().Get() : nullptr;
    if (lightingControl && sun)
    {
        float badness = weather;
        if (flashActive)
        {
            // A flash briefly brings back clear-weather light. The factor is 1 at flash value 0.5,
            // 0.5 at 0.25 and 0 at either end of 0 to 1, where the sun shows its clear colours.
            badness *= std::min(1.0f, 1.0f - 2.0f * std::fabs(flashValue - 0.5f));
        }
        const float specular = (1.0f - 0.5f * badness) * (1.0f - 0.5f * badness);
        sun->GetVariable<NiPoint3>(SPECULAR) = NiPoint3(specular, specular, specular);
        sun->GetVariable<float>(DIMMER) = 1.0f;
        // Picks the pair of colours to blend: 0.25 lies halfway from clear to middle, 0.75 halfway
        // from middle to bad. At 0.5 the share is 1, which gives the middle colour, so the halves
        // join without a jump.
        const uint32_t lower = badness <= 0.5f ? 0 : 1;
        const float share = badness <= 0.5f ? 2.0f * badness : 2.0f * (badness - 0.5f);
        sun->GetVariable<NiPoint3>(AMBIENT) =
            BlendLightColor(light.ambient[lower], light.ambient[lower + 1], share);
        sun->GetVariable<NiPoint3>(DIFFUSE) =
            BlendLightColor(light.diffuse[lower], light.diffuse[lower + 1], share);
    }
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    const bool clearView =
        !graphics || (graphics->GetUnderwaterDepth() <= 0.0f && !graphics->IsExteriorSuppressed());
    LENSFLARE().permitted = clearView && weather < 0.2f;
    EXTERIORAREA().SetWeather(weather);
    if (!underwater)
    {
        ApplyWeatherFogColor();
    }
    // SetRaining only stores its flag; this call carries it to the emitters on the next active
    // tick.
    UpdatePrecipitation();
}

bool CWeatherSystemImpl::Render(NiCamera& camera)
{
    if (!active || !particlesShown)
    {
        return false;
    }
    for (const auto& effect : effects)
    {
        if (effect && effect->settings.ShowsIn(underwater))
        {
            DrawWeatherParticleEffect(camera, *effect);
        }
    }
    if (lightning && !underwater)
    {
        lightning->Render(camera);
    }
    return true;
}

void CWeatherSystemImpl::SetPrecipitationWind(float speed, float direction)
{
    if (windModifier)
    {
        // The modifier takes direction first, the reverse of this method's own order.
        windModifier->SetWind(direction, speed);
    }
}

bool CWeatherSystemImpl::GenerateBolt(const NiPoint3& from, const NiPoint3& to)
{
    if (!lightning)
    {
        return false;
    }
    lightning->CreateBolt(from, to);
    return true;
}

WeatherLightSettings CWeatherSystemImpl::WhiteLight()
{
    WeatherLightSettings white;
    std::fill(std::begin(white.ambient), std::end(white.ambient), NiColor(1.0f, 1.0f, 1.0f));
    std::fill(std::begin(white.diffuse), std::end(white.diffuse), NiColor(1.0f, 1.0f, 1.0f));
    return white;
}

WeatherLightSettings CWeatherSystemImpl::GetLightSettings() const
{
    return light;
}

// Stores without touching the device. Light and fog colours show with the next UpdateLighting, the
// fog range with the next ApplyFogRange.
void CWeatherSystemImpl::SetLightSettings(const WeatherLightSettings& settings)
{
    // The fog mode stays as the device has it: SetFogTableMode switches it.
    const bool linear = light.fogMode;
    light = settings;
    light.fogMode = linear;
}
