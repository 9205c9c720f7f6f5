/*
 * Checks the registry of graphic files: cast roots are scanned into entries keyed by cast and
 * name, and entries are then looked up, loaded, counted and released. CastRoots builds the folders
 * in temporary directories and Scan hands them to the registry, so files, texture quality and file
 * check have to be in place before it. Later tests cover texture memory accounting, the path taken
 * out of an actor's animation, and the image loader. Tests that just scan use files with a
 * placeholder byte, which cannot be loaded as models.
 */
#include "graphicobjects/data/GraphicData.h"

#include "engine/main/image/NiPixelData.h"

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"
#include "platform/win32/FileSystem.h"
#include "support/CapturedLog.h"
#include "support/MovingSequence.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
// Cast roots in temporary folders, filled with files by relative path.
class CastRoots
{
public:
    explicit CastRoots(size_t count) : m_kRoots(count) {}

    void Touch(size_t root, const std::string& relative, const std::string& bytes = "x")
    {
        const std::filesystem::path path = m_kRoots[root].Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A NIF or KF of the objects, written by the engine.
    void Save(size_t root, const std::string& relative, std::initializer_list<NiObject*> objects)
    {
        NiSceneStream stream;
        for (NiObject* object : objects)
        {
            stream.AddRoot(object);
        }
        std::unique_ptr<char[]> data;
        uint32_t size = 0;
        // A failure here returns from Save alone; the calling test goes on without the file.
        ASSERT_TRUE(stream.SaveToBuffer(data, size));
        Touch(root, relative, std::string(data.get(), size));
    }
    // A NIF with one node named Root.
    void Model(size_t root, const std::string& relative)
    {
        NiRefPtr<NiNode> node = new NiNode;
        node->SetName("Root");
        Save(root, relative, {node});
    }
    WStringList Roots() const
    {
        WStringList roots;
        for (const TempFolder& root : m_kRoots)
        {
            roots.push_back(WString(platform::FromHostPath(root.Path().string())));
        }
        return roots;
    }

private:
    std::vector<TempFolder> m_kRoots;
};

// Lists every file of the "listed" cast; accepts all listed files.
class ListedCast : public GraphicData::DataFileCheck
{
public:
    bool IsListed(const WString& cast, const WString&) override { return cast == u"listed"; }
    bool Verify(const WString&, const WString&) override { return true; }
};

class GraphicDataTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        NiMainLibrary::Startup();
        NiAnimationLibrary::Startup();
    }

    void Scan(const CastRoots& roots, bool check = false)
    {
        m_kData.SetCastRoots(roots.Roots());
        ASSERT_TRUE(m_kData.Initialize(check));
    }

    GraphicData m_kData;
};
} // namespace

TEST_F(GraphicDataTest, EarlierRootWinsAndOneFolderRanksKfmNifKfBmpTgaPngDds)
{
    CastRoots roots(2);
    roots.Touch(0, "objects/oak.nif");
    roots.Touch(1, "objects/oak.nif");
    const char* extensions[] = {"kfm", "nif", "kf", "bmp", "tga", "png", "dds"};
    for (size_t first = 0; first < std::size(extensions); ++first)
    {
        // Name n0 gets all seven extensions, n1 all but kfm, down to n6 with dds alone, so each
        // name shows which kind wins when the higher ones are absent.
        for (size_t e = first; e < std::size(extensions); ++e)
        {
            roots.Touch(1, "rank/n" + std::to_string(first) + "." + extensions[e]);
        }
    }
    roots.Touch(0, "top.spt");
    Scan(roots);
    const GraphicDataEntry* oak = m_kData.LookupEntry(u"objects", u"oak");
    ASSERT_NE(oak, nullptr);
    EXPECT_EQ(oak->GetCastRootIndex(), 0u);
    const GraphicFileKind ranked[] = {GRAPHIC_KFM, GRAPHIC_NIF, GRAPHIC_KF, GRAPHIC_BMP,
                                      GRAPHIC_TGA, GRAPHIC_PNG, GRAPHIC_DDS};
    for (size_t first = 0; first < std::size(ranked); ++first)
    {
        const WString name = u"n" + WString(1, char16_t(u'0' + first));
        EXPECT_EQ(m_kData.GetEntryKind(u"rank", name), ranked[first]) << first;
    }
    // Files directly in a root have the cast ".", and SPT is recorded.
    EXPECT_EQ(m_kData.GetEntryKind(u".", u"top"), GRAPHIC_NONE);
    EXPECT_GT(m_kData.GetNewestFileTime(), 0);
}

