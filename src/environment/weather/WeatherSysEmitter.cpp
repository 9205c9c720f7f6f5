/*
 * Spawns weather particles inside the camera's view at a steady average rate. Update turns the
 * rate into a whole number of particles and passes their ages to the base class's Emit, while
 * PlaceNewParticle chooses a position from the camera set for the frame.
 */
#include "environment/weather/WeatherSysEmitter.h"

#include "ai/AITime.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysRandom.h"
#include "environment/weather/WeatherEffectSettings.h"
#include "park/ParkServices.h"
#include "park/world/WaterQueries.h"

#include <cmath>
#include <vector>

namespace {
// Particles start at least this far beyond the near plane.
constexpr float kNearMargin = 200.0f;
// The spawn area is a little wider and taller than the view.
constexpr float kViewWidening = 1.2f;
} // namespace

WeatherSysEmitter::WeatherSysEmitter(const WeatherEffectSettings& settings)
    : NiPSysEmitter("WeatherSysEmitter", kOrder, settings.speed.value, settings.speed.variation,
                    settings.declination.value, settings.declination.variation,
                    settings.planarAngle.value, settings.planarAngle.variation,
                    settings.initialColor, settings.initialRadius, settings.lifeSpan.value,
                    settings.lifeSpan.variation),
      m_fEmitterRadius(settings.emitterRadius), m_fBirthRate(settings.birthRate),
      m_bEmitOnGround(settings.emitOnGround)
{
}

void WeatherSysEmitter::Update(float time, NiPSysData* data)
{
    // The early return leaves the carry untouched, so emission resumes with the same fraction.
    if (!GetActive() || AITIME().ticksPerTimerEvent == 0)
    {
        return;
    }
    const float wanted =
        m_fBirthRate * EVENTSYSTEM().GetTimerInterval() * m_fRateMultiplier + m_fEmissionCarry;
    // A negative or non-finite rate emits nothing and carries nothing on.
    if (!(wanted > 0.0f) || !std::isfinite(wanted))
    {
        m_fEmissionCarry = 0.0f;
        return;
    }
    // The base emitter never takes more than the system's free slots, so a
    // huge rate is cut to those before anything is allocated.
    const uint32_t free =
        data ? uint32_t(data->GetMaxParticleCount() - data->GetActiveVertexCount()) : 0;
    const float whole = std::trunc(wanted);
    // A wanted count of 2.7 emits 2 and carries 0.7, and the next 2.7 then makes 3.4 and emits 3.
    // The carry is taken before the cut to free slots, so particles dropped for lack of room are
    // not made up later.
    m_fEmissionCarry = wanted - whole;
    // Comparing as float first means only a value below free is converted, which keeps a huge rate
    // from overflowing the integer.
    const uint32_t count = whole >= float(free) ? free : static_cast<uint32_t>(whole);
    if (count == 0)
    {
        return;
    }
    std::vector<float> ages(count);
    for (float& age : ages)
    {
        // Random starting ages spread the particles of one update over the life span instead of
        // giving them all the same age.
        age = NiPSysRandom::Unit() * GetLifeSpan();
    }
    Emit(time, count, ages.data());
}

// Without a camera the given position stays as it is, and the velocity is never changed.
void WeatherSysEmitter::PlaceNewParticle(NiPoint3& position, NiPoint3&)
{
    if (!m_pkCamera)
    {
        return;
    }
    const NiViewFrustum& frustum = m_pkCamera->GetViewFrustum();
    const float nearest = frustum.m_fNear + kNearMargin;
    // With a near plane of 1, an emitter radius of 1000 and a draw of 0.5, nearest is 201 and the
    // depth is 201 + 799 * 0.5 = 600.5.
    const float depth = nearest + (m_fEmitterRadius - nearest) * NiPSysRandom::Unit();
    // The frustum values are scaled by depth, so the spawn area widens with distance like the view
    // does. The sideways offset runs from -halfWidth to +halfWidth, so the sign of m_fLeft does
    // not matter.
    const float halfWidth = frustum.m_fLeft * depth * kViewWidening;
    const float height = frustum.m_fTop * depth * kViewWidening;
    position =
        m_pkCamera->GetWorldLocation() + m_pkCamera->GetWorldDirection() * depth +
        m_pkCamera->GetWorldRightVector() * (-halfWidth + 2.0f * halfWidth * NiPSysRandom::Unit());
    const float up = NiPSysRandom::Unit();
    if (!m_bEmitOnGround)
    {
        // The offset starts at the view axis and goes up only, which places particles in the upper
        // half of the view.
        position += m_pkCamera->GetWorldUpVector() * (height * up);
        return;
    }
    // Over water the particle rests on the surface instead of the bed: terrain at 50, water 20
    // deep and a radius of 1 give 71.
    position.z = TERRAIN().GetHeight(position.x, position.y, false) + m_fRadius;
    if (const WaterQueries* water = PARKSERVICES().water)
    {
        const float waterDepth = water->GetWaterDepth(position.x, position.y);
        if (waterDepth > 0.0f)
        {
            position.z += waterDepth;
        }
    }
}
