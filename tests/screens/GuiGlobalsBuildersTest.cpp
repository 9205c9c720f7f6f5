/*
 * Exercises the helpers that build radio buttons, scroll bars, life bars and grid tables from
 * widgets found by name in a loaded layer. Those widgets act as templates: a helper takes over
 * their pictures, captions or places, and may hide, adopt or delete them. Tests therefore note
 * what they need from the templates before the call and compare the result with it. Where stacking
 * order matters, a test writes its own layout with named textures and reads the recorded draw
 * calls.
 */
#include "ScreenFixture.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Text.h"
#include "platform/win32/Utf.h"
#include "screens/GuiGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The name plant belongs to both a Button and a Text, so a lookup needs the kind as well as the
// name. The Picture_Vector row makes 3 by 2 pictures, named from cell_0_0 to cell_2_1.
constexpr char kBuildersLayout[] =
    "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY|VecNumX|VecNumY|VecUVOffsetX|"
    "VecUVOffsetY\n"
    "Button|builders|plant||0|0|0.1|0.1||||\n"
    "Button|builders|plant_selected||0|0|0.1|0.1||||\n"
    "Text|builders|plant||0|0|0.1|0.1|||||ffffffff\n"
    "ScrollableContainer|builders|list||0.5|0|0.5|0.5||||\n"
    "Picture_Vector|list|cell||0.55|0.05|0.05|0.1|3|2|0.1|0.15\n"
    "Picture|builders|up||0|0.5|0.05|0.05||||\n"
    "Picture|builders|back||0|0.55|0.05|0.3||||\n"
    "Picture|builders|thumb||0|0.6|0.05|0.05||||\n"
    "Picture|builders|down||0|0.85|0.05|0.05||||\n"
    "Picture|builders|full||0.2|0.9|0.2|0.05||||\n"
    "Picture|builders|empty||0.2|0.9|0.2|0.05||||\n";

class GuiGlobalsBuildersTest : public screentest::SlotScreenTest
{
protected:
    void SetUp() override
    {
        SlotScreenTest::SetUp();
        WriteLayout("builders", kBuildersLayout);
        screen = std::make_unique<GuiAppContainer>(u"builders");
        ASSERT_TRUE(screen->LoadLayer(false));
        // Drops whatever loading the layer logged, so that the tests count only the lines of the
        // helper they call.
        log.Clear();
    }
    void TearDown() override
    {
        // As a member the screen would outlive the base TearDown, so it is destroyed here while
        // the fixture's services still exist.
        screen.reset();
        SlotScreenTest::TearDown();
    }
    // Gives null when nothing matches, and also when the widget found is not of the class asked
    // for, so callers can assert on the pointer.
    template <typename Widget> Widget* Find(std::u16string_view name, gui::WidgetKind kind)
    {
        return dynamic_cast<Widget*>(
            FindWidgetOfKind(screen.get(), name, gui::KindOf(kind), false, false));
    }
    // The file names of the textures the screen draws, from the back to the front.
    std::vector<std::string> DrawnTextures(gui::Container& drawnScreen)
    {
        // Earlier draws are dropped, so the list holds this one pass in drawing order.
        renderer.calls.clear();
        drawnScreen.Draw();
        std::vector<std::string> drawn;
        for (const guitest::DrawCall& call : renderer.calls)
        {
            // Calls without a file texture yield null here and are left out.
            if (const auto* texture = dynamic_cast<const guitest::MaskTexture*>(call.texture))
            {
                const std::string path = platform::Utf16ToUtf8(texture->path);
                // Cuts cast/menu/tabs/tab_on.tga down to tab_on. Without a slash find_last_of
                // gives npos, and npos + 1 wraps to 0, the start of the path.
                const size_t name = path.find_last_of("/\\") + 1;
                drawn.push_back(path.substr(name, path.rfind('.') - name));
            }
        }
        return drawn;
    }
    std::unique_ptr<GuiAppContainer> screen;
};

