/*
 * Checks the colour panel, which edits an object's colour through one bar for each component,
 * limited here to 0.2 up to 0.8. Test objects are registered in the global object manager and
 * given the variables the panel looks for; the panel gets an id and finds the object itself.
 * Values go from the object into the bars and, once the panel is fully shown, back into the
 * object. Panel and objects are global, so they are removed after each test.
 */
#include "screens/settings/GuiColorSetting.h"
#include "ScreenFixture.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/Slider.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"

namespace {

// Only the red bar has pictures in this table, yet a test reads bar 1 as well, so the panel has to
// make bars whose pictures are missing.
constexpr char kColorSettingLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                      "Text|colorsetting|caption||0|0|1|0.1\n"
                                      "Picture|colorsetting|scrollred_left||0|0.2|0.1|0.1\n"
                                      "Picture|colorsetting|scrollredback||0.1|0.2|0.8|0.1\n"
                                      "Picture|colorsetting|scrollred_thumb||0.1|0.2|0.1|0.1\n"
                                      "Picture|colorsetting|scrollred_right||0.9|0.2|0.1|0.1\n"
                                      "Button|colorsetting|applyall||0|0.9|0.3|0.1\n";

class ColorSettingTest : public screentest::SlotScreenTest
{
protected:
    void SetUp() override
    {
        SlotScreenTest::SetUp();
        // Run before the test as well as after it, since the manager is shared with the other
        // suites.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        WriteLayout("colorsetting", kColorSettingLayer);
    }
    void TearDown() override
    {
        // The panel goes first, while the objects and the base fixture's services still exist.
        Singleton<GuiColorSetting>::Destroy();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        SlotScreenTest::TearDown();
    }
    // Builds a fence segment with one colour and an empty neighbour list for Link to fill. The
    // start of the record, such as hedge in hedge_a, decides which fence it belongs to.
    static GameObjectPtr Segment(const char16_t* record, NiColorA color)
    {
        GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"colourtest", record, 0);
        SetVariable<bool>(*object, "fence", true);
        SetVariable<NiColorA>(*object, "colorfortexset0", color);
        SetVariable<STDvector<uint32_t>>(*object, "linkedobjects", {});
        return object;
    }
    // Each end stores the other's id, so a walk along the fence can start from either one. Both
    // objects need their linkedobjects variable already, which Segment gives them.
    static void Link(GameObject& a, GameObject& b)
    {
        a.GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS).push_back(b.id);
        b.GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS).push_back(a.id);
    }
    // Sets the variable, adding it when the object lacks it (the object hooks of
    // other suites may have given it already).
    template <typename T>
    static void SetVariable(GameObject& object, std::string_view name, const T& value)
    {
        const HashKey key = HashKeyCache::LookupOrAdd(name);
        if (!object.HasVariable<T>(key))
        {
            object.AddVariable<T>(name, value);
        }
        // Repeats the value for a variable just added, but is needed for one that was there
        // already with another value.
        object.GetVariable<T>(key) = value;
    }
    static float Value(GuiColorSetting& panel, int component)
    {
        return panel.GetBar(component)->GetSlider()->GetValue();
    }
};

TEST_F(ColorSettingTest, TheBarsTakeTheStyledRangeAndWriteBackOnlyOnceFullyShown)
{
    GuiColorSetting& panel = GUICOLORSETTING();
    ASSERT_TRUE(panel.LoadLayer(false));
    EXPECT_FLOAT_EQ(panel.GetMinimum(), 0.2f);
    EXPECT_FLOAT_EQ(panel.GetMaximum(), 0.8f);
    EXPECT_FLOAT_EQ(Value(panel, 0), 0.8f) << "bars start at the maximum";

    GameObjectPtr plain = GAMEOBJECTMANAGER().RegisterObject(u"colourtest", u"bench", 0);
    // One component for each case: 0.5 fits the range, 0.1 lies below it and 0.9 above it, so the
    // write-back must give 0.5, 0.2 and 0.8.
    SetVariable<NiColorA>(*plain, "colorfortexset0", NiColorA(0.5f, 0.1f, 0.9f, 1.0f));
    panel.SetObjectId(plain->id);
    panel.Show();
    // A reference, not a copy, so the later checks see what the panel writes into the object.
    const NiColorA& color = plain->GetVariable<NiColorA>(COLORFORTEXSET0);
    EXPECT_FLOAT_EQ(color.g, 0.1f) << "a panel that is only moving in writes nothing";
    EXPECT_FLOAT_EQ(Value(panel, 1), 0.2f) << "the bar stops at its minimum";

    panel.ShowImmediately();
    // Loaded a second time, because the first load came while the panel was still moving in and
    // wrote nothing.
    panel.LoadFromObject();
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_FLOAT_EQ(color.g, 0.2f) << "fully shown, the clamped value is written back";
    EXPECT_FLOAT_EQ(color.b, 0.8f);
}

TEST_F(ColorSettingTest, ApplyAllSpreadsAlongTheFenceOfTheSegmentsPrefix)
{
    GuiColorSetting& panel = GUICOLORSETTING();
    ASSERT_TRUE(panel.LoadLayer(false));
    // White lies above the maximum, so a segment the panel has written reads 0.8 and one it has
    // not reached still reads 1.0.
    const NiColorA white(1, 1, 1, 1);
    GameObjectPtr first = Segment(u"hedge_a", white);
    GameObjectPtr second = Segment(u"hedge_b", white);
    GameObjectPtr other = Segment(u"picket_a", white);
    Link(*first, *second);
    // The chain is hedge_a, hedge_b, picket_a: the picket can be reached through the links, and
    // only its prefix keeps it out.
    Link(*second, *other);
    panel.SetObjectId(first->id);
    panel.ShowImmediately();
    panel.LoadFromObject();
    EXPECT_TRUE(panel.GetApplyAll()->IsEnabled());
    fakes.focus.focused = {first->id};
    panel.OnApplyAll();
    EXPECT_FLOAT_EQ(first->GetVariable<NiColorA>(COLORFORTEXSET0).g, 0.8f);
    EXPECT_FLOAT_EQ(second->GetVariable<NiColorA>(COLORFORTEXSET0).g, 0.8f);
    EXPECT_FLOAT_EQ(other->GetVariable<NiColorA>(COLORFORTEXSET0).g, 1.0f)
        << "another fence's segments keep their colour";
}

TEST_F(ColorSettingTest, ALimbColoursItsOwnerAndAParentLoopEnds)
{
    GuiColorSetting& panel = GUICOLORSETTING();
    GameObjectPtr owner = GAMEOBJECTMANAGER().RegisterObject(u"colourtest", u"horse", 0);
    GameObjectPtr limb = GAMEOBJECTMANAGER().RegisterObject(u"colourtest", u"saddle", 0);
    SetVariable<String>(*limb, "sourcenodename", "back");
    SetVariable<uint32_t>(*limb, "parentid", owner->id);
    panel.SetObjectId(limb->id);
    EXPECT_EQ(panel.ResolveTarget(), owner);

    SetVariable<String>(*owner, "texturelayer", "coat");
    // Following parents now goes limb, owner, limb. The check asks only that the search ends with
    // some object, not which of the two.
    SetVariable<uint32_t>(*owner, "parentid", limb->id);
    EXPECT_TRUE(panel.ResolveTarget()) << "a loop of parents ends where it comes back";
}

} // namespace
