/*
 * Tests how sprites are packed into atlas pages, saved, loaded back and looked up. The usual path
 * is to write icons, start a repository, add a texture set, add sprites to it and build the set;
 * only then do atlases and texture coordinates exist. Restart replaces the repository over the
 * same folders, which is how the loading tests see just what was saved. Object sets take the same
 * path but get their pictures from models of the fake graphics core, so those tests also count
 * live graphics and game objects to see that they are given back.
 */
#include "graphicobjects/sprites/SpriteRepository.h"

#include "SpriteFixture.h"
#include "core/xml/XML.h"
#include "graphicobjects/sprites/SpriteAtlasLayout.h"
#include "objects/GameObjectManager.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"
#include "support/PreviewScene.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numbers>

namespace {
TEST(SpriteAtlasLayoutTest, CellsRowsAndPageSizes)
{
    // One image per sprite: 1024 / 128 = 8 columns by 8 rows gives 64 sprites. Three sprites need
    // a page 3 * 128 = 384 wide and one row high; nine need a second row, so 256 high.
    const SpriteAtlasLayout icons(1024, 1024, 128, 1, 1);
    EXPECT_EQ(icons.GetSpritesPerPage(), 64u);
    EXPECT_EQ(icons.PageWidth(3), 384u);
    EXPECT_EQ(icons.PageHeight(3), 128u);
    EXPECT_EQ(icons.PageWidth(64), 1024u);
    EXPECT_EQ(icons.PageHeight(9), 256u);

    // Here a cell holds 4 x 2 images, 512 wide and 256 high, which leaves 2 columns and 4 rows.
    // Column 1 starts at 512 and row 1 at 256; the second image down in that row is at 256 + 128 =
    // 384.
    const SpriteAtlasLayout objects(1024, 1024, 128, 4, 2);
    EXPECT_EQ(objects.GetColumns(), 2u);
    EXPECT_EQ(objects.GetRows(), 4u);
    EXPECT_EQ(objects.ImageX(1, 0), 512u);
    EXPECT_EQ(objects.ImageY(1, 0), 256u);
    EXPECT_EQ(objects.ImageY(1, 1), 384u);

    // A cell wider than the page fits nowhere.
    EXPECT_FALSE(SpriteAtlasLayout(1024, 1024, 512, 4, 1).IsValid());
    EXPECT_FALSE(SpriteAtlasLayout(1024, 1024, 128, 0, 1).IsValid());
}

class SpriteRepositoryTest : public SpriteFixture
{
protected:
    // Rewrites the saved "sprites.def" after a change to its tree.
    void EditDefinitions(const std::function<void(XML&)>& edit)
    {
        XML xml;
        // The path comes from the current repository, so one must exist. A failed ASSERT leaves
        // only this helper; the calling test goes on.
        ASSERT_TRUE(xml.Load(m_pkRepository->GetFilePath()));
        edit(xml);
        ASSERT_TRUE(xml.Save(m_pkRepository->GetFilePath()));
    }
    // Builds and saves 19 icons (pages of 16 and 3) of set 0, then starts a new repository.
    void SaveNineteenIcons()
    {
        for (uint32_t i = 0; i < 19; ++i)
        {
            AddIcon(std::to_string(i), 8, 0xFF0000FF);
        }
        BuildIconSet(Start(), 19);
        // 100 is the version stored with the definitions; Load must be asked for the same one to
        // accept them.
        m_pkRepository->Save(100);
        Restart();
    }
};

TEST_F(SpriteRepositoryTest, PagesFillRowByRowAndTheLastPageIsOnlyAsLargeAsItsSprites)
{
    for (uint32_t i = 0; i < 19; ++i)
    {
        // Icon 5 alone is green, so that its cell can be told from its neighbours when the atlas
        // is read back.
        AddIcon(std::to_string(i), 8, i == 5 ? 0xFF00FF00 : 0xFFFF0000);
    }
    SpriteRepository& repository = Start();
    const uint16_t set = BuildIconSet(repository, 19);
    ASSERT_EQ(repository.GetSetTextureCount(set), 2u);
    uint16_t sprite = 0;
    ASSERT_TRUE(repository.FindSprite(u"5", u"icons", sprite));
    const SpriteInfo* fifth = repository.GetSpriteInfo(sprite);
    // A 32-pixel page has 4 columns of 8, so sprite 5 is in column 1 of row 1, at (8, 8). Sprite
    // 17 is 17 - 16 = 1 on the second page, at x = 8.
    EXPECT_EQ(fifth->texidx, 0u);
    EXPECT_EQ(fifth->objinfoidx, 1u);
    EXPECT_EQ(fifth->offx, 8u);
    EXPECT_EQ(fifth->offy, 8u);
    ASSERT_TRUE(repository.FindSprite(u"17", u"icons", sprite));
    EXPECT_EQ(repository.GetSpriteInfo(sprite)->texidx, 1u);
    EXPECT_EQ(repository.GetSpriteInfo(sprite)->offx, 8u);

    NiTexture* last = repository.GetSetTexture(set, 1);
    ASSERT_NE(last, nullptr);
    // Three sprites are left for the second page: 3 * 8 = 24 wide and one row of 8 high.
    EXPECT_EQ(last->GetWidth(), 24u);
    EXPECT_EQ(last->GetHeight(), 8u);
    EXPECT_TRUE(std::filesystem::exists(m_kUserFolder.Host("BBTex_0_0_32x32.dds")));
    EXPECT_TRUE(std::filesystem::exists(m_kUserFolder.Host("BBTex_1_1_24x8.dds")));

    // The atlas is DXT3 with a full chain and holds each icon in its cell, opaque.
    IDirect3DTexture9* first = GetDeviceTexture(repository.GetSetTexture(set, 0));
    D3DSURFACE_DESC desc;
    first->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.Format, D3DFMT_DXT3);
    // A full chain from 32 down to 1 is 32, 16, 8, 4, 2, 1.
    EXPECT_EQ(first->GetLevelCount(), 6u);
    // Compressed blocks cannot be compared texel by texel, so the atlas is first converted to a
    // plain format. The converted texture belongs to the test and is released as soon as its
    // pixels are copied.
    IDirect3DTexture9* plain = ConvertDeviceTexture(false, first, false, 0);
    const std::vector<DWORD> pixels = LevelPixels(plain);
    plain->Release();
    // Row 8, column 8 is the first texel of sprite 5; column 16 of the same row already belongs to
    // the red sprite 6.
    EXPECT_EQ(pixels[8 * 32 + 8], 0xFF00FF00u);
    EXPECT_EQ(pixels[8 * 32 + 16], 0xFFFF0000u);

