/*
 * Tests the screenshot gallery together with its single picture view, as stepping and deleting in
 * the view must also turn the gallery's pages. Real files are put into the screenshots folder,
 * because the gallery lists that folder, and AddShots also registers a texture for each file it
 * writes. Both screens are global singletons under the same Gui, loaded once their layouts have
 * been written.
 */
#include "ScreenTestSupport.h"
#include "core/files/UserFolders.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "screens/frontend/GuiGalleryPic.h"

#include <filesystem>
#include <fstream>

namespace {

std::string GalleryLayout()
{
    std::string table = "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
                        "Button|gallery|previous||10|500|80|30\n"
                        "Button|gallery|next||100|500|80|30\n"
                        "Button|gallery|exitgallery||190|500|80|30\n";
    // Lays out 2 rows of 3 cells, with the row first in the suffix. Row 1, column 2 gives _1_2 at
    // x 10 + 200 * 2 = 410 and y 10 + 200 * 1 = 210.
    for (int row = 0; row < 2; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            const std::string suffix = "_" + std::to_string(row) + "_" + std::to_string(column);
            const std::string rect = std::to_string(10 + 200 * column) + "|" +
                                     std::to_string(10 + 200 * row) + "|180|180\n";
            // The three pictures of a cell share one rectangle, so they lie exactly on top of each
            // other.
            for (const char* family : {"screen", "frame", "frameback"})
            {
                table += std::string("Picture|gallery|") + family + suffix + "||" + rect;
            }
        }
    }
    return table;
}

class GuiGalleryTest : public screentest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        WriteLayout("gallery", GalleryLayout());
        WriteLayout("pictureview",
                    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
                    "Picture|pictureview|screenshot||0|0|800|500\n"
                    "Button|pictureview|previouspicture||10|550|80|30\n"
                    "Button|pictureview|nextpicture||100|550|80|30\n");
        shots = HostPath(GetFolderPath(kFolderScreenshots, false));
        // Creates the screenshots folder along with the subfolder, which serves to show that the
        // listing does not descend.
        std::filesystem::create_directories(shots / "older");
        gallery().SetParent(&Gui(), true, true, true, true);
        ASSERT_TRUE(gallery().LoadLayer(true));
        view().SetParent(&Gui(), true, true, true, true);
        ASSERT_TRUE(view().LoadLayer(true));
    }
    static GuiGallery& gallery() { return GUIGALLERY(); }
    static GuiPictureView& view() { return GUIPICTUREVIEW(); }

    // Names count from shot0.png, so the seventh picture is shot6.png. Below ten shots, order by
    // name and order by number agree.
    void AddShots(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const std::string name = "shot" + std::to_string(i) + ".png";
            // The content is a dummy, as the listing goes by file name. The temporary stream
            // closes at the end of the statement, so the file is complete before the gallery
            // looks.
            std::ofstream(shots / name) << "png";
            textures.AddFile(
                std::u16string(GetFolderPath(kFolderScreenshots, true) + NarrowToWide(name)), 4, 4);
        }
    }
    gui::Button* Button(const char16_t* name)
    {
        return static_cast<gui::Button*>(
            gallery().FindComponent(name, gui::KindOf(gui::WidgetKind::Button), false, false));
    }
    int Thumbnails()
    {
        int count = 0;
        for (int slot = 0; slot < GuiGallery::kPageSize; ++slot)
        {
            // An empty slot gives null, so this counts the slots in use on the page shown.
            count += gallery().GetThumbnail(slot) ? 1 : 0;
        }
        return count;
    }

    std::filesystem::path shots;
};

TEST_F(GuiGalleryTest, PagesHoldSixPicturesAndThePageButtonsFollow)
{
    struct Case
    {
        int shots;
        int pages;
        bool nextEnabled;
    };
    // The page count rounds up: 6 pictures fill one page exactly and leave next disabled, while
    // the 7th opens a second page.
    for (const Case& c : {Case{0, 0, false}, Case{6, 1, false}, Case{7, 2, true}})
    {
        SCOPED_TRACE(c.shots);
        // Each case starts from an empty folder, so its count does not depend on the case before.
        std::filesystem::remove_all(shots);
        std::filesystem::create_directories(shots);
        AddShots(c.shots);
        gallery().Show();
        EXPECT_EQ(gallery().GetPageCount(), c.pages);
        EXPECT_EQ(gallery().GetPage(), 0);
        EXPECT_FALSE(Button(u"previous")->IsEnabled());
        EXPECT_EQ(Button(u"next")->IsEnabled(), c.nextEnabled);
        EXPECT_EQ(Thumbnails(), std::min(c.shots, 6));
        gallery().Hide();
        EXPECT_EQ(Thumbnails(), 0) << "thumbnails live only while the gallery is shown";
    }
    // The seven files of the last case are still there: six on the first page and one on the
    // second.
    gallery().Show();
    gallery().OnNextPage();
    EXPECT_EQ(Thumbnails(), 1);
    const gui::Component* place =
        gallery().FindComponent(u"screen_0_0", gui::KindOf(gui::WidgetKind::Picture), false, false);
    EXPECT_EQ(gallery().GetThumbnail(0)->GetPixelX(), place->GetPixelX())
        << "the 7th in screen_0_0";
    EXPECT_EQ(gallery().GetThumbnail(0)->GetPixelY(), place->GetPixelY());
    EXPECT_TRUE(Button(u"previous")->IsEnabled());
}

TEST_F(GuiGalleryTest, OnlyPngFilesOfTheFolderItselfAreListed)
{
    AddShots(2);
    std::ofstream(shots / "LOUD.PNG") << "png";
    std::ofstream(shots / "note.jpg") << "jpg";
    std::ofstream(shots / "older" / "deep.png") << "png";
    gallery().Show();
    // The two shots and LOUD.PNG make 3: the letter case of the extension does not matter.
    EXPECT_EQ(gallery().GetPictureCount(), 3);
}

TEST_F(GuiGalleryTest, TheViewStepsAcrossPagesAndDeletingTheLastPictureClosesIt)
{
    AddShots(7);
    gallery().Show();
    // Slot 5 is the last one of the first page, so the next step has to cross to the second.
    gallery().OnPicture(5);
    ASSERT_TRUE(view().IsShown());
    EXPECT_EQ(view().GetIndex(), 5);
    // Index 6 lies on page 6 / 6 = 1 in slot 0, which is why the view's texture is compared with
    // thumbnail 0.
    view().OnNext();
    EXPECT_EQ(gallery().GetPage(), 1) << "the gallery turned to the picture's page";
    EXPECT_NE(view().GetTexture(), nullptr);
    EXPECT_EQ(view().GetTexture(), gallery().GetThumbnail(0)->GetTexture());

    view().OnDelete();
    EXPECT_FALSE(std::filesystem::exists(shots / "shot6.png"));
    EXPECT_EQ(gallery().GetPage(), 0) << "the last page's only picture went";
    EXPECT_EQ(view().GetIndex(), 5) << "the new last picture shows";
    EXPECT_TRUE(view().IsShown());

    // No step is made between the deletions, so after each one the view must already stand on a
    // picture that is left.
    for (int i = 0; i < 6; ++i)
    {
        view().OnDelete();
    }
    EXPECT_EQ(gallery().GetPictureCount(), 0);
    EXPECT_FALSE(view().IsShown());
}

} // namespace