TEST_F(GraphicDataTest, QualityCastAndCaseInsensitiveRequests)
{
    CastRoots roots(1);
    roots.Touch(0, "objects/oak/high/bark.dds");
    roots.Touch(0, "objects/oak/high/leaf.dds");
    roots.Touch(0, "objects/oak/leaf.dds");
    roots.Touch(0, "objects/oak/stem.nif");
    roots.Touch(0, "objects/oak/high/stem.dds");
    // The quality names a subfolder, here high, and is matched without regard to case.
    m_kData.SetTextureQuality(u"High");
    Scan(roots);
    // bark exists under high alone, yet a request for the plain cast finds it.
    const GraphicDataEntry* bark = m_kData.LookupEntry(u"OBJECTS\\OAK", u"BARK");
    ASSERT_NE(bark, nullptr);
    EXPECT_EQ(bark->GetKind(), GRAPHIC_DDS);
    // leaf exists in both folders, and each cast keeps its own entry.
    EXPECT_NE(m_kData.LookupEntry(u"objects\\oak", u"leaf"),
              m_kData.LookupEntry(u"objects\\oak\\high", u"leaf"));
    // A model under the plain cast does not answer for a texture.
    EXPECT_EQ(m_kData.LookupEntry(u"objects\\oak", u"stem")->GetKind(), GRAPHIC_NIF);
    // LookupTextureEntry passes over the model and goes on to the texture in the quality folder.
    EXPECT_EQ(m_kData.LookupTextureEntry(u"objects\\oak", u"stem")->GetKind(), GRAPHIC_DDS);
}

TEST_F(GraphicDataTest, MixedCaseFilesLoadAndAreCountedPerRequest)
{
    CastRoots roots(1);
    roots.Model(0, "Objects/Oak/Tree.NIF");
    Scan(roots);
    EXPECT_TRUE(m_kData.FindEntry(u"OBJECTS\\OAK", u"TREE"));
    ASSERT_TRUE(m_kData.LoadResource(u"OBJECTS\\OAK", u"TREE", false));
    const GraphicDataEntry* tree = m_kData.LookupEntry(u"objects\\oak", u"tree");
    ASSERT_NE(tree->GetRoot(), nullptr);
    // A second request for a loaded file raises the count. The tree is dropped when the count
    // falls back to 0, so it takes one release per load, and a further release fails.
    EXPECT_TRUE(m_kData.LoadResource(u"objects\\oak", u"tree", false));
    EXPECT_EQ(tree->GetLoadCount(), 2u);
    EXPECT_TRUE(m_kData.ReleaseResource(u"objects\\oak", u"tree", false));
    EXPECT_TRUE(m_kData.IsResourceLoaded(u"objects\\oak", u"tree", false));
    EXPECT_TRUE(m_kData.ReleaseResource(u"objects\\oak", u"tree", false));
    EXPECT_EQ(tree->GetRoot(), nullptr);
    EXPECT_FALSE(m_kData.ReleaseResource(u"objects\\oak", u"tree", false));
    EXPECT_EQ(m_kData.CountAllLoaded(), 0u);
    EXPECT_TRUE(m_kData.LoadCast(u"objects\\oak"));
    EXPECT_FALSE(m_kData.LoadCast(u"objects\\elm")) << "no such cast";
    EXPECT_EQ(m_kData.CountAllLoaded(GRAPHIC_NIF), 1u);
    EXPECT_EQ(m_kData.CountLoaded(u"objects\\oak", GRAPHIC_KF), 0u);
    NiXform world;
    EXPECT_TRUE(m_kData.GetNodeWorldTransform(u"objects\\oak", u"tree", "Root", world));
    EXPECT_FALSE(m_kData.GetNodeWorldTransform(u"objects\\oak", u"tree", "Leaf", world));
    EXPECT_EQ(m_kData.GetCastName(0), u"objects\\oak");
    EXPECT_EQ(m_kData.GetEntryName(u"objects\\oak", 0), u"tree");
    EXPECT_EQ(m_kData.GetEntryName(u"objects\\oak", 1), u"");
    EXPECT_EQ(m_kData.GetCastName(1), u"");
}