    float uMin = 0, vMin = 0, uMax = 0, vMax = 0;
    // The index still names sprite 17. Its coordinates are relative to the smaller page: from 8 /
    // 24 to 16 / 24 across, and the full height because the page has one row.
    ASSERT_TRUE(repository.GetSpriteTexCoords(sprite, 0, uMin, vMin, uMax, vMax));
    EXPECT_FLOAT_EQ(uMin, 8.0f / 24.0f);
    EXPECT_FLOAT_EQ(uMax, 16.0f / 24.0f);
    EXPECT_FLOAT_EQ(vMin, 0.0f);
    EXPECT_FLOAT_EQ(vMax, 1.0f);
    // Indices run from 0 to 18, so 19 is the first one past the end.
    EXPECT_FALSE(repository.GetSpriteTexCoords(19, 0, uMin, vMin, uMax, vMax));
}

TEST_F(SpriteRepositoryTest, AtlasNumberingGoesOnAcrossSets)
{
    AddIcon("0", 8, 0xFF0000FF);
    AddIcon("b", 8, 0xFF0000FF);
    SpriteRepository& repository = Start();
    BuildIconSet(repository, 1);
    const uint16_t second = repository.AddTextureSet(0, u"Billboard", 8, 32, 32);
    ASSERT_TRUE(repository.AddGraphicDataSprite(second, u"b", u"icons"));
    ASSERT_TRUE(repository.BuildSet(second));
    // The first number in the name runs on over the atlases of all sets, while the second is the
    // page within its set. Were the first to restart, equally sized pages of two sets would share
    // one file.
    EXPECT_EQ(repository.GetAtlasPath(second, 0), m_kUserFolder.Wide() + u"\\BBTex_1_0_8x8.dds");
}

