/*
 * Turns elapsed time into whole bubbles and starts them on a disc around the centre of one terrain
 * cell's vertex. Update finds how many are due, refreshes the position and the life span from the
 * terrain and water of that moment, and calls Emit. PlaceNewParticle reads m_kPosition, so the
 * position has to be set before Emit.
 */
#include "environment/water/DeepSeaBubbleEmitter.h"

#include "ai/terrain/TerrainImpl.h"
#include "engine/main/math/NiMath.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysRandom.h"
#include "park/ParkServices.h"
#include "park/world/WaterQueries.h"

#include <algorithm>
#include <cmath>
#include <vector>

DeepSeaBubbleEmitter::DeepSeaBubbleEmitter(int32_t cell, float birthRate, float emitterRadius,
                                           float speed, const NiColorA& color, float bubbleRadius,
                                           float startTime)
    : NiPSysEmitter("DeepSeaBubbleEmitter", kOrder, speed, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, color,
                    bubbleRadius, 0.0f, 0.0f),
      m_iCell(cell), m_fEmitterRadius(emitterRadius), m_fLastEmission(startTime),
      m_fBirthRate(birthRate)
{
}

void DeepSeaBubbleEmitter::Update(float time, NiPSysData* data)
{
    // Bubbles that cannot rise never reach the surface: none are made.
    if (!GetActive() || !(GetSpeed() > 0.0f) || !(m_fBirthRate > 0.0f) || !data)
    {
        // Moving the mark along while idle keeps a pause from piling up bubbles that would burst
        // out on resuming.
        m_fLastEmission = time;
        return;
    }
    // At 5 bubbles a second, 0.3 seconds make 1.5 due: one is emitted, the mark moves on by 0.2
    // seconds, and the remaining 0.1 counts towards the next. One call makes at most a second's
    // worth.
    const float due = m_fBirthRate * std::min(1.0f, time - m_fLastEmission);
    if (!(due >= 1.0f))
    {
        return;
    }
    const auto count = static_cast<uint32_t>(std::floor(due));
    TerrainImpl& terrain = TERRAIN();
    const int32_t side = terrain.GetVerticesPerSide();
    if (side > 0)
    {
        // Cells are numbered row by row: with 100 vertices per side, cell 205 is column 5 of row
        // 2.
        m_kPosition = NiPoint3(float(m_iCell % side) * terrain.GetCellSize(),
                               float(m_iCell / side) * terrain.GetCellSize(),
                               terrain.GetVertexHeight(m_iCell));
    }
    const WaterQueries* water = PARKSERVICES().water;
    const float depth = water ? water->GetWaterDepth(m_kPosition.x, m_kPosition.y) : 0.0f;
    // Water 50 deep at speed 5 gives a life of 10 seconds; the speed check at the top rules out
    // division by zero.
    SetLifeSpan(depth / GetSpeed());
    const uint32_t free = uint32_t(data->GetMaxParticleCount() - data->GetActiveVertexCount());
    const std::vector<float> ages(std::min(count, free), 0.0f);
    Emit(time, uint32_t(ages.size()), ages.data());
    // The mark advances by the bubbles due, not by those that fitted, so bubbles without a free
    // slot are dropped, not postponed.
    m_fLastEmission += float(count) / m_fBirthRate;
}

void DeepSeaBubbleEmitter::PlaceNewParticle(NiPoint3& position, NiPoint3&)
{
    // The radius is drawn evenly, not the area, so bubbles crowd towards the centre; the velocity
    // is left as it was passed in.
    const float radius = NiPSysRandom::Unit() * m_fEmitterRadius;
    const float angle = NiPSysRandom::Unit() * NI_TWO_PI;
    position = m_kPosition + NiPoint3(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
}
