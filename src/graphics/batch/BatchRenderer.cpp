/*
 * Keeps a list of groups keyed by graphic resource and passes refreshing, drawing and shader work
 * on to them. Objects enter and leave through a linear search by resource index. Draw and
 * DrawAlpha share DrawGroups and differ only in the group method they hand over. The switches and
 * the render mode are read at the time of use, not stored.
 */
#include "graphics/batch/BatchRenderer.h"

#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/GraphicObject.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphics/GraphicsServices.h"
#include "graphics/batch/BatchSwitches.h"
#include "graphics/shadow/PassRenderTexture.h"
#include "graphics/system/GraphicSystemImpl.h"

#include <algorithm>

namespace {
// The pass being drawn; the main one while no graphic system runs.
uint32_t CurrentRenderMode()
{
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    return graphics ? graphics->GetRenderMode() : GraphicSystemImpl::RenderMain;
}
} // namespace

bool BatchRenderer::IsEnabled() const
{
    return BATCHSWITCHES().batching;
}

bool BatchRenderer::IsBatchable(const GraphicObject& graphic) const
{
    return BatchGroup::IsBatchable(&graphic);
}

bool BatchRenderer::AddToBatch(GraphicObject& graphic)
{
    auto group = std::find_if(m_kGroups.begin(), m_kGroups.end(), [&graphic](const BatchGroup& g) {
        return g.GetResourceId() == graphic.GetResourceIndex();
    });
    if (group == m_kGroups.end())
    {
        group = m_kGroups.emplace(m_kGroups.end());
    }
    return group->AddObject(&graphic);
}

void BatchRenderer::RemoveFromBatch(GraphicObject& graphic)
{
    const auto group =
        std::find_if(m_kGroups.begin(), m_kGroups.end(), [&graphic](const BatchGroup& g) {
            return g.GetResourceId() == graphic.GetResourceIndex();
        });
    // The group goes only after it really gave up an entry and that entry was its last.
    if (group != m_kGroups.end() && group->RemoveObject(&graphic) && group->IsEmpty())
    {
        m_kGroups.erase(group);
    }
}

void BatchRenderer::RefreshGroups()
{
    BatchSwitches& switches = BATCHSWITCHES();
    if (!switches.batching)
    {
        // The rebuild flag stays set here, so a request made while batching is off is honoured by
        // the first refresh after it returns.
        return;
    }
    const uint32_t mode = CurrentRenderMode();
    for (BatchGroup& group : m_kGroups)
    {
        group.Refresh(switches.rebuild, mode, switches.welding);
    }
    // Cleared after the loop so that every group sees the same request.
    switches.rebuild = false;
}

void BatchRenderer::DrawGroups(NiCamera& camera, DrawStep step)
{
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    // Reset before the early return, so a call that draws nothing leaves 0 and not an older count.
    m_uiLastDrawCount = 0;
    if (!renderer || !IsEnabled())
    {
        return;
    }
    const uint32_t mode = CurrentRenderMode();
    for (BatchGroup& group : m_kGroups)
    {
        m_uiLastDrawCount += (group.*step)(camera, *renderer, mode);
    }
}

void BatchRenderer::Draw(NiCamera& camera)
{
    DrawGroups(camera, &BatchGroup::DrawNormal);
}

void BatchRenderer::DrawAlpha(NiCamera& camera)
{
    DrawGroups(camera, &BatchGroup::DrawAlpha);
}

bool BatchRenderer::ReapplyShaders()
{
    bool all = true;
    for (const BatchGroup& group : m_kGroups)
    {
        // Prepare stands left of the && so that it still runs for the remaining groups after one
        // has failed.
        all = group.Prepare() && all;
    }
    return all;
}

void BatchRenderer::WriteBatchStatistics(std::ostream& stream) const
{
    stream << "\n";
    for (const BatchGroup& group : m_kGroups)
    {
        group.WriteStatistics(stream);
    }
    stream << "\n";
}