TEST_F(SpriteRepositoryTest, SetsKeepTheirSizeAndRefuseMisfitsWithoutHoldingTheirResource)
{
    AddIcon("large", 16, 0xFF0000FF);
    AddIcon("small", 4, 0xFF0000FF);
    SpriteRepository& repository = Start();
    CapturedLog log;
    // A size of 0, a size of 12 that is no power of two, a size of 64 larger than the page, and a
    // page width of 48 that is no power of two.
    for (const auto& [size, width, height] : {std::tuple{0u, 32, 32}, std::tuple{12u, 32, 32},
                                              std::tuple{64u, 32, 32}, std::tuple{8u, 48, 32}})
    {
        EXPECT_EQ(
            repository.AddTextureSet(0, u"Billboard", size, uint16_t(width), uint16_t(height)), 0u);
    }
    // A refused set returns 0, which is also the index of the first valid set, so the count is
    // what shows that nothing was added.
    EXPECT_EQ(repository.GetSetCount(), 0u);
    const uint16_t set = repository.AddTextureSet(0, u"Billboard", 8, 32, 32);
    EXPECT_FALSE(repository.AddGraphicDataSprite(set, u"large", u"icons"));
    EXPECT_TRUE(log.HasError("sprite (large/icons) does not fit the set's sprite size 8"));
    // The icon has to be loaded before its size is known; after the refusal that load must have
    // been given back.
    EXPECT_EQ(m_kRegistry.LookupEntry(u"icons", u"large")->GetLoadCount(), 0u);
    EXPECT_FALSE(repository.AddGraphicDataSprite(set, u"missing", u"icons"));
    EXPECT_TRUE(log.HasError("load graphic data (missing/icons) failed"));
    EXPECT_FALSE(repository.AddGraphicDataSprite(7, u"small", u"icons"));

    // An icon smaller than the cell is accepted. It stays loaded from here until BuildSet has
    // copied it.
    ASSERT_TRUE(repository.AddGraphicDataSprite(set, u"small", u"icons"));
    EXPECT_EQ(m_kRegistry.LookupEntry(u"icons", u"small")->GetLoadCount(), 1u);
    ASSERT_TRUE(repository.BuildSet(set));
    // The set's size stays; the load is given back once the image is in the atlas.
    uint16_t sprite = 0;
    ASSERT_TRUE(repository.FindSprite(u"small", u"icons", sprite));
    EXPECT_EQ(repository.GetSpriteInfo(sprite)->size, 8u);
    EXPECT_EQ(m_kRegistry.LookupEntry(u"icons", u"small")->GetLoadCount(), 0u);
}

TEST_F(SpriteRepositoryTest, SavedDefinitionsLoadBackWithTheirAtlases)
{
    SaveNineteenIcons();
    SpriteRepository& repository = *m_pkRepository;
    ASSERT_TRUE(repository.Load(100));
    ASSERT_EQ(repository.GetSetCount(), 1u);
    EXPECT_EQ(repository.GetSetShaderName(0), u"Billboard");
    ASSERT_EQ(repository.GetSetTextureCount(0), 2u);
    EXPECT_EQ(repository.GetSetTexture(0, 1)->GetWidth(), 24u);
    uint16_t sprite = 0;
    ASSERT_TRUE(repository.FindSprite(u"18", u"icons", sprite));
    // Sprite 18 is the third on the second page: (18 - 16) * 8 = 16.
    EXPECT_EQ(repository.GetSpriteInfo(sprite)->offx, 16u);
    EXPECT_EQ(repository.GetSpriteTexture(sprite), repository.GetSetTexture(0, 1));
    // Restart destroys the repository that the reference above names, so this has to stay the last
    // step.
    EXPECT_FALSE(Restart().Load(101)) << "an older file is rebuilt";
}

