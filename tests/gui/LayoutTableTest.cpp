/*
 * Feeds small "|" tables to the layout loader and checks the widget tree, return value and log
 * lines that come back. Most tests pass rows to the fixture's Load, which puts them under a shared
 * header as the layer "main" and owns the root that is built; tests that need other columns or a
 * root of their own write the file and call the loader directly. Textures, texts and the screen
 * size have to be in place before the load whose result they affect. The log gathers messages
 * across loads, so a test that checks it after a further load clears it first.
 */
#include "LayoutTestSupport.h"
#include "gui/ContainerLoad.h"
#include "gui/GuiKinds.h"
#include "gui/animation/Animation.h"
#include "gui/widgets/Box.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Radiobutton.h"
#include "gui/widgets/Text.h"

#include <memory>
#include <utility>

using gui::Component;
using gui::Container;
using gui::KindOf;
using gui::WidgetKind;
using guitest::LayoutTest;

namespace {

// Rows are matched to these thirteen columns by position, so the count of "|" in a row matters. A
// row may stop before its last cells: many rows below leave off the Color cell.
constexpr char kHeader[] = "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY|"
                           "VecNumX|VecNumY|VecPixelOffsetX|VecPixelOffsetY|Color\n";

class LayoutTableTest : public LayoutTest
{
protected:
    // Passes no root, so the loader makes one and the caller owns it through the returned pointer.
    // A refused table comes back as null, which is why the tests assert on the result before they
    // use it.
    std::unique_ptr<Container> Load(const std::string& rows, bool report = true)
    {
        // The layer name doubles as the name of the root: rows whose Parent is "main" hang
        // directly from it.
        const WString path = WriteLayout("main", std::string(kHeader) + rows);
        WStringList folders;
        // The folders include menu\main below the cast folder, which is where the tests put their
        // texture files.
        gui::CollectTextureFolders(folders, u"", u"main");
        return std::unique_ptr<Container>(
            gui::LoadLayoutTable(nullptr, path, u"main", folders, false, report));
    }
    // Keeps the order of the child list, front first, so a comparison with it checks stacking as
    // well as names. Grandchildren are not listed.
    static std::vector<std::u16string> ChildNames(const Container& root)
    {
        std::vector<std::u16string> names;
        for (const Component* child : root.GetChildren())
        {
            names.emplace_back(child->GetName());
        }
        return names;
    }
};

TEST_F(LayoutTableTest, VectorRowsBuildNamedGridsInRowOrder)
{
    // The first row asks for 3 x 2 copies, named slot_x_y with x running fastest. The second asks
    // for 1 x 1 and keeps its plain name, without a suffix.
    auto root = Load("Button_Vector|main|slot||10|20|30|40|3|2|50|60|\n"
                     "Button_Vector|main|single||0|0|5|5|1|1|0|0|\n");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), u"main");
    // The child list runs front first: the last row built is in front.
    EXPECT_EQ(ChildNames(*root),
              (std::vector<std::u16string>{u"single", u"slot_2_1", u"slot_1_1", u"slot_0_1",
                                           u"slot_2_0", u"slot_1_0", u"slot_0_0"}));
    Component* last = root->FindComponent(u"slot_2_1", KindOf(WidgetKind::Button), false, false);
    ASSERT_NE(last, nullptr);
    // A copy lies at the row's position plus its index times the offset: slot_2_1 is at x = 10 + 2
    // * 50 = 110 and y = 20 + 1 * 60 = 80.
    EXPECT_EQ(last->GetPixelX(), 10 + 2 * 50);
    EXPECT_EQ(last->GetPixelY(), 20 + 60);
    EXPECT_EQ(last->GetPixelWidth(), 30) << "copies share one size";
    int32_t copiesX = 0;
    int32_t copiesY = 0;
    // Despite its name, the call yields the size of the whole grid, 3 and 2, and not this copy's
    // own place, which would be 2 and 1.
    ASSERT_TRUE(last->GetGridIndex(copiesX, copiesY));
    EXPECT_EQ(copiesX, 3);
    EXPECT_EQ(copiesY, 2);
    EXPECT_EQ(last->GetLayoutName(), u"main");
    EXPECT_NE(Gui().FindNamedWidget("slot_1_0", "main"), nullptr);
}

