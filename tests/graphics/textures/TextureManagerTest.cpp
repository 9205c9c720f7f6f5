/*
 * Checks how the texture factory creates, caches, counts and frees GUI textures, and how a texture
 * answers questions about its texels. Textures loaded from a file are shared by path and counted
 * by reference, while solid ones are kept in a separate list of created textures. The factory
 * works on the device held by DXDEVICE, so the fixture sets that before a test touches the factory
 * and destroys the factory before the device. A last test, without the fixture, covers the pool of
 * sprite transforms.
 */
#include "core/Singleton.h"
#include "graphics/device/DXDevice.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/SpriteTransform.h"
#include "graphics/gui/SpriteTransformPool.h"
#include "graphics/textures/DXTextureFactory.h"
#include "graphics/textures/ManagedTexture.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3dx9/images/D3DX9Tex.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The texture factory over a recording device, with one DDS file on disk.
class TextureManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { DXDEVICE().SetDevice(&device); }
    void TearDown() override
    {
        // The order matters: the factory's textures were made by the device, so they go first,
        // then the holder of the device, and last the test's own reference.
        Singleton<DXTextureFactory>::Destroy();
        Singleton<DXDevice>::Destroy();
        device.Release();
    }

    // A 2 x 2 A8R8G8B8 DDS file of one colour; returns its program path.
    WString WriteDds(const std::string& name, D3DCOLOR color)
    {
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(
            device.CreateTexture(2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
            D3D_OK);
        D3DLOCKED_RECT locked;
        texture->LockRect(0, &locked, nullptr, 0);
        for (int y = 0; y < 2; ++y)
        {
            // Rows are Pitch bytes apart, which may be more than the width times 4, so each row's
            // address is worked out from the pitch.
            auto* row =
                reinterpret_cast<DWORD*>(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch);
            row[0] = row[1] = color;
        }
        texture->UnlockRect(0);
        const WString path = folder.Wide(name);
        EXPECT_EQ(D3DXSaveTextureToFileW(path.c_str(), D3DXIFF_DDS, texture, nullptr), D3D_OK);
        // The file now holds the pixels, so the texture used to write it is no longer needed.
        texture->Release();
        return path;
    }

    // Allocated with new because a COM object is given up through Release, as TearDown does, and
    // not by leaving scope.
    RecordingDevice9& device = *new RecordingDevice9;
    TempFolder folder;
};

TEST_F(TextureManagerTest, ASolidTextureHoldsItsColourInEveryTexel)
{
    DXTextureFactory& factory = DXTEXTUREFACTORY();
    // The factory is reachable through the GUI graphics as soon as it has been fetched.
    EXPECT_EQ(GUIGRAPHICS().textures, &factory);
    GuiTexture* texture = factory.CreateSolidColorTexture(4, 4, NiColorA(1.0f, 0.0f, 0.0f, 1.0f));
    ASSERT_NE(texture, nullptr);
    // 4 x 4 texels of 4 bytes each make 64, and the factory's total counts the same bytes.
    EXPECT_EQ(texture->GetMemorySize(), 64u);
    EXPECT_EQ(factory.GetTotalSize(), 64u);
    // The colour is packed as alpha, red, green, blue: full alpha and full red give 0xFFFF0000.
    EXPECT_EQ(static_cast<ManagedTexture*>(texture)->GetColor(), 0xFFFF0000u);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(texture->GetTexture()->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 4; ++x)
        {
            DWORD texel = 0;
            std::memcpy(&texel, static_cast<BYTE*>(locked.pBits) + y * locked.Pitch + x * 4, 4);
            EXPECT_EQ(texel, 0xFFFF0000u) << x << ", " << y;
        }
    }
    texture->GetTexture()->UnlockRect(0);
    EXPECT_TRUE(texture->HasAlpha());
    EXPECT_EQ(factory.GetCreated().size(), 1u);
}