TEST_F(SpriteRepositoryTest, DefinitionsThatDoNotFitAreRefusedSoTheCallerRebuilds)
{
    SaveNineteenIcons();
    // A real atlas under its proper file name but in another folder. As the file exists, only its
    // place can be the reason for refusing it.
    const WString outside = m_kCastRoot.Wide() + u"\\BBTex_0_0_32x32.dds";
    std::filesystem::copy_file(m_kUserFolder.Host("BBTex_0_0_32x32.dds"),
                               m_kCastRoot.Host("BBTex_0_0_32x32.dds"));
    struct Case
    {
        const char* what;
        std::function<void(XML&)> edit;
    };
    // Each edit breaks one rule of an otherwise valid file. The saved file has set 0 with pages 0
    // and 1, so set 4 and page 2 do not exist. Page 1 is 24 wide, and a cell of 8 at x = 20 would
    // end at 28.
    const Case cases[] = {
        {"version 1", [](XML& xml) { xml.SetValue("version", int32_t(1), nullptr); }},
        {"unknown shader",
         [](XML& xml) {
             XMLLevel* set = xml.FindChild(xml.FindChild(nullptr, "texsets", true), "0", true);
             xml.SetValue("shadername", WString(u"Nonsense"), set);
         }},
        {"set index past the sets",
         [](XML& xml) {
             XMLLevel* info = xml.FindChild(xml.FindChild(nullptr, "spriteinfos", true), "3", true);
             xml.SetValue("setidx", uint16_t(4), info);
         }},
        {"page index past the pages",
         [](XML& xml) {
             XMLLevel* info = xml.FindChild(xml.FindChild(nullptr, "spriteinfos", true), "3", true);
             xml.SetValue("texidx", uint16_t(2), info);
         }},
        {"cell outside its page",
         [](XML& xml) {
             XMLLevel* info =
                 xml.FindChild(xml.FindChild(nullptr, "spriteinfos", true), "17", true);
             xml.SetValue("offx", uint16_t(20), info);
         }},
        {"atlas outside the user folder",
         [&](XML& xml) {
             XMLLevel* set = xml.FindChild(xml.FindChild(nullptr, "texsets", true), "0", true);
             xml.SetValue("texname", outside, xml.FindChild(set, "0", true));
         }},
        {"atlas of another name",
         [&](XML& xml) {
             XMLLevel* set = xml.FindChild(xml.FindChild(nullptr, "texsets", true), "0", true);
             xml.SetValue("texname", m_kUserFolder.Wide() + u"\\sprites.def",
                          xml.FindChild(set, "0", true));
         }},
        {"absurd sprite count",
         [](XML& xml) {
             xml.SetValue("numinfos", uint32_t(0xFFFFFFFF),
                          xml.FindChild(nullptr, "spriteinfos", true));
         }},
    };
    const std::filesystem::path saved = m_kUserFolder.Host("sprites.def");
    const std::filesystem::path kept = m_kUserFolder.Host("kept.def");
    // A good copy is kept aside and put back before each case, so that the edits do not add up.
    std::filesystem::copy_file(saved, kept);
    for (const Case& c : cases)
    {
        std::filesystem::copy_file(kept, saved, std::filesystem::copy_options::overwrite_existing);
        EditDefinitions(c.edit);
        SpriteRepository& repository = Restart();
        // A refusal has to leave no half-loaded sets behind, and the repository must remain
        // usable, since the caller goes on to build its sets anew.
        EXPECT_FALSE(repository.Load(100)) << c.what;
        EXPECT_EQ(repository.GetSetCount(), 0u) << c.what;
        EXPECT_TRUE(repository.IsInitialised()) << c.what;
    }
}