TEST_F(LayoutTableTest, LaterRowsLieInFrontOfTheBackdropWhateverTheirType)
{
    // A full-size backdrop picture first, then a button, a caption over it and a framed panel
    // holding a button of its own: pictures and texts are attached while buttons and
    // containers are built with their parent, yet the stacking follows the file.
    auto root = Load("Picture|main|backdrop||0|0|1024|768||||\n"
                     "Button|main|play||100|100|200|50||||\n"
                     "Text|main|caption||100|100|200|50||||\n"
                     "Container|main|panel||400|400|300|300||||\n"
                     "Picture|panel|panelback||400|400|300|300||||\n"
                     "Button|panel|ok||450|450|50|50||||\n");
    ASSERT_NE(root, nullptr);
    // The names stand in reverse row order. The picture and button of the panel are missing here
    // because they are children of the panel, not of the root.
    EXPECT_EQ(ChildNames(*root),
              (std::vector<std::u16string>{u"panel", u"caption", u"play", u"backdrop"}));
    auto* caption = root->FindComponent(u"caption", KindOf(WidgetKind::Text), false, false);
    ASSERT_NE(caption, nullptr);
    // The caption covers the same rectangle as the play button and lies in front of it, so it must
    // let clicks through or the press at (150, 120) would not reach the button.
    caption->SetClickable(false);

    struct Case
    {
        const char16_t* button;
        int32_t x;
        int32_t y;
    };
    // The first point lies in the play button, directly under the root; the second lies in the ok
    // button, which the press reaches through the panel and in front of the panel's own picture.
    for (const Case& c : {Case{u"play", 150, 120}, Case{u"ok", 470, 470}})
    {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.button));
        Component* button = root->FindComponent(c.button, KindOf(WidgetKind::Button), false, false);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(root->OnMouseLeftPress(c.x, c.y, false));
        EXPECT_TRUE(button->IsPressed()) << "the button lies in front of its backdrop";
        root->OnMouseLeftRelease(c.x, c.y, false);
    }
    // (10, 10) is outside the button, the caption and the panel, so the full-size picture is all
    // that is left to hit.
    EXPECT_EQ(root->HitTest(10, 10),
              root->FindComponent(u"backdrop", KindOf(WidgetKind::Picture), false, false))
        << "the backdrop still takes what nothing in front of it does";
}

TEST_F(LayoutTableTest, RowColoursAndEmptyNumbers)
{
    // Colour cells are hex in the order red, green, blue, alpha, in either letter case. ff000080
    // gives alpha 0x80 = 128, thus 128 / 255; six digits leave alpha at 1, and an empty cell means
    // opaque black.
    auto root = Load("Text|main|red||||||||||ff000080\n"
                     "Text|main|black||||||||||\n"
                     "Text|main|rgb||||||||||00FF00\n");
    ASSERT_NE(root, nullptr);
    struct Case
    {
        const char16_t* name;
        NiColorA color;
    };
    for (const Case& c :
         {Case{u"red", {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}},
          Case{u"black", {0.0f, 0.0f, 0.0f, 1.0f}}, Case{u"rgb", {0.0f, 1.0f, 0.0f, 1.0f}}})
    {
        const Component* text = root->FindComponent(c.name, KindOf(WidgetKind::Text), false, false);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetColor(), c.color) << platform::Utf16ToUtf8(c.name);
        EXPECT_EQ(text->GetPixelX(), 0) << "an empty pixel cell reads as 0";
        EXPECT_EQ(text->GetPixelWidth(), 0);
    }
}

TEST_F(LayoutTableTest, TextWithoutColourColumnKeepsItsOwnColour)
{
    // A missing Color column is not the same as an empty Color cell: the empty cell sets black,
    // while without the column the text keeps what its constructor gave it. The table also shows
    // that the grid columns are optional.
    const WString path = WriteLayout("plain", "Type|Parent|Name|Texture|PixelPosX|PixelPosY|"
                                              "PixelSizeX|PixelSizeY\nText|plain|t||1|2|3|4\n");
    std::unique_ptr<Container> root(gui::LoadLayoutTable(nullptr, path, u"plain", {}, false, true));
    ASSERT_NE(root, nullptr);
    gui::Text reference;
    EXPECT_EQ(root->GetChildren().at(0)->GetColor(), reference.GetColor());
}