TEST_F(GraphicDataTest, BrokenActorStaysUnavailableUntilReleased)
{
    CastRoots roots(1);
    roots.Touch(0, "people/guest.kfm", ";not a kfm\n");
    Scan(roots);
    EXPECT_FALSE(m_kData.LoadResource(u"people", u"guest", false));
    // The second request does not pretend the actor is there.
    EXPECT_FALSE(m_kData.LoadResource(u"people", u"guest", false));
    // Failed loads count as requests too: two were made, so two releases succeed and the third
    // finds nothing.
    EXPECT_TRUE(m_kData.ReleaseResource(u"people", u"guest", false));
    EXPECT_TRUE(m_kData.ReleaseResource(u"people", u"guest", false));
    EXPECT_FALSE(m_kData.ReleaseResource(u"people", u"guest", false));
}

TEST_F(GraphicDataTest, LoadsDuringALoadAndMissingEntriesAreRefusedWithMessages)
{
    CastRoots roots(1);
    roots.Touch(0, "objects/rock.nif");
    Scan(roots);
    CapturedLog log;
    // BeginLoad puts the registry in the state it has in the middle of a load, so the next request
    // counts as nested. EndLoad has to follow, or later requests would be refused as well.
    m_kData.BeginLoad(u"objects", 0);
    EXPECT_FALSE(m_kData.LoadResource(u"objects", u"rock", false));
    m_kData.EndLoad();
    EXPECT_TRUE(log.HasConsole("graphicdata: recursion in load resource (objects/rock)"));
    // Unlike a load that fails on a broken file, a refused request is not counted, so no release
    // is owed for it.
    EXPECT_EQ(m_kData.LookupEntry(u"objects", u"rock")->GetLoadCount(), 0u);
    EXPECT_FALSE(m_kData.LoadResource(u"objects", u"none", false));
    EXPECT_TRUE(log.HasConsole("graphicdata: graphic resource not available (objects/none)"));
}

TEST_F(GraphicDataTest, SecurityCheckCoversModelsActorsAndAnimationsOnly)
{
    CastRoots roots(1);
    roots.Touch(0, "listed/ok.nif");
    // Nothing in this cast is listed, so the outcome depends on the kind of file alone: nif, kfm
    // and kf get no entry, dds and png keep theirs.
    for (const char* file : {"open/a.nif", "open/b.kfm", "open/c.kf", "open/d.dds", "open/e.png"})
    {
        roots.Touch(0, file);
    }
    ListedCast check;
    m_kData.SetDataFileCheck(&check);
    CapturedLog log;
    Scan(roots, true);
    EXPECT_TRUE(m_kData.FindEntry(u"listed", u"ok"));
    for (const char16_t* name : {u"a", u"b", u"c"})
    {
        EXPECT_FALSE(m_kData.FindEntry(u"open", name));
    }
    EXPECT_TRUE(m_kData.FindEntry(u"open", u"d"));
    EXPECT_TRUE(m_kData.FindEntry(u"open", u"e"));
    size_t warnings = 0;
    for (const std::string& line : log.console)
    {
        warnings += line.rfind("Warning: Security check failed for cast:\topen\t", 0) == 0;
    }
    EXPECT_EQ(warnings, 3u);
}

TEST_F(GraphicDataTest, TextureEstimateCountsTheMipmapChain)
{
    // The sum runs from 256 * 256 * 4 = 262144 bytes down to the 2 x 2 level with 16; a 1 x 1
    // level would add 4 and is not counted.
    EXPECT_EQ(GraphicData::EstimateTextureBytes(32, 256, 256), 349520u);
    // At 4 bits a pixel is still counted as a whole byte: 4 x 4 gives 16 and 2 x 2 gives 4.
    EXPECT_EQ(GraphicData::EstimateTextureBytes(4, 4, 4), 16u + 4u);
    // A side stops shrinking at 2, so the levels are 2 x 8, 2 x 4 and 2 x 2.
    EXPECT_EQ(GraphicData::EstimateTextureBytes(32, 2, 8), 64u + 32u + 16u);
}