TEST_F(SpriteRepositoryTest, DefinitionsWithoutSetsLoadTheirSpritesOnly)
{
    SaveNineteenIcons();
    // A value in place of the level: the document has no set descriptions.
    EditDefinitions([](XML& xml) { xml.SetValue("texsets", int32_t(0), nullptr); });
    // This is the fresh repository that SaveNineteenIcons started; it has not read the file yet,
    // so it sees the edited one.
    SpriteRepository& repository = *m_pkRepository;
    ASSERT_TRUE(repository.Load(100));
    EXPECT_EQ(repository.GetSetCount(), 0u);
    uint16_t sprite = 0;
    ASSERT_TRUE(repository.FindSprite(u"0", u"icons", sprite));
    // The sprite is known by name, but with no set there is no page to take a texture or
    // coordinates from.
    EXPECT_EQ(repository.GetSpriteTexture(sprite), nullptr);
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    EXPECT_FALSE(repository.GetSpriteTexCoords(sprite, 0, u0, v0, u1, v1));
}

TEST_F(SpriteRepositoryTest, SpritesOfTheSameNameInOtherFoldersAreDistinct)
{
    AddIcon("lamp", 8, 0xFF0000FF);
    // copy_file does not create folders, so an empty file is written first to make "more" and is
    // then overwritten.
    m_kCastRoot.Write("more/lamp.tga", "");
    std::filesystem::copy_file(m_kCastRoot.Host("icons/lamp.tga"),
                               m_kCastRoot.Host("more/lamp.tga"),
                               std::filesystem::copy_options::overwrite_existing);
    SpriteRepository& repository = Start();
    const uint16_t set = repository.AddTextureSet(0, u"Billboard", 8, 32, 32);
    ASSERT_TRUE(repository.AddFolder(set, u"icons"));
    // Folder names are matched without regard to case: added as "MORE", the sprite is found below
    // under "more".
    ASSERT_TRUE(repository.AddFolder(set, u"MORE"));
    EXPECT_FALSE(repository.AddFolder(set, u"none"));
    ASSERT_TRUE(repository.BuildSet(set));
    uint16_t first = 0;
    uint16_t second = 0;
    ASSERT_TRUE(repository.FindSprite(u"lamp", u"icons", first));
    ASSERT_TRUE(repository.FindSprite(u"lamp", u"more", second));
    EXPECT_NE(first, second);
    EXPECT_FALSE(repository.FindSprite(u"lamp", u"other", first));
}

// Object sprites are drawn from the graphic objects the core makes for the
// records; the fixture records of "billboards": tower and bush carry the key
// "billboard" and a GRAPHIC, bench has no "billboard", sound no GRAPHIC.
class ObjectSpriteTest : public SpriteRepositoryTest
{
protected:
    // Bench and sound get no model. The tower's largest edge is 40 and the bush's is 6, which
    // settles their order in a set sorted by size.
    ObjectSpriteTest()
    {
        UseFixtureRecords();
        m_kCore.m_kModels[u"tower"] =
            MakePreviewBox(NiPoint3(-5, -5, 0), NiPoint3(5, 5, 40), NiColor(0, 1, 0)).Get();
        m_kCore.m_kModels[u"bush"] =
            MakePreviewBox(NiPoint3(-3, -3, 0), NiPoint3(3, 3, 6), NiColor(0, 1, 0)).Get();
    }
};