TEST_F(GuiGlobalsBuildersTest, RadiobuttonTakesBothTemplateLooksAndHidesTheTemplates)
{
    auto* normal = Find<gui::Button>(u"plant", gui::WidgetKind::Button);
    auto* selected = Find<gui::Button>(u"plant_selected", gui::WidgetKind::Button);
    ASSERT_TRUE(normal && selected);
    // Noted before the call, because the radio is to hold these very pictures: the checks below
    // compare pointers, so copies would fail.
    gui::Component* normalLook = normal->GetStatePicture(0);
    gui::Component* selectedLook = selected->GetStatePicture(0);
    gui::RadioGroup group;
    gui::Component* changed = nullptr;
    gui::Radiobutton* radio = nullptr;
    ASSERT_TRUE(CreateRadiobuttonWithCallback1Param(
        screen.get(), u"plant", u"plant_selected", &group,
        [&](gui::Component* button) { changed = button; }, &radio));
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(group, gui::RadioGroup{radio});
    EXPECT_TRUE(radio->toggleAllowed);
    EXPECT_EQ(radio->GetName(), u"plant");
    EXPECT_FALSE(normal->IsVisible());
    EXPECT_FALSE(selected->IsVisible());
    // Each template look serves two states, the plain one and the disabled one.
    EXPECT_EQ(radio->GetStatePicture(gui::Radiobutton::Unselected), normalLook);
    EXPECT_EQ(radio->GetStatePicture(gui::Radiobutton::UnselectedDisabled), normalLook);
    EXPECT_EQ(radio->GetStatePicture(gui::Radiobutton::Selected), selectedLook);
    EXPECT_EQ(radio->GetStatePicture(gui::Radiobutton::SelectedDisabled), selectedLook);
    // Fired by hand, so this checks only the wiring: the callback receives the radio itself as its
    // parameter.
    radio->FireEvent(gui::EventOf(gui::GuiEvent::RadioSelectionChanged));
    EXPECT_EQ(changed, radio);
    // The radio was given the address of this local group and stays in the screen until TearDown,
    // so the tie is cut before the group goes.
    gui::Radiobutton::ReleaseGroup(&group);
}

// Left on the screen above the radio, the caption would take the presses meant for it.
TEST_F(GuiGlobalsBuildersTest, TheCaptionOverTheTemplateBecomesTheRadiosOwn)
{
    // Looked up while it is still a child of the screen; the same Text must then turn up under the
    // radio, not a copy.
    auto* caption = Find<gui::Text>(u"plant", gui::WidgetKind::Text);
    ASSERT_NE(caption, nullptr);
    gui::RadioGroup group;
    gui::Radiobutton* radio =
        CreateRadiobuttonAt(screen.get(), u"plant", u"plant_selected", &group, true);
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(caption->GetParent(), radio);
    gui::Radiobutton::ReleaseGroup(&group);
}

// Made after its layer was loaded, the radio takes its template's place among the rows:
// in front of the backdrop, which would take its presses and hide it, and behind
// the rows laid over the template.
TEST_F(GuiGlobalsBuildersTest, ARadioTakesItsTemplatesPlaceInFrontOfTheBackdrop)
{
    const std::vector<std::string> looks = {"backdrop", "tab", "tab_on", "frame"};
    for (const std::string& texture : looks)
    {
        // The folder carries the layer's name, and the layout below then needs only the bare
        // texture name. Textures and rows share their names, so a list of drawn textures reads as
        // a list of rows.
        WriteTexture("cast/menu/tabs/" + texture + ".tga");
    }
    WriteLayout("tabs", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                        "Picture|tabs|backdrop|backdrop|0|0|1|1\n"
                        "Button|tabs|tab|tab|0.1|0.1|0.2|0.1\n"
                        "Button|tabs|tab_on|tab_on|0.1|0.1|0.2|0.1\n"
                        "Picture|tabs|frame|frame|0.5|0.5|0.2|0.1\n");
    GuiAppContainer tabs(u"tabs");
    ASSERT_TRUE(tabs.LoadLayer(false));
    tabs.SetVisible(true);
    gui::RadioGroup group;
    gui::Radiobutton* radio = CreateRadiobuttonAt(&tabs, u"tab", u"tab_on", &group, false);
    ASSERT_NE(radio, nullptr);
    // The backdrop covers the whole layer, so the radio's middle lies on both, and the click
    // selects the radio only if that is in front.
    const int32_t x = radio->GetPixelX() + radio->GetPixelWidth() / 2;
    const int32_t y = radio->GetPixelY() + radio->GetPixelHeight() / 2;
    tabs.OnMouseMove(x, y, false);
    tabs.OnMouseLeftPress(x, y, false);
    tabs.OnMouseLeftRelease(x, y, false);
    EXPECT_TRUE(radio->IsSelected());

    // The name tab is absent because the radio draws only its selected picture and both template
    // buttons are hidden.
    EXPECT_EQ(DrawnTextures(tabs), (std::vector<std::string>{"backdrop", "tab_on", "frame"}))
        << "from the back to the front, the radio in its selected look";
    gui::Radiobutton::ReleaseGroup(&group);
}