TEST_F(LayoutTableTest, RadioRunsEndAtOtherWidgetsButNotAtSkippedRows)
{
    // Radio buttons in consecutive rows share a group. Here a stands alone, since the picture ends
    // its run, while b and both copies of c form one group across the unknown row, which builds
    // nothing.
    auto root = Load("Radiobutton|main|a||0|0|1|1|||||\n"
                     "Picture|main|p||0|0|1|1|||||\n"
                     "Radiobutton|main|b||0|0|1|1|||||\n"
                     "Unknown|main|u||0|0|1|1|||||\n"
                     "Radiobutton_Vector|main|c||0|0|1|1|2|1|||\n");
    ASSERT_NE(root, nullptr);
    // The search is limited to radio buttons, which is what makes the downcast valid. A name that
    // is not found stays null through the cast.
    auto radio = [&](const char16_t* name) {
        return static_cast<gui::Radiobutton*>(
            root->FindComponent(name, KindOf(WidgetKind::Radiobutton), false, false));
    };
    ASSERT_NE(radio(u"a"), nullptr);
    ASSERT_NE(radio(u"c_1_0"), nullptr);
    EXPECT_EQ(root->FindComponent(u"u", KindOf(WidgetKind::Container), false, false), nullptr);
    radio(u"a")->SetSelected(true);
    radio(u"b")->SetSelected(true);
    EXPECT_TRUE(radio(u"a")->IsSelected()) << "a Picture row ends the run";
    // Selecting one member clears the others of its group, so b losing its selection proves that
    // the vector row joined b's run.
    radio(u"c_0_0")->SetSelected(true);
    EXPECT_FALSE(radio(u"b")->IsSelected()) << "an unknown row does not end the run";
    radio(u"c_1_0")->SetSelected(true);
    EXPECT_FALSE(radio(u"c_0_0")->IsSelected());
    // The groups go with their last members (the leak check sees any that stays).
}

TEST_F(LayoutTableTest, TablesWithoutRequiredColumnsBuildNothing)
{
    struct Case
    {
        const char* header;
    };
    // The headers lack, in turn, Type, Texture, the vertical pixel position, and both position and
    // size. One missing half of a position is enough to refuse the table.
    for (const Case& c : {Case{"Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY"},
                          Case{"Type|Parent|Name|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY"},
                          Case{"Type|Parent|Name|Texture|PixelPosX|PixelSizeX|PixelSizeY"},
                          Case{"Type|Parent|Name|Texture"}})
    {
        const WString path = WriteLayout("bad", std::string(c.header) + "\nText|bad|t|||||\n");
        // The test brings its own root so that it can check that a refused table leaves it without
        // children.
        Container root;
        log.Clear();
        EXPECT_EQ(gui::LoadLayoutTable(&root, path, u"bad", {}, false, true), nullptr) << c.header;
        EXPECT_TRUE(root.GetChildren().empty()) << c.header;
        EXPECT_EQ(log.console, std::vector<std::string>{"Layout \"" + platform::Utf16ToUtf8(path) +
                                                        "\" is refused: it lacks one of the "
                                                        "columns Type, Parent, Name, Texture or a "
                                                        "position or size in pixels or UV"})
            << c.header;
    }
    // Written as plain bytes, without the conversion that WriteLayout does. The header has all the
    // columns a table needs, so the missing signature is the sole reason for the refusal.
    data.Write("notutf16.txt", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n");
    log.Clear();
    EXPECT_EQ(gui::LoadLayoutTable(nullptr, data.Wide("notutf16.txt"), u"x", {}, false, true),
              nullptr);
    EXPECT_EQ(log.console, std::vector<std::string>{
                               "Text file \"" + platform::Utf16ToUtf8(data.Wide("notutf16.txt")) +
                               "\" is refused: it does not start with the UTF-16 signature FF FE"});
}

TEST_F(LayoutTableTest, PicturesFindTgaBeforePngAndReportMissingTextures)
{
    WriteTexture("cast/menu/main/ok.tga");
    WriteTexture("cast/menu/main/ok.png");
    // The first two rows must end at the same file: the tga wins even though the first row names a
    // png, and the second gives no extension at all.
    auto root = Load("Picture|main|full|menu\\ok.png|0|0|4|4|||||\n"
                     "Picture|main|bare|ok|0|0|4|4|||||\n"
                     "Picture|main|gone|menu\\gone.png|0|0|4|4|||||\n");
    ASSERT_NE(root, nullptr);
    // The fake manager keeps one texture object per path, so comparing pointers tells the tga from
    // the png.
    const auto* tga = textures.files.at(std::u16string(data.Wide("cast/menu/main/ok.tga"))).get();
    for (const char16_t* name : {u"full", u"bare"})
    {
        auto* picture = static_cast<gui::Picture*>(
            root->FindComponent(name, KindOf(WidgetKind::Picture), false, false));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetTexture(), tga) << platform::Utf16ToUtf8(name);
    }
    EXPECT_EQ(log.debugs,
              (std::vector<std::string>{"Could not find texture menu\\gone.png for gui main"}));
    EXPECT_EQ(log.debugLines, (std::vector<unsigned>{851}));

    log.Clear();
    Load("Picture|main|gone|gone|0|0|4|4|||||\n", false);
    EXPECT_TRUE(log.debugs.empty()) << "no report unless asked";
}

