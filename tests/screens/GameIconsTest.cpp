/*
 * Checks how a folder and a name lead to an icon file under one of two root folders, and how
 * pictures hold the textures found there. The fixture sets the roots and writes the iconsize
 * layer, whose picture entries are the icon types, before it starts the icon lookup. AddIcon then
 * puts a file on disk and registers its texture with the fake, so the tests can compare texture
 * pointers and watch reference counts.
 */
#include "ScreenFixture.h"
#include "gui/widgets/Picture.h"
#include "objects/GameObject.h"

#include <memory>

using screentest::SlotScreenTest;

namespace {

class GameIconsTest : public SlotScreenTest
{
protected:
    void SetUp() override
    {
        SlotScreenTest::SetUp();
        // The order matters: a file under first is preferred to one under second.
        application.castFolders = {data.Wide("first"), data.Wide("second")};
        // The label entry is a Text on purpose. It gives the tests a name that is in the layer but
        // is no valid icon type.
        WriteLayout("iconsize", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                "Picture|iconsize|icon||0|0|1|1\n"
                                "Text|iconsize|label||0|0|1|1\n"
                                "Picture|iconsize|message||0|0|1|1\n");
        // Comes after the folders and the layer are in place, since the icon types are taken from
        // that layer.
        ASSERT_TRUE(InitGameIcons());
    }
    // An icon file under the root, loadable by the texture fake under the path the search builds.
    GuiTexture* AddIcon(const std::string& root, const std::string& file)
    {
        data.Write(root + "/menu/icon/animals/" + file, "icon");
        const std::u16string path = std::u16string(data.Wide(root)) + u"\\menu\\icon\\animals\\" +
                                    platform::Utf8ToUtf16(file);
        return textures.AddFile(path, 4, 4);
    }
};

TEST_F(GameIconsTest, TheFirstRootWinsOverTheFileKind)
{
    // The tga lies in the first root and the png in the second, so a search that went by file kind
    // before root could return the other texture.
    GuiTexture* first = AddIcon("first", "lion.tga");
    AddIcon("second", "lion.png");
    EXPECT_TRUE(IconFileExists(u"animals", u"lion"));
    float x = 0.0f;
    float y = 0.0f;
    EXPECT_EQ(FindIconTexture(u"animals", u"lion", u"icon", x, y), first);
    EXPECT_EQ(FindIconTexture(u"animals", u"tiger", u"icon", x, y), nullptr);
    EXPECT_FALSE(IconFileExists(u"animals", u"tiger"));
}

TEST_F(GameIconsTest, UnknownTypesAndNonPicturesAreLogged)
{
    // The lion file exists, so the null result below comes from the type alone.
    AddIcon("first", "lion.png");
    float x = 0.0f;
    float y = 0.0f;
    EXPECT_EQ(FindIconTexture(u"animals", u"lion", u"label", x, y), nullptr);
    EXPECT_TRUE(std::find(log.debugs.begin(), log.debugs.end(), "icon type label not defined!") !=
                log.debugs.end());
    EXPECT_TRUE(std::find(log.debugs.begin(), log.debugs.end(),
                          "only pictures allowed in iconsize layer!") != log.debugs.end());
}

TEST_F(GameIconsTest, NamesThatLeaveTheIconFolderGiveNoIcon)
{
    AddIcon("first", "lion.png");
    // A real file two levels above the animals folder. Both animals with ..\..\x and .. with x
    // lead to it, so a negative answer comes from the check of the name and not from a missing
    // file.
    data.Write("first/menu/x.png", "icon");
    GameObject object(u"lion", u"animals");
    object.AddVariable<String>("iconname", "..\\x");
    // Starts with text to show that a refused name empties the path instead of leaving it alone.
    WString path = u"kept";
    GetObjectIconPath(path, object, u"animals");
    EXPECT_TRUE(path.empty());
    for (const auto& [folder, name] :
         {std::pair<std::u16string_view, std::u16string_view>{u"animals", u"..\\..\\x"},
          {u"..", u"x"},
          {u"\\tmp", u"x"},
          {u"c:", u"x"}})
    {
        EXPECT_FALSE(IconFileExists(folder, name)) << platform::Utf16ToUtf8(folder);
    }
    // At least one line for each refusal: one for the object's icon name and four for the pairs in
    // the loop.
    EXPECT_GE(log.debugs.size(), 5u);
}

TEST_F(GameIconsTest, ObjectsTakeIconNameThenRecordThenImport)
{
    AddIcon("first", "lion.png");
    GameObject named(u"cub", u"animals");
    // The variable goes before the object's own name: cub has no icon file here, and the path must
    // name lion.
    named.AddVariable<String>("iconname", "lion");
    WString path;
    GetObjectIconPath(path, named, u"animals");
    EXPECT_EQ(path, u"animals\\lion");
    named.GetVariable<String>(HashKeyCache::LookupOrAdd("iconname")) = "other\\lion";
    GetObjectIconPath(path, named, u"animals");
    EXPECT_EQ(path, u"other\\lion") << "a name with a backslash is used as it is";

    // Has no iconname, so the import variable supplies the name, and the folder is put in front of
    // it as before.
    GameObject imported(u"cub", u"animals");
    imported.AddVariable<String>("import", "lion");
    path.clear();
    GetObjectIconPath(path, imported, u"animals");
    EXPECT_EQ(path, u"animals\\lion");
}

TEST_F(GameIconsTest, CreatePictureAtReusesTheGivenPicture)
{
    GuiTexture* icon = AddIcon("first", "lion.png");
    gui::Container screen(nullptr);
    auto* picture = new gui::Picture(&screen);
    EXPECT_EQ(CreatePictureAt(picture, u"lion", u"animals", nullptr, &screen, u"icon"), picture);
    EXPECT_EQ(picture->GetTexture(), icon);
    // With neither a picture to reuse nor an icon to show, no picture is made.
    EXPECT_EQ(CreatePictureAt(nullptr, u"tiger", u"animals", nullptr, &screen, u"icon"), nullptr);
}

TEST_F(GameIconsTest, APictureMadeForAnIconHoldsOneReferenceOfItUntilItGoes)
{
    GuiTexture* icon = AddIcon("first", "lion.png");
    auto screen = std::make_unique<gui::Container>(nullptr);
    gui::Picture* picture =
        CreatePictureAt(nullptr, u"lion", u"animals", nullptr, screen.get(), u"icon");
    ASSERT_NE(picture, nullptr);
    // Dressed again, as a pooled item button is, it still holds just one.
    EXPECT_EQ(CreatePictureAt(picture, u"lion", u"animals", nullptr, screen.get(), u"icon"),
              picture);
    EXPECT_EQ(icon->GetRefCount(), 1);
    // The picture goes with the container that is its parent and gives its reference back.
    screen.reset();
    EXPECT_EQ(icon->GetRefCount(), 0);
}

TEST_F(GameIconsTest, APictureShowingIconsHoldsOneReferenceOfTheIconItShows)
{
    GuiTexture* lion = AddIcon("first", "lion.png");
    GuiTexture* cub = AddIcon("first", "cub.png");
    auto screen = std::make_unique<gui::Container>(nullptr);
    auto* picture = new gui::Picture(screen.get());
    // The count of lion is 1 after both calls that show it and 0 once cub takes its place. The
    // failed search for tiger must not release cub, which stays held until the container goes.
    ASSERT_TRUE(ShowIconIn(*picture, u"animals", u"lion", u"icon"));
    ASSERT_TRUE(ShowIconIn(*picture, u"animals", u"lion", u"icon"));
    EXPECT_EQ(lion->GetRefCount(), 1) << "shown again, as a panel refreshes";
    ASSERT_TRUE(ShowIconIn(*picture, u"animals", u"cub", u"icon"));
    EXPECT_EQ(lion->GetRefCount(), 0);
    EXPECT_FALSE(ShowIconIn(*picture, u"animals", u"tiger", u"icon"));
    EXPECT_EQ(picture->GetTexture(), cub) << "no icon leaves the picture as it was";
    screen.reset();
    EXPECT_EQ(cub->GetRefCount(), 0);
}

} // namespace
