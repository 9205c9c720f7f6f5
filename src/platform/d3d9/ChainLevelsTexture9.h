#pragma once
// What the 2D and cube textures over one surface chain of a device's kind
// share: the chain, built from the texture's arguments, answers the level
// count and every level's description.

#include "platform/d3d9/D3D9.h"

#include <utility>

template <class TInterface, class TChain> class ChainLevelsTexture9 : public TInterface
{
public:
    DWORD GetLevelCount() override { return m_kChain.GetLevelCount(); }
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override
    {
        return m_kChain.GetLevelDesc(level, desc);
    }

protected:
    template <class... Args>
    explicit ChainLevelsTexture9(Args&&... chainArgs) : m_kChain(std::forward<Args>(chainArgs)...)
    {
    }
    ~ChainLevelsTexture9() override = default;

    TChain m_kChain;
};