TEST_F(LayoutTableTest, PicturesWithFramesBecomeAnimations)
{
    // There is no plain spin file, just numbered frames beside the name the row gives. The frames
    // may differ in extension: one png and one tga make a two-frame animation that is already
    // playing.
    WriteTexture("cast/menu/main/spin_0001.png");
    WriteTexture("cast/menu/main/spin_0002.tga");
    auto root = Load("Picture|main|spin|spin.png|0|0|4|4|||||\n");
    ASSERT_NE(root, nullptr);
    auto* animation = static_cast<gui::Animation*>(
        root->FindComponent(u"spin", KindOf(WidgetKind::Animation), false, false));
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetFrameCount(), 2);
    EXPECT_TRUE(animation->playing);
}

TEST_F(LayoutTableTest, ParentsMustStandInEarlierRows)
{
    // The first row names a parent that is built one row later, so it falls back to the root
    // instead of being dropped. The third row comes after the box and is attached to it.
    auto root = Load("Text|box|early||0|0|1|1|||||\n"
                     "Container|main|box||5|5|100|100|||||\n"
                     "Text|box|late||1|1|1|1|||||\n");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FindComponent(u"early", KindOf(WidgetKind::Text), false, false)->GetParent(),
              root.get());
    const Component* box = root->FindComponent(u"box", KindOf(WidgetKind::Container), false, false);
    EXPECT_EQ(root->FindComponent(u"late", KindOf(WidgetKind::Text), false, false)->GetParent(),
              box);
}

TEST_F(LayoutTableTest, OversizedGridsAreRefused)
{
    // 65535 * 65535 is 4294836225, too large for a signed 32-bit count and far above the 256
    // copies a row may have. An empty grid of 0 x 3 also builds nothing but is not reported, and
    // rows after a refused one are still built.
    auto root = Load("Button_Vector|main|huge||0|0|1|1|65535|65535|||\n"
                     "Button_Vector|main|none||0|0|1|1|0|3|||\n"
                     "Button|main|after||0|0|1|1|||||\n");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ChildNames(*root), (std::vector<std::u16string>{u"after"}));
    ASSERT_EQ(log.debugs.size(), 1u);
    EXPECT_NE(log.debugs[0].find("huge"), std::string::npos);
}