TEST_F(TextureManagerTest, ReleaseKeepsTheNodeUntilTheLastReference)
{
    DXTextureFactory& factory = DXTEXTUREFACTORY();
    // Both lookups below use this one path, so the second has to be answered from the cache.
    const WString path = WriteDds("a.dds", 0x80FFFFFF);
    GuiTexture* first = factory.FindOrLoadTexture(path);
    ASSERT_NE(first, nullptr);
    // A second holder of the cached texture gets a reference of its own.
    GuiTexture* second = factory.FindOrLoadTexture(path);
    ASSERT_EQ(second, first);
    EXPECT_EQ(first->GetRefCount(), 2);
    EXPECT_EQ(factory.GetLoaded().size(), 1u);

    factory.ReleaseTexture(first);
    ASSERT_EQ(factory.GetLoaded().size(), 1u) << "count 2: the node stays";
    EXPECT_TRUE(second->IsValid()) << "the other holder still draws it";
    EXPECT_EQ(second->GetRefCount(), 1);
    factory.ReleaseTexture(second);
    EXPECT_TRUE(factory.GetLoaded().empty()) << "count 1: the node goes";
    // Releasing null is allowed and does nothing.
    factory.ReleaseTexture(nullptr);
}

TEST_F(TextureManagerTest, TheManagerTakesItsTexturesAlongWhoeverStillHoldsThem)
{
    // Screens that outlive the manager give nothing back; a texture several of
    // them held goes with the manager all the same (the leak check of the test
    // build finds it otherwise).
    DXTextureFactory& factory = DXTEXTUREFACTORY();
    const WString path = WriteDds("shared.dds", 0xFF00FF00);
    GuiTexture* texture = factory.FindOrLoadTexture(path);
    ASSERT_NE(texture, nullptr);
    for (int holder = 0; holder < 3; ++holder)
    {
        EXPECT_EQ(factory.FindOrLoadTexture(path), texture);
    }
    // One reference from the first load and three from the loop.
    EXPECT_EQ(texture->GetRefCount(), 4);
    ASSERT_NE(factory.CreateSolidColorTexture(2, 2, NiColorA(0.0f, 0.0f, 1.0f, 1.0f)), nullptr);
    // Clear ignores the count of 4 and frees the texture, so the pointer must not be used after
    // this; only the factory's lists and total are checked.
    factory.Clear();
    EXPECT_TRUE(factory.GetLoaded().empty());
    EXPECT_TRUE(factory.GetCreated().empty());
    EXPECT_EQ(factory.GetTotalSize(), 0u);
}

TEST_F(TextureManagerTest, NamesAreComparedWhole)
{
    DXTextureFactory& factory = DXTEXTUREFACTORY();
    const WString path = WriteDds("button.dds", 0xFF000000);
    GuiTexture* texture = factory.FindOrLoadTexture(path);
    ASSERT_NE(texture, nullptr);
    // The path without its last four characters, \".dds\", is a prefix of the cached name and must
    // not match it.
    EXPECT_EQ(factory.FindByName(path.substr(0, path.size() - 4)), nullptr);
    // Here the cached name is a prefix of the one asked for; a comparison cut to the shorter
    // length would wrongly return the cached texture.
    EXPECT_EQ(factory.FindOrLoadTexture(path + u"x"), nullptr) << "no such file";
    EXPECT_EQ(factory.FindByName(path), texture);
    factory.ReleaseTexture(texture);
    factory.ReleaseTexture(texture);
}

