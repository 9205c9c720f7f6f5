/*
 * Sets up the surroundings in which the goods and upgrades panels are tested. The two tables are
 * written as layout files and loaded by LoadedScreen, after which a test fires widget events with
 * Fire and lets time pass with Tick. Message boxes are read back from the log of the park fakes,
 * which is also handed to the game orders. Time runs on a clock kept by the fixture, so timers
 * depend on the ticks a test asks for and not on the real time.
 */
#pragma once
// The goods and upgrades panels' fixture: their layers, the park fakes with a
// focused object, a 0.02 s timer tick and the game orders, and objects of
// chosen variables registered with the object manager.

#include "TradeScreenFixture.h"

#include "app/events/EventSystem.h"
#include "gui/GuiKinds.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/FakeGameOrders.h"
#include "support/FakeParkServices.h"

#include <string>

namespace goodstest {

// Columns are separated by bars and named by the first line; the empty field between name and
// position is the texture. The settings container ends at 0.3 + 0.35 = 0.65, so the scroll parts
// at 0.66 stand just right of it, and the scroll back ends at 0.32 + 0.31 = 0.63, where the bottom
// part starts. Disable and enable share one place, as do the full and empty pictures.
inline constexpr char kGoodsLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                      "Text|goods|captiontext||0.3|0.2|0.4|0.05\n"
                                      "Button|goods|cancel||0.3|0.7|0.1|0.05\n"
                                      "Button|goods|applyall||0.45|0.7|0.1|0.05\n"
                                      "Button|goods|ok||0.6|0.7|0.1|0.05\n"
                                      "ScrollableContainer|goods|settings||0.3|0.3|0.35|0.35\n"
                                      "Picture|goods|containerback||0.3|0.3|0.35|0.05\n"
                                      "Text|goods|text1||0.3|0.3|0.1|0.05\n"
                                      "Text|goods|value1||0.4|0.3|0.05|0.05\n"
                                      "Text|goods|value2||0.5|0.3|0.04|0.05\n"
                                      "Button|goods|decrease||0.46|0.3|0.03|0.04\n"
                                      "Button|goods|increase||0.55|0.3|0.03|0.04\n"
                                      "Picture|goods|attractivenessfull||0.58|0.31|0.03|0.03\n"
                                      "Picture|goods|attractivenessempty||0.58|0.31|0.03|0.03\n"
                                      "Button|goods|disable||0.62|0.3|0.03|0.04\n"
                                      "Button|goods|enable||0.62|0.3|0.03|0.04\n"
                                      "Picture|goods|goodssscroll_top||0.66|0.3|0.02|0.02\n"
                                      "Picture|goods|goodsscroll_bottom||0.66|0.63|0.02|0.02\n"
                                      "Picture|goods|goodsscroll_thumb||0.66|0.32|0.02|0.04\n"
                                      "Picture|goods|goodsscroll_back||0.66|0.32|0.02|0.31\n";

// Same form as the goods table, with the parent upgrades. The attractiveness text covers the same
// rectangle as its full and empty pictures.
inline constexpr char kUpgradesLayer[] =
    "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
    "Text|upgrades|captiontext||0.3|0.2|0.4|0.05\n"
    "Text|upgrades|tabheader||0.3|0.25|0.2|0.04\n"
    "Text|upgrades|costs||0.5|0.25|0.1|0.04\n"
    "Button|upgrades|cancel||0.3|0.7|0.1|0.05\n"
    "Button|upgrades|ok||0.6|0.7|0.1|0.05\n"
    "ScrollableContainer|upgrades|upgrades||0.3|0.3|0.35|0.35\n"
    "Picture|upgrades|containerback||0.3|0.3|0.35|0.05\n"
    "Text|upgrades|text1||0.3|0.3|0.15|0.05\n"
    "Text|upgrades|value1||0.45|0.3|0.05|0.05\n"
    "Text|upgrades|attractiveness||0.5|0.31|0.08|0.03\n"
    "Picture|upgrades|attractivenessfull||0.5|0.31|0.08|0.03\n"
    "Picture|upgrades|attractivenessempty||0.5|0.31|0.08|0.03\n"
    "Button|upgrades|disable||0.6|0.3|0.04|0.04\n"
    "Button|upgrades|enable||0.6|0.3|0.04|0.04\n"
    "Picture|upgrades|upgradesscroll_top||0.66|0.3|0.02|0.02\n"
    "Picture|upgrades|upgradesscroll_bottom||0.66|0.63|0.02|0.02\n"
    "Picture|upgrades|upgradesscroll_thumb||0.66|0.32|0.02|0.04\n"
    "Picture|upgrades|upgradesscroll_back||0.66|0.32|0.02|0.31\n";

class GoodsUpgradesTest : public tradetest::TradeScreenTest
{
protected:
    FakeParkServices fakes;
    // Built from the log inside fakes, so it must stay declared after fakes: members are
    // constructed in the order of their declaration.
    FakeGameOrders orders{fakes.log};

