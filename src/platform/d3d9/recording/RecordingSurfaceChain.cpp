/*
 * Builds the level surfaces of a texture, sizing each level from the top description and naming it
 * in the call list before the chain takes it over.
 */
#include "platform/d3d9/recording/RecordingSurfaceChain.h"

#include "platform/d3d9/D3D9Formats.h"

RecordingSurfaceChain::RecordingSurfaceChain(const std::shared_ptr<D3D9CallLog>& log,
                                             std::string label, UINT faces, UINT levels,
                                             const D3DSURFACE_DESC& top)
    : SurfaceChain(faces, levels), m_label(std::move(label))
{
    // Add is given no face or level, so the order counts: with three levels, the fourth surface
    // added is face 1, level 0.
    for (UINT face = 0; face < faces; ++face)
    {
        for (UINT level = 0; level < levels; ++level)
        {
            D3DSURFACE_DESC desc = top;
            desc.Width = D3DLevelSize(top.Width, level);
            desc.Height = D3DLevelSize(top.Height, level);
            auto* surface = new RecordingSurface9(log, desc);
            const std::string facePart = faces > 1 ? "/" + std::to_string(face) : "";
            log->RegisterAs(surface, m_label + facePart + "/" + std::to_string(level));
            Add(surface);
        }
    }
}
