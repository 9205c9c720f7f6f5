#include "platform/d3d9/D3D9.h"
#include "platform/d3dx9/D3DX9Shader.h"

#include <gtest/gtest.h>

namespace {
// A device object that reports its own destruction.
template <class TInterface> class TrackedD3DObject : public TInterface
{
public:
    explicit TrackedD3DObject(bool& destroyed) : m_bDestroyed(destroyed) {}
    ~TrackedD3DObject() override { m_bDestroyed = true; }

private:
    bool& m_bDestroyed;
};

template <class TInterface> void ExpectCountsAndDeletesAtZero()
{
    bool destroyed = false;
    TInterface* object = new TrackedD3DObject<TInterface>(destroyed);
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->AddRef(), 3u);
    EXPECT_EQ(object->Release(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_TRUE(destroyed);
}
} // namespace

TEST(D3D9Interfaces, NewObjectHoldsOneReferenceAndLastReleaseDeletesIt)
{
    ExpectCountsAndDeletesAtZero<IDirect3DDevice9>();
    ExpectCountsAndDeletesAtZero<IDirect3DVertexShader9>();
    ExpectCountsAndDeletesAtZero<IDirect3DPixelShader9>();
    ExpectCountsAndDeletesAtZero<IDirect3DVertexDeclaration9>();
    ExpectCountsAndDeletesAtZero<IDirect3DVertexBuffer9>();
    ExpectCountsAndDeletesAtZero<ID3DXConstantTable>();
}
