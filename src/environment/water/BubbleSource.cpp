#include "environment/water/BubbleSource.h"

#include "ai/terrain/TerrainImpl.h"

bool BubbleSource::Create(int32_t cell, float lifetime, const BubbleSettings& settings, float time)
{
    Release();
    TerrainImpl& terrain = TERRAIN();
    const int32_t side = terrain.GetVerticesPerSide();
    if (side <= 0)
    {
        return false;
    }
    m_iCell = cell;
    m_kPosition =
        NiPoint3(float(cell % side) * terrain.GetCellSize(),
                 float(cell / side) * terrain.GetCellSize(), terrain.GetVertexHeight(cell));
    m_fAge = 0.0f;
    m_fLifetime = lifetime;
    m_spEmitter =
        new DeepSeaBubbleEmitter(cell, settings.birthRate, settings.emitterRadius, settings.speed,
                                 NiColorA(0.0f, 0.0f, 0.0f, 0.0f), settings.bubbleRadius, time);
    if (!m_kEffect.Load(u"environment", u"deepseabubbles", m_kPosition, m_spEmitter))
    {
        m_spEmitter = nullptr;
        return false;
    }
    return true;
}

void BubbleSource::Update(float time, float step, float minDepth)
{
    TerrainImpl& terrain = TERRAIN();
    const float depth = terrain.IsCellDry(m_iCell)
                            ? 0.0f
                            : terrain.GetWaterLevel() - terrain.GetVertexHeight(m_iCell);
    m_fAge = minDepth <= depth ? m_fAge + step : m_fLifetime;
    if (!m_kEffect.particleSystem)
    {
        return;
    }
    if (m_fAge >= m_fLifetime)
    {
        m_spEmitter->SetActive(false);
    }
    m_kEffect.Update(time);
    m_kEffect.particleSystem->UpdateParticles(time);
}

void BubbleSource::Release()
{
    m_kEffect.Release();
    m_spEmitter = nullptr;
}