TEST_F(LayoutTableTest, TablesStopBuildingAtTheirWidgetBudget)
{
    // Rows of the largest grid a row may ask for, one row more than the budget holds.
    constexpr uint32_t kSide = 16;
    // The rows below spell out 16 x 16 as text, so this stops the build if the limit on copies
    // changes and the rows would no longer be full grids.
    static_assert(kSide * kSide == gui::kMaxLayoutCopies);
    constexpr uint32_t kFullRows = gui::kMaxLayoutWidgets / gui::kMaxLayoutCopies;
    std::string rows;
    // The loop runs up to and including kFullRows, which adds the one row that no longer fits.
    // That last row is the one the single report has to name.
    for (uint32_t i = 0; i <= kFullRows; ++i)
    {
        rows += "Text_Vector|main|t" + std::to_string(i) + "||0|0|1|1|16|16|||\n";
    }
    auto root = Load(rows);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetChildren().size(), gui::kMaxLayoutWidgets);
    ASSERT_EQ(log.debugs.size(), 1u);
    EXPECT_NE(log.debugs[0].find("t" + std::to_string(kFullRows)), std::string::npos);
}

TEST_F(LayoutTableTest, UVCellsCountOnlyWhenBothAreFilled)
{
    // The half row fills just one of its two UV position cells, so its pixel position 7, 9 stands,
    // while its UV size is complete and overrides the 1 x 1 pixels. Position and size are judged
    // apart.
    const WString path = WriteLayout("uv", "Type|Parent|Name|Texture|PixelPosX|PixelPosY|UVPosX|"
                                           "UVPosY|UVSizeX|UVSizeY|PixelSizeX|PixelSizeY\n"
                                           "Container|uv|half||7|9|0.5||0.5|0.25|1|1\n"
                                           "Container|uv|rel||7|9|0.5|0.5|0.5|0.25|1|1\n");
    Container root;
    // UV values are fractions of the parent, so the root needs its size before the load: 0.25 *
    // 600 gives the height of 150 and 0.5 * 800 the x of 400.
    root.SetPixelRect(0, 0, 800, 600, true);
    ASSERT_EQ(gui::LoadLayoutTable(&root, path, u"uv", {}, false, true), &root);
    const Component* half =
        root.FindComponent(u"half", KindOf(WidgetKind::Container), false, false);
    EXPECT_EQ(half->GetPixelX(), 7);
    EXPECT_EQ(half->GetPixelY(), 9);
    EXPECT_EQ(half->GetPixelHeight(), 150);
    const Component* rel = root.FindComponent(u"rel", KindOf(WidgetKind::Container), false, false);
    EXPECT_EQ(rel->GetPixelX(), 400);
}

TEST_F(LayoutTableTest, LoadLayoutPrefersTheResolutionsFolder)
{
    // Both folders hold a layout of the same name, told apart by the one widget each builds:
    // "plain" in base and "wide" in the folder for 1024 x 768.
    WriteLayout("menu",
                "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                "Text|menu|plain||0|0|1|1\n",
                "base");
    WriteLayout("menu",
                "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                "Text|menu|wide||0|0|1|1\n",
                "gui1024x768");
    Container root;
    ASSERT_EQ(gui::LoadLayout(&root, u"menu", true), &root);
    EXPECT_EQ(root.GetLayoutName(), u"menu");
    EXPECT_NE(root.FindComponent(u"wide", KindOf(WidgetKind::Text), false, false), nullptr);

    // The screen is now 800 x 768, for which no folder was written, so the load falls back to the
    // layout in base.
    application.width = 800;
    Container other;
    ASSERT_EQ(gui::LoadLayout(&other, u"menu", true), &other);
    EXPECT_NE(other.FindComponent(u"plain", KindOf(WidgetKind::Text), false, false), nullptr);
    EXPECT_EQ(gui::LoadLayout(nullptr, u"absent", true), nullptr);
    EXPECT_EQ(gui::LoadLayout(nullptr, u"", true), nullptr);
}

