#pragma once
// The level surfaces of a recording texture: one mipmap chain per face (one
// face for a 2D texture, six for a cube texture), labelled in the call list
// by the texture's label, the face for cube textures, and the level
// ("texture1/0", "cubetexture1/3/0").

#include "platform/d3d9/RecordingSurface9.h"

class RecordingSurfaceChain
{
public:
    RecordingSurfaceChain(const std::shared_ptr<D3D9CallLog>& log, const std::string& label,
                          UINT faces, UINT levels, const D3DSURFACE_DESC& top);
    ~RecordingSurfaceChain();
    RecordingSurfaceChain(const RecordingSurfaceChain&) = delete;
    RecordingSurfaceChain& operator=(const RecordingSurfaceChain&) = delete;

    UINT GetLevelCount() const { return m_uiLevels; }
    // The surface of a face and level, null when there is none.
    RecordingSurface9* Find(UINT face, UINT level) const;

    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) const;
    HRESULT GetSurface(UINT face, UINT level, IDirect3DSurface9** surface) const;
    HRESULT LockRect(UINT face, UINT level, D3DLOCKED_RECT* locked, const RECT* rect,
                     DWORD flags) const;
    HRESULT UnlockRect(UINT face, UINT level) const;

private:
    UINT m_uiFaces;
    UINT m_uiLevels;
    std::vector<RecordingSurface9*> m_surfaces;
};