namespace {
// Device data of a 256 x 256 texture.
class FakeTextureDeviceData : public NiTextureDeviceData
{
public:
    FakeTextureDeviceData(uint32_t bits, bool valid) : m_uiBits(bits), m_bValid(valid) {}
    uint32_t GetWidth() const override { return 256; }
    uint32_t GetHeight() const override { return 256; }
    uint32_t GetBitsPerPixel() const override { return m_uiBits; }
    bool IsValid() const override { return m_bValid; }

private:
    uint32_t m_uiBits;
    bool m_bValid;
};

NiTriShape* EmptyShape()
{
    return new NiTriShape(0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
}

// Changes the texture it is given and returns the same one. The device data reports 256 x 256 at
// 32 bits whatever the file holds, so an estimate is easy to tell from a file size.
NiSourceTexturePtr TextureWithDeviceData(NiSourceTexturePtr texture, bool valid = true)
{
    texture->SetRendererData(std::make_unique<FakeTextureDeviceData>(32, valid));
    return texture;
}
} // namespace

TEST_F(GraphicDataTest, TextureMemoryCountsPixelsThenTheFileThenTheDeviceEstimate)
{
    const bool preload = NiSourceTexture::GetPreload();
    // Preloading is a global setting. With it off the pixels are not read on creation, so the size
    // has to come from the file or the device; the old value is put back at the end.
    NiSourceTexture::SetPreload(false);
    TempFolder folder;
    std::ofstream(folder.Path() / "wall.dds", std::ios::binary) << std::string(1000, 'x');
    const WString resourceFolder(platform::FromHostPath(folder.Path().string()));
    GraphicData::TextureMemoryMap map;

    // The texture asks for wall.tga but the folder has wall.dds: the size comes from the DDS file
    // of the same name, 1000 bytes, and the record is filed under that file's path.
    NiSourceTexturePtr onDisk = TextureWithDeviceData(NiSourceTexture::Create("wall.tga"));
    EXPECT_EQ(GraphicData::GetTextureMemorySize(onDisk, &map, resourceFolder), 1000u);
    EXPECT_EQ(GraphicData::GetTextureMemorySize(onDisk, &map, resourceFolder), 1000u);
    const GraphicData::TextureMemoryRecord& record = map[resourceFolder + u"\\wall.dds"];
    // The second call raises the count but does not add the bytes again.
    EXPECT_EQ(record.m_uiCount, 2u);
    EXPECT_EQ(record.m_uiBytes, 1000u);
    EXPECT_GE(record.m_uiMaxReferences, 1u);

    NiSourceTexturePtr gone = TextureWithDeviceData(NiSourceTexture::Create("gone.tga"));
    EXPECT_EQ(GraphicData::GetTextureMemorySize(gone, &map, resourceFolder), 349520u);
    // Device data that is not valid means 0, even though wall.dds exists.
    NiSourceTexturePtr lost = TextureWithDeviceData(NiSourceTexture::Create("wall.tga"), false);
    EXPECT_EQ(GraphicData::GetTextureMemorySize(lost, &map, resourceFolder), 0u);
    // Pixels in memory come first: 4 * 4 * 4 bytes = 64. The map may be null.
    NiSourceTexturePtr inMemory = TextureWithDeviceData(
        NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelLayout::RGBA32)));
    EXPECT_EQ(GraphicData::GetTextureMemorySize(inMemory, nullptr, resourceFolder), 64u);
    // Neither the estimated nor the lost texture left a record; just the file did.
    EXPECT_EQ(map.size(), 1u);

    // Geometry anywhere below a node counts its base texture once.
    NiRefPtr<NiNode> root = new NiNode;
    NiRefPtr<NiNode> branch = new NiNode;
    NiRefPtr<NiTriShape> shape = EmptyShape();
    NiRefPtr<NiTexturingProperty> texturing = new NiTexturingProperty;
    texturing->SetMap(0, std::make_unique<NiTexturingProperty::Map>(inMemory, 0));
    shape->AttachProperty(texturing);
    branch->AttachChild(shape);
    branch->AttachChild(EmptyShape());
    root->AttachChild(branch);
    uint32_t count = 0;
    EXPECT_EQ(GraphicData::GetTreeTextureMemorySize(root, resourceFolder, nullptr, count), 64u);
    EXPECT_EQ(count, 1u);
    NiSourceTexture::SetPreload(preload);
}