TEST_F(LayoutTableTest, OnlyWidgetsWithATextEntryTakeItsCaptionAndTooltip)
{
    for (const bool developer : {false, true})
    {
        // A text is found by layout name and widget name, here "main" and "buy". The other two
        // widgets have no entry, and both modes must leave their caption and tooltip empty.
        WriteTexts("main\tbuy\tBuy\tBuy the item\t\n", developer);
        auto root = Load("Button|main|buy||0|0|10|10|||||\n"
                         "Button|main|rotateleft||0|0|10|10|||||\n"
                         "ScrollableContainer|main|item||0|0|50|50|||||\n");
        ASSERT_NE(root, nullptr);
        const Component* buy =
            root->FindComponent(u"buy", KindOf(WidgetKind::Button), false, false);
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->GetTextKey(), u"Buy") << developer;
        EXPECT_EQ(buy->GetTooltip(), u"Buy the item") << developer;
        // The developer game marks a missing text as "[main/item]": never shown as a tooltip.
        for (const auto& [name, kind] : {std::pair{u"rotateleft", WidgetKind::Button},
                                         std::pair{u"item", WidgetKind::ScrollableContainer}})
        {
            const Component* widget = root->FindComponent(name, KindOf(kind), false, false);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->GetTextKey(), u"") << developer;
            EXPECT_EQ(widget->GetTooltip(), u"") << developer;
        }
        // Drops the loaded texts so that the second pass starts from a new database with the other
        // setting for missing texts.
        Singleton<LanguageImpl>::Destroy();
    }
}

TEST_F(LayoutTableTest, EveryRowTypeBuildsItsWidget)
{
    WriteTexture("cast/menu/main/frame.tga");
    // The rows nest four deep, win, box, list, slide, so each parent is looked up among widgets
    // built just before it. The last row names a texture that does not exist and still yields a
    // widget.
    auto root = Load("Window|main|win||0|0|100|100|||||\n"
                     "Box|win|box|frame|0|0|50|50|||||\n"
                     "ScrollableContainer|box|list||0|0|50|50|||||\n"
                     "Slider|list|slide||0|0|50|10|||||\n"
                     "EditBox|main|edit||0|0|80|20|||||\n"
                     "Checkbox|main|check|frame|0|0|10|10|||||\n"
                     "ScrollBar|main|bar|gone|0|0|10|10|||||\n");
    ASSERT_NE(root, nullptr);
    struct Case
    {
        const char16_t* name;
        WidgetKind kind;
        const char16_t* parent;
    };
    // Two row types have no kind of their own in this lookup: a Window is found as a Container and
    // a ScrollBar as a Picture.
    for (const Case& c :
         {Case{u"win", WidgetKind::Container, u"main"}, Case{u"box", WidgetKind::Box, u"win"},
          Case{u"list", WidgetKind::ScrollableContainer, u"box"},
          Case{u"slide", WidgetKind::Slider, u"list"}, Case{u"edit", WidgetKind::EditText, u"main"},
          Case{u"check", WidgetKind::Checkbox, u"main"},
          Case{u"bar", WidgetKind::Picture, u"main"}})
    {
        const Component* widget = root->FindComponent(c.name, KindOf(c.kind), false, false);
        ASSERT_NE(widget, nullptr) << platform::Utf16ToUtf8(c.name);
        EXPECT_EQ(widget->GetParent()->GetName(), c.parent) << platform::Utf16ToUtf8(c.name);
    }
    // The loop above has already shown that the box and the edit field exist with these kinds, so
    // the casts here go without a null check of their own.
    const auto* box =
        static_cast<gui::Box*>(root->FindComponent(u"box", KindOf(WidgetKind::Box), false, false));
    ASSERT_NE(box->GetPicture(), nullptr);
    const auto* edit = static_cast<gui::EditText*>(
        root->FindComponent(u"edit", KindOf(WidgetKind::EditText), false, false));
    EXPECT_EQ(edit->GetMaxLines(), -1);
    EXPECT_EQ(edit->GetColor(), NiColorA(0.0f, 0.0f, 0.0f, 1.0f));
    ASSERT_NE(edit->GetCaret(), nullptr);
    EXPECT_EQ(edit->GetCaret()->GetControllers().size(), 2u)
        << "blink while selected, fade when not";
}

TEST_F(LayoutTableTest, TextureFoldersListResolutionFirstPerCastFolder)
{
    // Neither folder is created by the test, and both are still listed: the call composes paths
    // without needing them on disk. The order is the search order, with all paths of the first
    // cast folder ahead of the second.
    application.castFolders = {u"a", u"b"};
    WStringList folders;
    ASSERT_TRUE(gui::CollectTextureFolders(folders, u"hd", u"main"));
    EXPECT_EQ(folders, (WStringList{u"a\\menu\\hd\\main", u"a\\menu\\main", u"b\\menu\\hd\\main",
                                    u"b\\menu\\main"}));
}

} // namespace
