/*
 * Feeds direction vectors to the mouse gesture hint and checks which icon and which text it shows.
 * The fixture writes a layout with a picture per direction, one animation frame for the
 * any-direction icon and a single translated line, so translated and untranslated texts can both
 * be seen. The first ShowGesture loads the layer, so files have to be in place, or removed, before
 * that call.
 */
#include "screens/widgets/GuiMouseGestures.h"
#include "ScreenFixture.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Text.h"
#include "screens/ScreenSingleton.h"

#include <algorithm>
#include <cmath>

using screentest::SlotScreenTest;

namespace {

class GuiMouseGesturesTest : public SlotScreenTest
{
protected:
    void SetUp() override
    {
        SlotScreenTest::SetUp();
        WriteLayout("mousegesture", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                    "Picture|mousegesture|mousegestureback||0|0|0.2|0.1\n"
                                    "Picture|mousegesture|downleft||0|0|0.05|0.05\n"
                                    "Picture|mousegesture|downright||0|0|0.05|0.05\n"
                                    "Picture|mousegesture|down||0|0|0.05|0.05\n"
                                    "Picture|mousegesture|left||0|0|0.05|0.05\n"
                                    "Picture|mousegesture|right||0|0|0.05|0.05\n"
                                    "Picture|mousegesture|upleft||0|0|0.05|0.05\n"
                                    "Picture|mousegesture|upright||0|0|0.05|0.05\n"
                                    "Picture|mousegesture|up||0|0|0.05|0.05\n"
                                    "Picture|mousegesture|leftclick||0|0|0.05|0.05\n"
                                    "Text|mousegesture|mousegesture||0.06|0|0.14|0.05\n");
        // The layer loads only when this frame is there; the second test removes it to get the
        // failing load.
        data.Write("cast/menu/mousegesture/any_direction_0001.png", "frame");
        // Up-right is the one direction with a translation. The others fall back to their key, so
        // the cases expect "Move mouse right" but "Up and right".
        WriteTexts("mousegesture\tMove mouse up right\tUp and right\t\t\n");
    }
    void TearDown() override
    {
        // The screen is a singleton, so it is destroyed here to let the next test start with an
        // unloaded one.
        Singleton<GuiMouseGestures>::Destroy();
        SlotScreenTest::TearDown();
    }
};

// Negative y means up. The size of a component does not matter: -0.0001 is enough to turn right
// into up-right. A zero vector or a NaN component selects AnyDirection, so {nan, 1} does not
// become Down.
TEST_F(GuiMouseGesturesTest, TheSignsOfTheDirectionChooseOneIcon)
{
    GuiMouseGestures& gestures = ScreenSingleton<GuiMouseGestures>();
    const float nan = std::nanf("");
    const struct
    {
        float x;
        float y;
        GuiMouseGestures::Icon icon;
        const char16_t* text;
    } cases[] = {
        {1.0f, 0.0f, GuiMouseGestures::Right, u"Move mouse right"},
        {0.0f, -1.0f, GuiMouseGestures::Up, u"Move mouse up"},
        {-2.0f, 3.0f, GuiMouseGestures::DownLeft, u"Move mouse down left"},
        {0.5f, -0.0001f, GuiMouseGestures::UpRight, u"Up and right"},
        {0.0f, 0.0f, GuiMouseGestures::AnyDirection, u"Any Direction"},
        {nan, 1.0f, GuiMouseGestures::AnyDirection, u"Any Direction"},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(testing::Message() << entry.x << ", " << entry.y);
        gestures.ShowGesture(NiPoint3(entry.x, entry.y, 1.0f));
        ASSERT_TRUE(gestures.IsLoaded()) << "the first gesture loads the layer";
        // One screen serves all the cases, so every icon is checked; an icon left visible by the
        // previous case fails here.
        for (int icon = 0; icon < GuiMouseGestures::IconCount; ++icon)
        {
            EXPECT_EQ(gestures.GetIcon(GuiMouseGestures::Icon(icon))->IsVisible(),
                      icon == entry.icon)
                << icon;
        }
        // The text widget wraps its lines to its width.
        WString shown = gestures.GetInstruction()->GetText();
        std::replace(shown.begin(), shown.end(), u'\n', u' ');
        EXPECT_EQ(shown, entry.text);
    }
    // This picture is in the layout but belongs to no direction, so no gesture may reveal it.
    EXPECT_FALSE(
        gestures.FindComponent(u"leftclick", gui::KindOf(gui::WidgetKind::Picture), false, false)
            ->IsVisible());
}

TEST_F(GuiMouseGesturesTest, WithoutAnimationFramesTheScreenStaysUnloaded)
{
    std::filesystem::remove(data.Host("cast/menu/mousegesture/any_direction_0001.png"));
    GuiMouseGestures& gestures = ScreenSingleton<GuiMouseGestures>();
    gestures.ShowGesture(NiPoint3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(gestures.IsLoaded());
    gestures.Show();
    EXPECT_FALSE(gestures.IsShownOrShowing());
}

} // namespace