TEST_F(ObjectSpriteTest, AnObjectSetHoldsTheMarkedRecordsSmallestFirstAndGivesTheirObjectsBack)
{
    m_kCore.m_fModelScale = 2.0f;
    SpriteRepository& repository = Start();
    // Other objects may already exist, so the test compares with this count and not with zero.
    const size_t objects = GAMEOBJECTMANAGER().GetObjectCount();
    const uint16_t set = repository.AddTextureSet(1, u"Billboard", 8, 32, 32);
    ASSERT_TRUE(repository.AddFolder(set, u"billboards"));
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), objects + 2) << "tower and bush are held";
    EXPECT_FALSE(repository.AddFolder(set, u"nosuchfolder"));
    ASSERT_TRUE(repository.BuildSet(set));
    // The objects are needed only while their pictures are taken: once the set is built, the
    // manager is back at its old count and no graphic is alive.
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), objects);
    EXPECT_EQ(m_kCore.m_iLiveGraphics, 0);
    EXPECT_EQ(repository.GetSetType(set), 1);

    const struct
    {
        const char16_t* record;
        uint16_t index;
        float size;
        uint16_t offx;
    } sprites[] = {{u"bush", 0, 12.0f, 0}, {u"tower", 1, 80.0f, 8}};
    // The bush comes first with 6 * 2 = 12, then the tower with 40 * 2 = 80. The cells follow that
    // order, so the tower's starts at x = 8.
    for (const auto& s : sprites)
    {
        uint16_t index = 0;
        ASSERT_TRUE(repository.FindSprite(s.record, u"billboards", index)) << s.index;
        EXPECT_EQ(index, s.index);
        EXPECT_FLOAT_EQ(repository.GetSpriteSize(index), s.size) << "largest edge times scale";
        EXPECT_EQ(repository.GetSpriteInfo(index)->offx, s.offx);
    }
    uint16_t index = 0;
    EXPECT_FALSE(repository.FindSprite(u"bench", u"billboards", index));
    EXPECT_FALSE(repository.FindSprite(u"sound", u"billboards", index));

    // Nothing was drawn on the recording device: the magenta background of
    // the pictures is transparent in the atlas.
    IDirect3DTexture9* plain =
        ConvertDeviceTexture(false, GetDeviceTexture(repository.GetSetTexture(set, 0)), false, 0);
    ASSERT_NE(plain, nullptr);
    const std::vector<DWORD> pixels = LevelPixels(plain);
    plain->Release();
    // Two cells of 8 side by side make a page of 16 x 8, which shows that the page was cut to its
    // content here too.
    ASSERT_EQ(pixels.size(), 16u * 8u);
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](DWORD p) { return p >> 24 == 0; }));
}

TEST_F(ObjectSpriteTest, StagesASetDoesNotHaveShowItsLastStage)
{
    SpriteRepository& repository = Start();
    const uint16_t set = repository.AddTextureSet(1, u"Billboard", 8, 32, 32);
    ASSERT_TRUE(repository.AddObjectSprite(set, u"tower", u"billboards"));
    ASSERT_TRUE(repository.BuildSet(set));
    float first[4] = {};
    float later[4] = {};
    ASSERT_TRUE(repository.GetSpriteTexCoords(0, 0, first[0], first[1], first[2], first[3]));
    // The set has no stage 3. The request must succeed with the coordinates of the last stage
    // there is, not step down by three cells and leave the sprite's own.
    ASSERT_TRUE(repository.GetSpriteTexCoords(0, 3, later[0], later[1], later[2], later[3]));
    EXPECT_TRUE(std::equal(first, first + 4, later)) << "no cell below the sprite is read";
}