TEST_F(TextureManagerTest, OpacityIsReadByFormatAndFalseOutside)
{
    DXTextureFactory& factory = DXTEXTUREFACTORY();
    struct Case
    {
        D3DFORMAT format;
        uint16_t texel;
        bool opaque;
    };
    // Two-byte texels: reading them as four bytes would run past a row's end.
    for (const Case& c : {Case{D3DFMT_A4R4G4B4, 0x0FFF, false}, Case{D3DFMT_A4R4G4B4, 0x1000, true},
                          Case{D3DFMT_A1R5G5B5, 0x7FFF, false}, Case{D3DFMT_A1R5G5B5, 0x8000, true},
                          Case{D3DFMT_R5G6B5, 0x0000, true}})
    {
        IDirect3DTexture9* external = nullptr;
        // Three texels of 2 bytes fill 6 bytes, so treating x = 2 as a 4-byte texel would start at
        // byte 8, already past them.
        ASSERT_EQ(device.CreateTexture(3, 1, 1, 0, c.format, D3DPOOL_MANAGED, &external, nullptr),
                  D3D_OK);
        D3DLOCKED_RECT locked;
        external->LockRect(0, &locked, nullptr, 0);
        for (int x = 0; x < 3; ++x)
        {
            std::memcpy(static_cast<BYTE*>(locked.pBits) + x * 2, &c.texel, 2);
        }
        external->UnlockRect(0);
        GuiTexture* texture = factory.CreateTexture();
        texture->Wrap(external);
        EXPECT_EQ(texture->GetWidth(), 3);
        // The last texel of the row, where a wrong texel size shows up first.
        EXPECT_EQ(texture->IsOpaqueAt(2, 0), c.opaque) << c.format << " " << c.texel;
        EXPECT_EQ(texture->HasAlpha(), c.opaque) << c.format << " " << c.texel;
        // One step past each edge; the valid range is x from 0 to 2 and y of 0 only.
        for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 1}, {0, -1}})
        {
            EXPECT_FALSE(texture->IsOpaqueAt(x, y)) << "(" << x << ", " << y << ") is outside";
        }
        factory.ReleaseTexture(texture);
        // A wrapped texture stays its maker's.
        EXPECT_EQ(external->Release(), 0u);
    }
}

TEST_F(TextureManagerTest, DeviceLossLeavesManagedTexturesAlone)
{
    DXTextureFactory& factory = DXTEXTUREFACTORY();
    GuiTexture* solid = factory.CreateSolidColorTexture(2, 2, NiColorA(0.0f, 1.0f, 0.0f, 1.0f));
    ASSERT_NE(solid, nullptr);
    IDirect3DTexture9* before = solid->GetTexture();
    // Direct3D 9 keeps a system memory copy of textures in the managed pool and restores them
    // itself. The same pointer must therefore still be there after the device is lost and comes
    // back.
    factory.NotifyDeviceLost(true);
    factory.NotifyDeviceLost(false);
    EXPECT_EQ(solid->GetTexture(), before);
    factory.Clear();
    EXPECT_TRUE(factory.GetCreated().empty());
}

TEST_F(TextureManagerTest, NothingIsMadeWithoutADevice)
{
    // Replaces the device set by SetUp before the factory is first fetched in this test.
    DXDEVICE().SetDevice(nullptr);
    DXTextureFactory& factory = DXTEXTUREFACTORY();
    EXPECT_EQ(factory.CreateSolidColorTexture(2, 2, NiColorA()), nullptr);
    EXPECT_TRUE(factory.GetCreated().empty());
    // There is no result to check: these calls only have to return when no device is set.
    DXDEVICE().SetViewport(0, 0, 10, 10);
    DXDEVICE().DisableDepth();
}

TEST(SpriteTransformPoolTest, TheHundredAndFirstTransformOpensASecondBlock)
{
    SpriteTransformPool pool;
    SpriteTransform* first = pool.Allocate();
    // With the first allocation above, these 99 make 100 and fill the block exactly, so the count
    // is still 1.
    for (int i = 1; i < 100; ++i)
    {
        pool.Allocate();
    }
    EXPECT_EQ(pool.GetBlockCount(), 1u);
    SpriteTransform* hundredAndFirst = pool.Allocate();
    EXPECT_EQ(pool.GetBlockCount(), 2u);
    EXPECT_NE(hundredAndFirst, first);
    EXPECT_FLOAT_EQ(hundredAndFirst->matrix.m[3][3], 1.0f) << "transforms start as identity";
}

} // namespace
