/*
 * Tests the common base of the layered screens: style records, alignment flags, custom texts, the
 * front screen and above all the time of loading. LoadLayer with true puts the work off until the
 * first Show, with false it does it at once. A small test screen counts its set-ups and can make
 * them fail, which shows when a load is really tried.
 */
#include "screens/GuiAppContainer.h"
#include "gui/GuiKinds.h"
#include "gui/LayoutTestSupport.h"
#include "gui/widgets/Text.h"

using guitest::LayoutTest;

namespace {

class TestScreen final : public GuiAppContainer
{
public:
    explicit TestScreen(std::u16string_view layer) : GuiAppContainer(layer) {}
    // Runs once for each real loading attempt, so the counter stays at 0 while a load is only
    // deferred.
    bool Init() override
    {
        ++inits;
        return initResult;
    }
    int inits = 0;
    bool initResult = true;
};

using GuiAppContainerTest = LayoutTest;

TEST_F(GuiAppContainerTest, TheResolutionsStyleRecordWins)
{
    auto* screen = new TestScreen(u"mainmenu");
    screen->SetParent(&Gui(), true, true, true, true);
    ASSERT_TRUE(screen->LoadLayer(false));
    EXPECT_EQ(screen->look.timeMovingIn, 50u) << "1000 ms at 0.02 s a tick";
    EXPECT_EQ(screen->look.timeMovingOut, 0u);
    EXPECT_FLOAT_EQ(screen->look.shadowStrength, 0.25f);
    EXPECT_TRUE(screen->look.textAlignment.empty()) << "only the resolution's record is read";
    EXPECT_EQ(screen->GetControllers().size(), 4u) << "move in, move out, light on, light off";
    EXPECT_EQ(GuiAppContainer::FindScreen(u"mainmenu"), screen);

    // The width selects the style record: at 800 the same layer name gets another one, with 2
    // ticks for moving in and noclip as its alignment.
    application.width = 800;
    TestScreen other(u"mainmenu");
    other.LoadLayer(false);
    EXPECT_EQ(other.look.timeMovingIn, 2u);
    EXPECT_EQ(other.GetTextAlignmentFlags() & 0xC0, 0x80) << "noclip";
}

TEST_F(GuiAppContainerTest, OnlyNoclipTurnsClippingOff)
{
    TestScreen screen(u"");
    // The mask 0xC0 covers the two clipping bits 0x40 and 0x80, and exactly one of them must be
    // set. An empty or unknown mode counts as clipping.
    for (const auto& [mode, bit] :
         {std::pair{u"fit", 0x40}, {u"", 0x40}, {u"other", 0x40}, {u"noclip", 0x80}})
    {
        screen.look.textAlignment = mode;
        EXPECT_EQ(screen.GetTextAlignmentFlags() & 0xC0, bit) << platform::Utf16ToUtf8(mode);
    }
    screen.look.textAlignmentHor = u"right";
    screen.look.textAlignmentVer = u"top";
    // The mask 0x3F leaves out the clipping bits, so the check sees only the bits for right and
    // top, which must both be set and no others.
    EXPECT_EQ(screen.GetTextAlignmentFlags() & 0x3F, 0x10 | 0x20);
}

TEST_F(GuiAppContainerTest, DeferredMissingLayersShowTheirFailureAtTheFirstShow)
{
    TestScreen screen(u"absent");
    // Deferring succeeds even for a layer that does not exist, since nothing has been looked up
    // yet.
    EXPECT_TRUE(screen.LoadLayer(true));
    EXPECT_EQ(screen.inits, 0);
    EXPECT_TRUE(log.debugs.empty());
    screen.initResult = false;
    screen.Show();
    EXPECT_EQ(log.debugs, std::vector<std::string>{"Could not load gui layer: absent"});
    EXPECT_FALSE(screen.IsShown());
    screen.Show();
    EXPECT_EQ(screen.inits, 2) << "a deferred screen whose set-up failed tries again";
    EXPECT_TRUE(screen.IsDeferred());
    // The layer is still absent, but the screen's own set-up decides: once it succeeds, the screen
    // counts as loaded and shows. The counter goes 1, 2, 3 over the three showings.
    screen.initResult = true;
    screen.Show();
    EXPECT_TRUE(screen.IsLoaded());
    EXPECT_TRUE(screen.IsShown());
    EXPECT_TRUE(screen.LoadLayer(false));
    EXPECT_EQ(screen.inits, 3) << "a loaded screen loads nothing again";
}

TEST_F(GuiAppContainerTest, EmptyLayerNamesLoadNothing)
{
    TestScreen screen(u"");
    // A screen without a layer name is a success with no children, not a missing layer.
    EXPECT_TRUE(screen.LoadLayer(false));
    EXPECT_TRUE(log.debugs.empty());
    EXPECT_TRUE(screen.GetChildren().empty());
}

TEST_F(GuiAppContainerTest, CustomTextsStyleTheirTexts)
{
    WriteLayout("styled", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                          "Text|styled|title||0|0|1|1\n"
                          "Text|styled|sub||0|0|1|1\n"
                          "Text|styled|plain||0|0|1|1\n");
    TestScreen screen(u"styled");
    ASSERT_TRUE(screen.LoadLayer(false));
    const auto text = [&](const char16_t* name) {
        return screen.FindComponent(name, gui::KindOf(gui::WidgetKind::Text), false, false);
    };
    // The title has a custom colour; sub lies past the end of the colour list and falls back to
    // the screen's own text colour.
    EXPECT_FLOAT_EQ(text(u"title")->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(text(u"sub")->GetColor().r, screen.look.textColor.r) << "the list is shorter";
    ASSERT_GE(renderer.fonts.size(), 1u);
    // Searched in the whole list, because other fonts may have been requested as well.
    EXPECT_NE(std::find(renderer.fonts.begin(), renderer.fonts.end(),
                        std::pair<std::u16string, int32_t>(screen.look.font, 20)),
              renderer.fonts.end());
}

} // namespace

TEST_F(GuiAppContainerTest, ADestroyedFrontScreenIsNoLongerBroughtToTheFront)
{
    auto front = std::make_unique<TestScreen>(u"front");
    // The screen stays registered after this call, so its destruction has to remove it. Otherwise
    // the Show below would bring a deleted object to the front.
    GuiAppContainer::SetFrontScreen(front.get());
    front.reset();
    TestScreen screen(u"other");
    ASSERT_TRUE(screen.LoadLayer(true));
    screen.Show();
    EXPECT_TRUE(screen.IsShown());
}