TEST_F(GuiGlobalsBuildersTest, ScrollBarOfMissingTemplatesIsBuiltFromBlanksAndLogsEachName)
{
    gui::ScrollBar* bar =
        CreateScrollBar(screen.get(), u"noup", u"noback", u"nothumb", u"nodown", 1, 1);
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetSlider(), nullptr);
    // One line for each of the four names that were not found; each of them is replaced by a
    // blank.
    EXPECT_EQ(log.console.size(), 4u);
    // An empty name is not treated like a missing one: no bar is built at all, just as for a null
    // screen.
    EXPECT_EQ(CreateScrollBar(screen.get(), u"up", u"", u"thumb", u"down", 1, 1), nullptr);
    EXPECT_EQ(CreateScrollBar(nullptr, u"up", u"back", u"thumb", u"down", 1, 1), nullptr);
}

TEST_F(GuiGlobalsBuildersTest, ContainerScrollBarIsVerticalAndRefusesMissingParts)
{
    auto* list = Find<gui::ScrollableContainer>(u"list", gui::WidgetKind::ScrollableContainer);
    ASSERT_NE(list, nullptr);
    // Each of the two calls lacks one part, first the list and then the track's name. The list
    // must have no bar afterwards, so nothing half built stays attached.
    EXPECT_FALSE(AddScrollBarToContainer(u"up", u"down", u"back", u"thumb", nullptr, screen.get()));
    EXPECT_FALSE(AddScrollBarToContainer(u"up", u"down", u"", u"thumb", list, screen.get()));
    EXPECT_EQ(list->GetVerticalScrollBar(), nullptr);
    ASSERT_TRUE(AddScrollBarToContainer(u"up", u"down", u"back", u"thumb", list, screen.get()));
    gui::ScrollBar* bar = list->GetVerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    // Orientation 1 on the bar goes with the slider's own vertical flag; the two have to agree.
    EXPECT_EQ(bar->orientation, 1);
    EXPECT_TRUE(bar->GetSlider()->vertical);
    EXPECT_EQ(bar->GetSlider()->GetTrack(), Find<gui::Picture>(u"back", gui::WidgetKind::Picture));
    // Still empty after two refusals: a null list or an empty name is turned down without a log
    // line.
    EXPECT_TRUE(log.console.empty());
}

TEST_F(GuiGlobalsBuildersTest, LifeBarTakesTheFillsPlaceAndBothPictures)
{
    auto* fill = Find<gui::Picture>(u"empty", gui::WidgetKind::Picture);
    auto* frame = Find<gui::Picture>(u"full", gui::WidgetKind::Picture);
    // One picture is passed as a widget and the other by name, yet both end up as children of the
    // bar.
    gui::LifeBar* bar = CreateLifeBarAt(screen.get(), false, true, fill, u"full");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(fill->GetParent(), bar);
    EXPECT_EQ(frame->GetParent(), bar);
    // The picture's position is read after it changed parents, so this also shows that the move
    // did not shift it away from the bar.
    EXPECT_EQ(bar->GetPixelX(), fill->GetPixelX());
}