TEST_F(GraphicDataTest, PathInterpolatorTakesTheRootMotionOutOfItsSequence)
{
    // Root > base: "walk" moves base from x 0 to x 2 over one second.
    CastRoots roots(1);
    NiRefPtr<NiNode> scene = new NiNode;
    scene->SetName("Root");
    NiRefPtr<NiNode> base = new NiNode;
    base->SetName("base");
    scene->AttachChild(base);
    roots.Save(0, "people/guest.nif", {scene});
    NiRefPtr<NiControllerSequence> walk = MakeMovingSequence("walk", "base");
    roots.Save(0, "people/walk.kf", {walk});
    // The actor file ties the other two together: its model line names guest.nif, and its
    // animation line gives walk.kf the code 4, which is the number used below.
    roots.Touch(0, "people/guest.kfm",
                ";Radavado KFM File Version 1.0\nMODEL#guest.nif#Root\n"
                "ANIMATION#EVENTCODE 4#walk#walk.kf#INDEX 0\n");
    Scan(roots);
    ASSERT_TRUE(m_kData.LoadResource(u"people", u"guest", false));
    GraphicDataEntry* entry = m_kData.LookupEntry(u"people", u"guest");
    ASSERT_NE(entry->GetActorManager(), nullptr);
    // Without an accumulation root it is not known which node carries the root motion, so the call
    // fails.
    EXPECT_FALSE(entry->CreatePathInterpolator(4));
    entry->SetAccumulationRoot("base");
    ASSERT_TRUE(entry->CreatePathInterpolator(4));
    // The interpolator has been moved out of the sequence, so its slot is empty.
    EXPECT_EQ(entry->GetActorManager()->GetSequence(4)->GetInterpolatorAt(0), nullptr);
    PathInterpolator* path = m_kData.GetPathInterpolator(u"people", u"guest", 4);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->GetEndPosition(), NiPoint3(2.0f, 0.0f, 0.0f));
    // A copy has a time of its own. At 0.25 s it is at 2 * 0.25 = 0.5; a time past the end, such
    // as 7, is held at 1.
    PathInterpolatorPtr copy = new PathInterpolator(*path);
    copy->SetTime(0.25f);
    EXPECT_EQ(copy->GetPosition(), NiPoint3(0.5f, 0.0f, 0.0f));
    copy->SetTime(7.0f);
    EXPECT_EQ(copy->GetTime(), 1.0f);
    EXPECT_EQ(path->GetPosition(), NiPoint3(0.0f, 0.0f, 0.0f));
    // The actor AI reaches the same path through its link and evaluates a copy of its own.
    const GraphicDataLink& link = m_kData;
    PathInterpolatorLink* linked =
        link.FindPathInterpolator(WString(u"people"), WString(u"guest"), AnimCode(4));
    ASSERT_EQ(linked, path);
    PathInterpolatorLinkPtr own = linked->Copy();
    own->SetTime(0.5f);
    EXPECT_EQ(own->GetCurrentPoint(), NiPoint3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(linked->GetCurrentPoint(), NiPoint3(0.0f, 0.0f, 0.0f));
    // Releasing the actor drops its path, so the plain pointers path and linked are not to be used
    // after this line; copy and own hold references to objects of their own.
    EXPECT_TRUE(m_kData.ReleaseResource(u"people", u"guest", false));
    EXPECT_EQ(m_kData.GetPathInterpolator(u"people", u"guest", 4), nullptr);
}

TEST(GraphicDataImageLoaderTest, MissingTextureIsReadBelowTheSearchFolder)
{
    // A 2 x 2 TGA of 32 bits, uncompressed.
    std::string tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 32, 8};
    tga += std::string(16, '\x7f');
    TempFolder folder;
    const std::filesystem::path fallback = folder.Path() / "cast" / "textures" / "bark.tga";
    std::filesystem::create_directories(fallback.parent_path());
    std::ofstream(fallback, std::ios::binary) << tga;

    GraphicDataImageLoaderPtr loader = new GraphicDataImageLoader;
    EXPECT_EQ(loader->ReadImage("textures/bark.bmp", nullptr), nullptr);
    loader->SetSearchFolder((folder.Path() / "cast").string());
    // The relative path is kept below the search folder, but the extension is not: bark.tga
    // answers the request for bark.bmp.
    NiPixelDataPtr image = loader->ReadImage("textures/bark.bmp", nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 2u);
}

TEST_F(GraphicDataTest, InstalledLoaderReadsPngTextures)
{
    // A 2 x 2 RGB PNG.
    const char png[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00"
                       "\x00\x02\x00\x00\x00\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00"
                       "\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x44\x60\xe2\x3f\x03\x00"
                       "\x1d\xf0\x03\xfd\xa0\x33\x09\x89\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
                       "\x60\x82";
    CastRoots roots(1);
    // The length is given because the data contains zero bytes, at which a plain conversion to a
    // string would stop; the - 1 leaves out the literal's terminator.
    roots.Touch(0, "textures/leaf.png", std::string(png, sizeof(png) - 1));
    Scan(roots);
    const std::string path = platform::ToHostPath(roots.Roots()[0] + u"\\textures\\leaf.png");
    NiPixelDataPtr image = m_kData.GetImageLoader()->ReadImage(path.c_str(), nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 2u);
}
