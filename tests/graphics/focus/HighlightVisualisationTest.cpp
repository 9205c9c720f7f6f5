// The selection outline: its settings from the "focus" record, the target
// sizes, the filters it configures, which objects go into the mask in which
// colour, and the accessor's instance.
#include "graphics/focus/HighlightVisualisation.h"

#include "core/SingletonRegistry.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "graphics/focus/CFocusSystemImpl.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// An outline over the test's record that notes what it would draw.
class TestHighlight : public HighlightVisualisation
{
public:
    // Hands out the public record in place of a lookup, so a test can add variables to it or set
    // it to null before loading the settings.
    GameObjectPtr FindSettingsRecord() override { return record; }
    // Keeps the calls in order, so a test can compare the sequence as well as the ids and colours,
    // and reports success for each object.
    bool DrawOutlined(uint32_t id, const NiColor& colour, NiCamera&) override
    {
        drawn.emplace_back(id, colour);
        return true;
    }

    // Each instance starts with an empty record of its own, so variables added for one case don't
    // reach the next.
    GameObjectPtr record = new GameObject(u"focus", u".");
    std::vector<std::pair<uint32_t, NiColor>> drawn;
};

class HighlightVisualisationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    HighlightVisualisationTest() { m_kHighlight.SetFocus(&m_kFocus); }

    // Declared before the outline, which is given its address, so it is destroyed after it.
    CFocusSystemImpl m_kFocus;
    TestHighlight m_kHighlight;
};
} // namespace

TEST_F(HighlightVisualisationTest, KernelSettingsAreClampedAndReachTheEdgeFilters)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    const struct
    {
        uint16_t kernel;
        uint16_t stored;
        uint16_t taps;
    } cases[] = {{0, 3, 3}, {8, 8, 9}, {20, 13, 13}};
    // The kernel is held between 3 and 13, so 0 becomes 3 and 20 becomes 13. An even value is
    // stored unchanged, but the edge filters take an odd number of taps, so 8 is stored as 8 and
    // filtered with 9.
    for (const auto& c : cases)
    {
        TestHighlight highlight;
        highlight.record->AddVariable<uint16_t>("outlinekernel", c.kernel);
        highlight.record->AddVariable<float>("outlinesize", 0.25f);
        ASSERT_TRUE(highlight.Initialize());
        EXPECT_EQ(highlight.GetOutlineKernel(), c.stored);
        for (bool vertical : {false, true})
        {
            EXPECT_EQ(highlight.GetEdgeFilter(vertical)->GetKernelSize(), c.taps) << c.kernel;
            EXPECT_EQ(highlight.GetEdgeFilter(vertical)->GetOffsetScale(), 1.0f);
            // The blur filters stay at 5 taps whatever kernel the record names.
            EXPECT_EQ(highlight.GetBlurFilter(vertical)->GetKernelSize(), 5u);
        }
        EXPECT_TRUE(highlight.GetEdgeFilter(false)->GetClear());
        EXPECT_FALSE(highlight.GetEdgeFilter(true)->GetClear()) << "adds to the first edges";
    }
}

TEST_F(HighlightVisualisationTest, SettingsNeedTheRecordAndReadableColours)
{
    m_kHighlight.record = nullptr;
    EXPECT_FALSE(m_kHighlight.LoadSettings());

    // Variables the record leaves out don't fail the load: this one has just a colour and the
    // buffer flag. The point's x, y and z become red, green and blue unchanged.
    TestHighlight coloured;
    coloured.record->AddVariable<NiPoint3>("selectioncolor", NiPoint3(1.0f, 0.0f, 1.0f));
    coloured.record->AddVariable<bool>("fullsizebuffer", false);
    ASSERT_TRUE(coloured.LoadSettings());
    EXPECT_EQ(coloured.GetHighlightColor(), NiColor(1.0f, 0.0f, 1.0f));
    EXPECT_FALSE(coloured.IsFullSizeBuffer());

    TestHighlight unreadable;
    // A colour variable of the wrong type fails the whole load instead of being passed over.
    unreadable.record->AddVariable<String>("highlightcolor", "green");
    EXPECT_FALSE(unreadable.LoadSettings());
}

TEST_F(HighlightVisualisationTest, TargetsArePowersOfTwoOfTheFullOrHalfBackBuffer)
{
    // Each side is rounded up to a power of two after any halving: 1366 gives 2048, while its
    // half, 683, gives 1024. Likewise 768 gives 1024 and 384 gives 512.
    EXPECT_EQ(HighlightVisualisation::TargetSize(1366, 768, true), std::make_pair(2048u, 1024u));
    EXPECT_EQ(HighlightVisualisation::TargetSize(1366, 768, false), std::make_pair(1024u, 512u));
}

TEST_F(HighlightVisualisationTest, HoveredAndFocusedObjectIsDrawnOnceInGreen)
{
    NiCamera camera;
    EXPECT_FALSE(m_kHighlight.IsNeeded());

    // The id 0 in the middle stands for no object and must be skipped without ending the list.
    m_kFocus.SetFocusList({5, 0, 7}, CFocusSystemImpl::kHighlightFocused);
    m_kFocus.SetHoveredId(7);
    EXPECT_TRUE(m_kHighlight.IsNeeded());
    EXPECT_TRUE(m_kHighlight.DrawMaskObjects(camera));
    const std::vector<std::pair<uint32_t, NiColor>> expected = {{5, NiColor(1.0f, 0.0f, 0.0f)},
                                                                {7, NiColor(0.0f, 1.0f, 0.0f)}};
    EXPECT_EQ(m_kHighlight.drawn, expected);

    // Focused objects are outlined only while the focus asks for it.
    m_kFocus.SetFocusList({9}, 0);
    m_kFocus.SetHoveredId(0);
    EXPECT_FALSE(m_kHighlight.IsNeeded());
    m_kHighlight.drawn.clear();
    // With nothing to draw the result is false, so a caller can tell an empty mask from a filled
    // one.
    EXPECT_FALSE(m_kHighlight.DrawMaskObjects(camera));
    EXPECT_TRUE(m_kHighlight.drawn.empty());

    // An object is hovered again first, so that the disabled switch alone explains why no outline
    // is needed.
    m_kFocus.SetHoveredId(3);
    m_kHighlight.SetEnabled(false);
    EXPECT_FALSE(m_kHighlight.IsNeeded());
}

TEST_F(HighlightVisualisationTest, RemovingTheInstanceLetsTheAccessorMakeANewOne)
{
    HighlightVisualisation* first = &HIGHLIGHTVISUALISATION();
    EXPECT_EQ(&HIGHLIGHTVISUALISATION(), first);
    EXPECT_TRUE(SingletonRegistry::Instance().Contains(first));
    {
        // One made outside the accessor leaves the instance alone.
        HighlightVisualisation local;
    }
    EXPECT_EQ(&HIGHLIGHTVISUALISATION(), first);

    delete first;
    EXPECT_FALSE(SingletonRegistry::Instance().Contains(first));
    // The new instance may land at the address of the deleted one, so the test checks that it is
    // registered, not that the pointers differ.
    HighlightVisualisation* second = &HIGHLIGHTVISUALISATION();
    EXPECT_TRUE(SingletonRegistry::Instance().Contains(second));
    // Out of the registry, the destructor still forgets the instance.
    SingletonRegistry::Instance().Remove(second);
    delete second;
    // A pointer left behind by the destructor would make the accessor return the deleted instance,
    // which is no longer registered.
    EXPECT_TRUE(SingletonRegistry::Instance().Contains(&HIGHLIGHTVISUALISATION()));
}