// Made after its layer was loaded, a bar left behind the backdrop would never be seen.
TEST_F(GuiGlobalsBuildersTest, ALifeBarIsDrawnInFrontOfTheBackdrop)
{
    for (const std::string texture : {"backdrop", "empty", "full"})
    {
        WriteTexture("cast/menu/bars/" + texture + ".tga");
    }
    WriteLayout("bars", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                        "Picture|bars|backdrop|backdrop|0|0|1|1\n"
                        "Picture|bars|empty|empty|0.1|0.1|0.4|0.1\n"
                        "Picture|bars|full|full|0.1|0.1|0.4|0.1\n");
    GuiAppContainer bars(u"bars");
    ASSERT_TRUE(bars.LoadLayer(false));
    bars.SetVisible(true);
    // The roles are swapped against the test before: full is passed as the widget and empty is
    // found by name.
    auto* fill = dynamic_cast<gui::Picture*>(
        FindWidgetOfKind(&bars, u"full", gui::KindOf(gui::WidgetKind::Picture), false, false));
    gui::LifeBar* bar = CreateLifeBarAt(&bars, true, false, fill, u"empty");
    ASSERT_NE(bar, nullptr);
    // At half value there is a part of the fill to draw, which the search for "full" below relies
    // on.
    bar->SetValue(0.5f, false);
    const std::vector<std::string> drawn = DrawnTextures(bars);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), "backdrop") << "the backdrop lies behind the bar";
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "full"), drawn.end());
}

TEST_F(GuiGlobalsBuildersTest, GridTablePlacesItemsOnTheTemplateCellsAndDeletesThem)
{
    auto* list = Find<gui::ScrollableContainer>(u"list", gui::WidgetKind::ScrollableContainer);
    ASSERT_NE(list, nullptr);
    struct Cell
    {
        float x;
        float y;
    };
    std::vector<Cell> expected;
    // Names put the column before the row. With three columns the fourth item therefore wraps to
    // cell_0_1, the start of the second row.
    for (const char16_t* name : {u"cell_0_0", u"cell_1_0", u"cell_2_0", u"cell_0_1"})
    {
        const auto* cell = Find<gui::Picture>(name, gui::WidgetKind::Picture);
        ASSERT_NE(cell, nullptr);
        // Turns pixels into fractions of the list's size, the unit GetRelativeX and GetRelativeY
        // report. This has to come before SetUpGridTable, which deletes the cells.
        expected.push_back(
            {float(cell->GetPixelX() - list->GetPixelX()) / float(list->GetPixelWidth()),
             float(cell->GetPixelY() - list->GetPixelY()) / float(list->GetPixelHeight())});
    }
    ASSERT_TRUE(SetUpGridTable(list, u"cell_"));
    EXPECT_EQ(Find<gui::Picture>(u"cell_2_1", gui::WidgetKind::Picture), nullptr);
    for (size_t i = 0; i < expected.size(); ++i)
    {
        // The test never deletes the item: it is handed to the list, and the pointer is kept only
        // for the checks.
        auto* item = new gui::Picture();
        list->AddComponentInTable(item, true, true);
        // The expected values come from whole pixels, so a small tolerance takes up the rounding.
        EXPECT_NEAR(item->GetRelativeX(), expected[i].x, 0.01f) << i;
        EXPECT_NEAR(item->GetRelativeY(), expected[i].y, 0.01f) << i;
    }
    EXPECT_FALSE(SetUpGridTable(list, u"cell_")) << "the cells are gone";
}

TEST_F(GuiGlobalsBuildersTest, GridTableOfAContainerWithoutPixelSizeFailsWithALog)
{
    auto* list = Find<gui::ScrollableContainer>(u"list", gui::WidgetKind::ScrollableContainer);
    ASSERT_NE(list, nullptr);
    // Cell positions are fractions of this size, so 0 would mean dividing by zero. The helper has
    // to refuse before it deletes anything, which cell_0_0 still being there confirms.
    list->SetPixelSize(0, 0, false);
    EXPECT_FALSE(SetUpGridTable(list, u"cell_"));
    EXPECT_EQ(log.console.size(), 1u);
    EXPECT_NE(Find<gui::Picture>(u"cell_0_0", gui::WidgetKind::Picture), nullptr);
}

} // namespace
