/*
 * Creates the surfaces of all faces and levels up front, keeps one reference to each until
 * destruction, and routes the texture's calls to them. Find holds the range check; the other calls
 * turn its null into D3DERR_INVALIDCALL.
 */
#include "platform/d3d9/RecordingSurfaceChain.h"

#include "platform/d3d9/D3D9Formats.h"

RecordingSurfaceChain::RecordingSurfaceChain(const std::shared_ptr<D3D9CallLog>& log,
                                             const std::string& label, UINT faces, UINT levels,
                                             const D3DSURFACE_DESC& top)
    : m_uiFaces(faces), m_uiLevels(levels)
{
    for (UINT face = 0; face < faces; ++face)
    {
        for (UINT level = 0; level < levels; ++level)
        {
            // Format, usage and the rest are the top level's; just the size follows the level.
            D3DSURFACE_DESC desc = top;
            desc.Width = D3DLevelSize(top.Width, level);
            desc.Height = D3DLevelSize(top.Height, level);
            auto* surface = new RecordingSurface9(log, desc);
            const std::string facePart = faces > 1 ? "/" + std::to_string(face) : "";
            log->RegisterAs(surface, label + facePart + "/" + std::to_string(level));
            // Faces are the outer loop, so the list lies face by face, as the index in Find
            // requires.
            m_surfaces.push_back(surface);
        }
    }
}

RecordingSurfaceChain::~RecordingSurfaceChain()
{
    for (RecordingSurface9* surface : m_surfaces)
    {
        // Gives up the chain's own reference; a surface still held through GetSurface outlives the
        // chain.
        surface->Release();
    }
}

RecordingSurface9* RecordingSurfaceChain::Find(UINT face, UINT level) const
{
    // With 3 levels, face 2 level 1 is entry 2 * 3 + 1 = 7. Level needs its own check, or level 3
    // of face 0 would reach face 1.
    return face < m_uiFaces && level < m_uiLevels ? m_surfaces[face * m_uiLevels + level] : nullptr;
}

HRESULT RecordingSurfaceChain::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) const
{
    // Levels have the same description on each face, so face 0 answers.
    RecordingSurface9* surface = Find(0, level);
    return surface ? surface->GetDesc(desc) : D3DERR_INVALIDCALL;
}

HRESULT RecordingSurfaceChain::GetSurface(UINT face, UINT level, IDirect3DSurface9** surface) const
{
    RecordingSurface9* found = Find(face, level);
    if (!found || !surface)
    {
        return D3DERR_INVALIDCALL;
    }
    found->AddRef();
    *surface = found;
    return D3D_OK;
}

HRESULT RecordingSurfaceChain::LockRect(UINT face, UINT level, D3DLOCKED_RECT* locked,
                                        const RECT* rect, DWORD flags) const
{
    RecordingSurface9* surface = Find(face, level);
    return surface ? surface->LockRect(locked, rect, flags) : D3DERR_INVALIDCALL;
}

HRESULT RecordingSurfaceChain::UnlockRect(UINT face, UINT level) const
{
    RecordingSurface9* surface = Find(face, level);
    return surface ? surface->UnlockRect() : D3DERR_INVALIDCALL;
}
