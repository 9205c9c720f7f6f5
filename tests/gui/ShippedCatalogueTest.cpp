#include "LayoutTestSupport.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiParticleLibrary.h"
#include "engine/renderer/dx9/textures/NiDX9ImageDecoder.h"
#include "gui/ContainerLoad.h"
#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3dx9/images/D3DX9Tex.h"
#include "platform/d3dx9/images/D3DXImageDecoderLink.h"
#include "support/ShippedRecords.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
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

// Calls the visit with every record file of the authored tree and the
// record's object as the data service loads it (null when it does not).
void ForEachRecord(const std::function<void(const fs::path&, const GameObjectPtr&)>& visit)
{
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
        visit(file, DataRef(name, wideFolder).GetObject());
    }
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
    ForEachRecord([](const fs::path& file, const GameObjectPtr& object) {
        EXPECT_NE(object, nullptr) << file;
    });
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

// The records and the generated models measure the same world: a model's
// bounding sphere is about as large as the box its record gives the object
// (a model in metres beside a record in centimetres is a hundred times off).
TEST_F(ShippedCatalogueTest, EveryGeneratedModelIsAsLargeAsItsRecordSays)
{
    ShippedRecords records;
    ASSERT_TRUE(records.IsLoaded());
    const HashKey size = MakeHashKey("SIZE");
    size_t compared = 0;
    ForEachRecord([&](const fs::path& file, const GameObjectPtr& object) {
        const NiPoint3* box = object ? object->FindVariableQuiet<NiPoint3>(size) : nullptr;
        const String* cast = object ? object->FindVariableQuiet<String>(CAST) : nullptr;
        if (!box || !cast || cast->empty())
        {
            return;
        }
        std::string below(cast->begin(), cast->end());
        std::replace(below.begin(), below.end(), '\\', '/');
        const fs::path model = kGenerated / "cast" / (below + ".nif");
        NiSceneStream stream;
        if (!fs::exists(model) || !stream.LoadFile(model.string().c_str()))
        {
            return;
        }
        auto* root = NiDynamicCast<NiAVObject>(stream.GetRootAt(0));
        ASSERT_NE(root, nullptr) << model;
        root->Update(0.0f, true);
        const float radius = root->GetWorldBound().m_fRadius;
        const float halfBox = 0.5f * std::sqrt(*box * *box);
        EXPECT_GT(radius, 0.3f * halfBox) << file << " " << model;
        EXPECT_LT(radius, 3.0f * halfBox) << file << " " << model;
        ++compared;
    });
    EXPECT_GT(compared, 20u);
}

// Nothing but the build system's placement stands a staff member or an animal
// on the ground, so those that a level brings must carry it in their record:
// without it they never leave their first state.
TEST_F(ShippedCatalogueTest, EveryStaffMemberAndAnimalStandsOnTheGround)
{
    ShippedRecords records;
    ASSERT_TRUE(records.IsLoaded());
    ForEachRecord([](const fs::path& file, const GameObjectPtr& object) {
        if (object && (object->GetFlag(STAFF) || object->GetFlag(ANIMAL)))
        {
            EXPECT_TRUE(object->GetFlag(GRAVITYMODE)) << file;
        }
    });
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
