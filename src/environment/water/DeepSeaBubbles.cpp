/*
 * Keeps the set of bubble columns going from frame to frame. Update removes finished sources,
 * tries to add one, then moves all of them by the time since the last update; Draw only passes the
 * camera on. The sources are owned by the list, so erasing or clearing destroys them at once,
 * rising bubbles included.
 */
#include "environment/water/DeepSeaBubbles.h"

#include "ai/terrain/TerrainImpl.h"
#include "environment/RequiredSetting.h"
#include "environment/water/DeepWaterCells.h"

#include <algorithm>

bool DeepSeaBubbles::LoadSettings()
{
    const DataRef record(u"deepseabubbles", u".");
    // The chain stops at the first setting that fails, so the ones after it are not read.
    return ReadRequiredSetting(record, "isenabled", enabled) &&
           ReadRequiredSetting(record, "maxnumbubblesources", maxSources) &&
           ReadRequiredSetting(record, "minbubblesourcelifetime", lifetime.low) &&
           ReadRequiredSetting(record, "maxbubblesourcelifetime", lifetime.high) &&
           ReadRequiredSetting(record, "minbubblewaterdepth", minWaterDepth) &&
           ReadRequiredSetting(record, "minbubblespawndepth", minSpawnDepth) &&
           ReadRequiredSetting(record, "numbubblespersecond", bubbles.birthRate) &&
           ReadRequiredSetting(record, "emitterradius", bubbles.emitterRadius) &&
           ReadRequiredSetting(record, "bubblespeed", bubbles.speed) &&
           ReadRequiredSetting(record, "bubbleradius", bubbles.bubbleRadius) &&
           ReadRequiredSetting(record, "hidedistance", hideDistance);
}

int32_t DeepSeaBubbles::PickSpawnCell() const
{
    float depth = 0.0f;
    return PickDeepWaterCell(TERRAIN(), minSpawnDepth, depth);
}

void DeepSeaBubbles::Update(float time)
{
    if (!enabled)
    {
        return;
    }
    // Finished sources go before the count is checked, so a freed place can be filled in the same
    // frame.
    std::erase_if(m_kSources, [](const auto& source) { return source->IsFinished(); });
    // The signed comparison makes a negative maximum mean no new sources, where an unsigned one
    // would allow a huge number.
    if (int64_t(m_kSources.size()) < int64_t(maxSources))
    {
        // There is one draw a frame: if it hits a shallow cell, the result is -1 and no source is
        // added until a later frame succeeds.
        const int32_t cell = PickSpawnCell();
        if (cell >= 0)
        {
            auto source = std::make_unique<BubbleSource>();
            // A source that cannot be created is destroyed at the end of this block and never
            // enters the list.
            if (source->Create(cell, lifetime.Draw(), bubbles, time))
            {
                m_kSources.push_back(std::move(source));
            }
        }
    }
    const float step = time - m_fLastUpdate;
    for (const auto& source : m_kSources)
    {
        // The source created above is updated here too, in its first frame.
        source->Update(time, step, minWaterDepth);
    }
    m_fLastUpdate = time;
}

void DeepSeaBubbles::Draw(NiCamera& camera)
{
    if (!enabled)
    {
        return;
    }
    for (const auto& source : m_kSources)
    {
        source->Draw(camera);
    }
}

void DeepSeaBubbles::Clear()
{
    m_kSources.clear();
    m_fLastUpdate = 0.0f;
}

void DeepSeaBubbles::SetEnabled(bool on)
{
    // A repeated call with the same value changes nothing, so running sources survive it.
    if (on == enabled)
    {
        return;
    }
    enabled = on;
    if (!on)
    {
        Clear();
    }
}