    void SetUp() override
    {
        TradeScreenTest::SetUp();
        EVENTSYSTEM().SetTimerInterval(0.02f);
        // The event system is shared and may already have advanced in an earlier test, so the
        // clock continues from its time; starting at 0 could hand it a time in the past.
        m_clock = EVENTSYSTEM().GetCurrentTime();
    }
    void TearDown() override
    {
        // The objects go before the base fixture takes its services down, and while the fakes,
        // being members, still exist.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        TradeScreenTest::TearDown();
    }
    template <typename Screen>
    Screen& LoadedScreen(Screen& screen, const std::string& name, const char* table)
    {
        // The table has to be written before LoadLayer looks for it. The checks are EXPECT because
        // ASSERT needs a function returning void; a failed load is therefore reported and the test
        // runs on with the screen.
        WriteLayout(name, table);
        EXPECT_TRUE(screen.LoadLayer(false));
        EXPECT_TRUE(screen.IsInitialised());
        return screen;
    }
    // Runs the event system for that many timer ticks.
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // A little past the tick, so that float rounding never drops one.
            m_clock += 0.02f;
            // The extra 0.001 s is not kept in m_clock, so it does not add up: from a start at 0,
            // three ticks pass 0.021, 0.041 and 0.061.
            EVENTSYSTEM().Update(m_clock + 0.001f);
        }
    }
    static void Fire(gui::Component* widget, gui::GuiEvent event)
    {
        // A missing widget fails the test, but the assertion leaves just this helper; the caller
        // goes on to its next line.
        ASSERT_NE(widget, nullptr);
        widget->FireEvent(gui::EventOf(event));
    }
    // A visitor comment in the object's blog.
    static void AddBlogComment(GameObject& object)
    {
        // The five lists run in parallel, one entry per comment, so each gets exactly one element;
        // the substitution text is an empty string to keep its list the same length.
        Set(object, "blog", true);
        Set(object, "blogtextlabellist", STDvector<String>{"tooexpensive"});
        Set(object, "blogtextsubstitutionlist", STDvector<WString>{WString()});
        Set(object, "blogauthorlist", STDvector<WString>{WString(u"Ann")});
        Set(object, "blogsatisfactionlist", STDvector<float>{0.5f});
        Set(object, "bloglevellist", STDvector<uint32_t>{1u});
    }
    static size_t BlogSize(GameObject& object)
    {
        // The label list stands for all of them, as the lists are filled together.
        return object.GetVariable<STDvector<String>>(BLOGTEXTLABELLIST).size();
    }
    std::vector<std::string> Boxes() const
    {
        return fakes.log.Starting("GuiManager::ShowMessageBox");
    }

private:
    // Time of the last tick in seconds, without the small extra that Tick adds.
    float m_clock = 0.0f;
};

} // namespace goodstest
