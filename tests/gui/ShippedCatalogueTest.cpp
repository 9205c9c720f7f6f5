#include "LayoutTestSupport.h"
#include "core/DataImpl.h"
#include "core/StringConvert.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiParticleLibrary.h"
#include "engine/renderer/NiDX9ImageDecoder.h"
#include "gui/ContainerLoad.h"
#include "objects/DataRef.h"
#include "platform/d3d9/RecordingDevice9.h"
#include "platform/d3dx9/D3DX9Tex.h"
#include "platform/d3dx9/D3DXImageDecoderLink.h"
#include "support/ShippedRecords.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

using guitest::LayoutTest;

// Everything the game ships or generates, read by the reader the game reads it
// with: the records of the authored tree, the models and pictures of the
// generated one and the layouts of the menus. The files are found by walking
// the trees, so a file added later is checked without naming it here.
namespace {
namespace fs = std::filesystem;

const fs::path kGenerated(TOLVENAR_GAME_DATA);

std::vector<fs::path> FilesEndingIn(const fs::path& root, const std::set<std::string>& extensions)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (entry.is_regular_file() && extensions.count(extension))
        {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class ShippedCatalogueTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        NiMainLibrary::Startup();
        NiAnimationLibrary::Startup();
        NiParticleLibrary::Startup();
    }
};

TEST_F(ShippedCatalogueTest, EveryRecordOfTheTreeLoadsThroughTheDataService)
{
    ShippedRecords records;
    ASSERT_TRUE(records.IsLoaded());
    const fs::path init = ShippedPath("init");
    const std::vector<fs::path> files = FilesEndingIn(init, {".ini"});
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files)
    {
        // The folder as the data service names it: below the root, with
        // backslashes; "." for the root itself.
        const fs::path below = fs::relative(file.parent_path(), init);
        std::string folder = below.generic_string();
        std::replace(folder.begin(), folder.end(), '/', '\\');
        const WString wideFolder = NarrowToWide(folder.empty() ? "." : folder);
        const WString name = NarrowToWide(file.stem().string());
        EXPECT_TRUE(DATA().LoadRecord(wideFolder, name)) << file;
        EXPECT_NE(DataRef(name, wideFolder).GetObject(), nullptr) << file;
    }
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

TEST_F(ShippedCatalogueTest, EveryGeneratedModelReadsBackAsAScene)
{
    const std::vector<fs::path> models = FilesEndingIn(kGenerated / "cast", {".nif"});
    ASSERT_FALSE(models.empty());
    for (const fs::path& model : models)
    {
        NiSceneStream stream;
        EXPECT_TRUE(stream.LoadFile(model.string().c_str())) << model;
        EXPECT_GT(stream.GetRootCount(), 0u) << model;
    }
}

// As the textures of the game are made: the file's kind of texture from its
// bytes, TGA and BMP files through the engine's decoder.
TEST_F(ShippedCatalogueTest, EveryPictureOfBothTreesLoadsAsATexture)
{
    std::vector<fs::path> pictures;
    for (const fs::path& root : {ShippedPath(""), kGenerated})
    {
        const std::vector<fs::path> found = FilesEndingIn(root, {".png", ".tga", ".dds", ".bmp"});
        pictures.insert(pictures.end(), found.begin(), found.end());
    }
    ASSERT_FALSE(pictures.empty());
    D3DXSetImageDecoder(&NiDX9ImageDecoder::Get());
    RecordingDevice9* device = new RecordingDevice9;
    for (const fs::path& picture : pictures)
    {
        std::ifstream in(picture, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        const UINT size = static_cast<UINT>(bytes.size());
        D3DXIMAGE_INFO info;
        HRESULT result = D3DXGetImageInfoFromFileInMemory(bytes.data(), size, &info);
        EXPECT_EQ(result, D3D_OK) << picture;
        IDirect3DBaseTexture9* texture = nullptr;
        if (info.ResourceType == D3DRTYPE_CUBETEXTURE)
        {
            result = D3DXCreateCubeTextureFromFileInMemory(
                device, bytes.data(), size, reinterpret_cast<IDirect3DCubeTexture9**>(&texture));
        }
        else if (info.ResourceType == D3DRTYPE_VOLUMETEXTURE)
        {
            result = D3DXCreateVolumeTextureFromFileInMemory(
                device, bytes.data(), size, reinterpret_cast<IDirect3DVolumeTexture9**>(&texture));
        }
        else
        {
            result = D3DXCreateTextureFromFileInMemory(
                device, bytes.data(), size, reinterpret_cast<IDirect3DTexture9**>(&texture));
        }
        EXPECT_EQ(result, D3D_OK) << picture;
        if (texture)
        {
            texture->Release();
        }
    }
    device->Release();
    D3DXSetImageDecoder(nullptr);
}

TEST_F(ShippedCatalogueTest, EveryMenuLayoutBuildsItsWidgets)
{
    const std::vector<fs::path> layouts = FilesEndingIn(ShippedPath("init/menu"), {".txt"});
    ASSERT_FALSE(layouts.empty());
    for (const fs::path& layout : layouts)
    {
        const WString layer = NarrowToWide(layout.stem().string());
        WStringList folders;
        gui::CollectTextureFolders(folders, u"", layer);
        const std::unique_ptr<gui::Container> root(
            gui::LoadLayoutTable(nullptr, WString(platform::FromHostPath(layout.string())), layer,
                                 folders, false, false));
        EXPECT_NE(root, nullptr) << layout;
    }
}

} // namespace