TEST_F(ObjectSpriteTest, ObjectSpritesAreRefusedWhereTheyCannotBeMade)
{
    AddIcon("a", 8, 0xFF0000FF);
    SpriteRepository& repository = Start();
    const uint16_t icons = repository.AddTextureSet(0, u"Billboard", 8, 32, 32);
    const uint16_t objects = repository.AddTextureSet(1, u"Billboard", 8, 32, 32);
    const struct
    {
        const char* what;
        uint16_t set;
        const char16_t* record;
        bool added;
    } cases[] = {
        {"a set of textures", icons, u"tower", false},
        {"no such set", 7, u"tower", false},
        {"no GRAPHIC", objects, u"sound", false},
        {"no record", objects, u"nosuchrecord", false},
        {"no graphic object", objects, u"bench", false},
        {"a model", objects, u"tower", true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(repository.AddObjectSprite(c.set, c.record, u"billboards"), c.added) << c.what;
    }
    // A refused sprite must not keep a graphic that was made on the way, so just the tower's is
    // left.
    EXPECT_EQ(m_kCore.m_iLiveGraphics, 1) << "only the added object keeps its graphic";
    EXPECT_FALSE(repository.AddGraphicDataSprite(objects, u"a", u"icons"))
        << "textures stay out of an object set";
}

TEST_F(ObjectSpriteTest, TheSpriteCameraFramesTheObjectFromTwiceItsSize)
{
    SpriteRepository& repository = Start();
    // The sprite object belongs to no set, so the camera can be placed for it and read without
    // building an atlas.
    SpriteObject sprite(u"", u"", 0.0f);
    ASSERT_TRUE(sprite.Create(u"tower", u"billboards", m_kCore));
    ASSERT_FLOAT_EQ(sprite.GetSize(), 40.0f);
    // Moved off the origin so that a camera that ignores the object's place would be noticed. The
    // camera aims at half the height: 30 + 40 / 2 = 50.
    sprite.GetGraphic()->SetTranslation(NiPoint3(10, 20, 30), false);
    const float half = std::numbers::pi_v<float> / 2.0f;
    const struct
    {
        float rotation;
        float angle;
        NiPoint3 position;
        NiPoint3 direction;
    } cases[] = {
        // Seen from the front: the yaw is the object's turn plus a half turn.
        {0.0f, 0.0f, {90, 20, 50}, {-1, 0, 0}},
        {half, 0.0f, {10, -60, 50}, {0, 1, 0}},
        {0.0f, half, {10, -60, 50}, {0, 1, 0}},
        {half, half, {-70, 20, 50}, {1, 0, 0}},
    };
    for (const auto& c : cases)
    {
        // The distance is 2 * 40 = 80. Unturned, the camera is at x = 10 + 80 = 90 and looks along
        // -x. A quarter turn, whether from the object or from the view angle, moves it to y = 20 -
        // 80 = -60; both together add up to a half turn and x = 10 - 80 = -70.
        sprite.GetGraphic()->SetRotation(NiPoint3(0, 0, c.rotation));
        ASSERT_TRUE(repository.PlaceSpriteCamera(sprite, c.angle));
        const NiCamera& camera = *repository.GetCamera();
        EXPECT_LT((camera.GetWorldLocation() - c.position).Length(), 0.01f)
            << c.rotation << " " << c.angle;
        EXPECT_LT((camera.GetWorldDirection() - c.direction).Length(), 0.001f)
            << c.rotation << " " << c.angle;
        EXPECT_FLOAT_EQ(camera.GetWorldUpVector().z, 1.0f);
        // The three axes must fit together: right is direction cross up. A flipped sign here would
        // mirror the picture.
        EXPECT_LT((camera.GetWorldRightVector() - c.direction.Cross(NiPoint3(0, 0, 1))).Length(),
                  0.001f);
        // 0.25 at a distance of 80 is 20 units to each side, exactly half the object's size, so
        // the object fills the picture.
        EXPECT_FLOAT_EQ(camera.GetViewFrustum().m_fRight, 0.25f);
        EXPECT_FLOAT_EQ(camera.GetViewFrustum().m_fNear, 20.0f) << "the object lies beyond it";
    }
    // A large object keeps the camera's own near distance.
    m_kCore.m_fModelScale = 10.0f;
    // The scale is applied when the graphic is made, so a new object is needed: its size is 400
    // and the camera stands 800 away. A near distance of 100 does not cut into it there, whereas
    // for the small tower, seen from 80, it would have hidden everything.
    SpriteObject large(u"", u"", 0.0f);
    ASSERT_TRUE(large.Create(u"tower", u"billboards", m_kCore));
    ASSERT_TRUE(repository.PlaceSpriteCamera(large, 0.0f));
    EXPECT_FLOAT_EQ(repository.GetCamera()->GetViewFrustum().m_fNear, 100.0f);
}
} // namespace
