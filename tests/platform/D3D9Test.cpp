#include "platform/d3d9/Direct3D9Module.h"
#include "platform/d3d9/ScriptedDirect3D9.h"
#include "platform/d3d9/gl/GLDirect3D9.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"
#include "platform/d3dx9/shaders/ShaderConstantTable.h"

#include <gtest/gtest.h>

namespace {
// A Direct3D object that reports its own destruction.
class TrackedConstantTable : public ShaderConstantTable
{
public:
    explicit TrackedConstantTable(bool& destroyed)
        : ShaderConstantTable(false, 0, {}), m_bDestroyed(destroyed)
    {
    }
    ~TrackedConstantTable() override { m_bDestroyed = true; }

private:
    // Refers to the test's own flag, which has to outlive the object because the destructor writes
    // to it.
    bool& m_bDestroyed;
};

// Reads the count by raising and lowering it: an object with one reference goes to 2 and back, and
// Release returns 1. The caller must hold a reference itself, or the Release here would be the
// last.
ULONG D3D9TestRefCount(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

// Leaves the module as a test found it.
class Direct3D9ModuleTest : public ::testing::Test
{
protected:
    ~Direct3D9ModuleTest() override
    {
        Direct3D9Module::SetLibraryMissing(false);
        Direct3D9Module::SetExportMissing(false);
        ScriptedDirect3D9::Install(nullptr);
        // Goes in last, since creation returns null once Install(nullptr) has run.
        Direct3D9Module::SetObjectFactory(&GLDirect3D9::Make);
    }
};
} // namespace

TEST(D3D9Interfaces, NewObjectHoldsOneReferenceAndLastReleaseDeletesIt)
{
    bool destroyed = false;
    ID3DXConstantTable* object = new TrackedConstantTable(destroyed);
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_TRUE(destroyed);
}

TEST(D3D9Interfaces, DeviceHoldsWhatIsBoundUntilUnboundOrDestroyed)
{
    auto* device = new RecordingDevice9;
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(
        device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
        D3D_OK);
    IDirect3DVertexBuffer9* buffer = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(64, 0, 0, D3DPOOL_MANAGED, &buffer, nullptr), D3D_OK);

    device->SetTexture(0, texture);
    device->SetStreamSource(0, buffer, 0, 16);
    EXPECT_EQ(D3D9TestRefCount(texture), 2u);
    EXPECT_EQ(D3D9TestRefCount(buffer), 2u);
    device->SetTexture(0, nullptr);
    EXPECT_EQ(D3D9TestRefCount(texture), 1u);

    // This is the device's last reference; destroying it must give up the buffer still bound to
    // stream 0.
    device->Release();
    EXPECT_EQ(D3D9TestRefCount(buffer), 1u);
    texture->Release();
    buffer->Release();
}

TEST_F(Direct3D9ModuleTest, LibraryAndExportAreFoundByTheirNames)
{
    // Library names match without regard to case and with or without the extension, while export
    // names are case-sensitive.
    const void* module = Direct3D9Module::Load("D3D9.DLL");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(Direct3D9Module::Load("d3d9"), module);
    EXPECT_EQ(Direct3D9Module::Load("d3d8.dll"), nullptr);
    EXPECT_EQ(Direct3D9Module::Export(module, "Direct3DCreate9"), &Direct3DCreate9);
    EXPECT_EQ(Direct3D9Module::Export(module, "direct3dcreate9"), nullptr);
    EXPECT_EQ(Direct3D9Module::Export(nullptr, "Direct3DCreate9"), nullptr);
}

TEST_F(Direct3D9ModuleTest, TestHooksMakeLibraryOrExportMissing)
{
    Direct3D9Module::SetLibraryMissing(true);
    EXPECT_EQ(Direct3D9Module::Load("D3D9.DLL"), nullptr);
    Direct3D9Module::SetLibraryMissing(false);
    const void* module = Direct3D9Module::Load("D3D9.DLL");
    Direct3D9Module::SetExportMissing(true);
    EXPECT_EQ(Direct3D9Module::Export(module, "Direct3DCreate9"), nullptr);
}

TEST_F(Direct3D9ModuleTest, CreateHandsOutTheInstalledObjectForVersion32Only)
{
    IDirect3D9* standard = Direct3DCreate9(D3D_SDK_VERSION);
    EXPECT_NE(dynamic_cast<GLDirect3D9*>(standard), nullptr);
    standard->Release();

    auto* scripted = new ScriptedDirect3D9;
    ScriptedDirect3D9::Install(scripted);
    EXPECT_EQ(Direct3DCreate9(31), nullptr);
    IDirect3D9* created = Direct3DCreate9(D3D_SDK_VERSION);
    EXPECT_EQ(created, scripted);
    // One reference is the test's from new, the other the caller's from Direct3DCreate9; Install
    // itself adds none.
    EXPECT_EQ(D3D9TestRefCount(scripted), 2u);
    created->Release();
    ScriptedDirect3D9::Install(nullptr);
    EXPECT_EQ(Direct3DCreate9(D3D_SDK_VERSION), nullptr);
    scripted->Release();
}
