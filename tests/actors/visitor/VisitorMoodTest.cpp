/*
 * Checks what ReportMood says for a visitor in two outputs: the messages it leaves with the fake
 * message service and the indication text shown for the visitor. MakeMoodyVisitor builds a content
 * visitor; a test then spoils one or two values, reports, and reads the results through MessagesOf
 * and IndicationOf. In these tests a count of 0 goes with the checks on the indication, a larger
 * count with those on complaint messages.
 */
#include "actors/visitor/VisitorMood.h"

#include "actors/visitor/VisitorFixture.h"
#include "ai/controllers/AIController.h"
#include "core/StringConvert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using MoodMessages = std::vector<std::string>;

class VisitorMoodTest : public VisitorFixture
{
protected:
    MoodMessages MessagesOf(uint32_t id) { return m_fakes.messages.local[id]; }

    static std::string IndicationOf(const GameObjectPtr& visitor)
    {
        WString text;
        GetIndicationVisualisation(visitor, text);
        const String narrow = WideToNarrow(text);
        return std::string(narrow.data(), narrow.size());
    }

    static GameObjectPtr MakeMoodyVisitor(uint32_t id)
    {
        GameObjectPtr visitor = MakeVisitor(id, {{NEED_EAT, 1.0f}, {NEED_DRINK, 1.0f}});
        // Starts with a stale text, so an expected empty indication proves that the report
        // overwrote it.
        visitor->AddVariable<WString>("indicationobjectvisualisation", u"old");
        visitor->AddVariable<String>("disease", String());
        return visitor;
    }
};

TEST_F(VisitorMoodTest, AThreatAndADiseaseEndTheReport)
{
    GameObjectPtr visitor = MakeMoodyVisitor(20);
    visitor->GetVariable<String>(DISEASE) = "flu";
    SetNeed(*visitor, NEED_EAT, 0.0f);
    ReportMood(visitor, 3, true);
    EXPECT_EQ(MessagesOf(20), (MoodMessages{"threat", "flu"}));
    // With a count of 1 only the first message is left and the earlier "flu" is gone, so the list
    // is not a running sum over reports.
    ReportMood(visitor, 1, true);
    EXPECT_EQ(MessagesOf(20), (MoodMessages{"threat"}));
    // Without the threat the disease decides the indication, ahead of the eat need at 0.
    ReportMood(visitor, 0, false);
    EXPECT_EQ(IndicationOf(visitor), "sicken");
}

TEST_F(VisitorMoodTest, MoneyAloneIsNoComplaint)
{
    GameObjectPtr visitor = MakeMoodyVisitor(21);
    visitor->AddVariable<int32_t>("minmoney", 10);
    visitor->AddVariable<int32_t>("money", 5);
    // Money of 5 is below the minimum of 10, which adds "nomoney" but does not hold back "happy".
    ReportMood(visitor, 3, false);
    EXPECT_EQ(MessagesOf(21), (MoodMessages{"nomoney", "happy"}));

    GameObjectPtr other = MakeMoodyVisitor(22);
    other->AddVariable<int32_t>("minmoney", 10);
    other->AddVariable<int32_t>("money", 5);
    ReportMood(other, 0, false);
    EXPECT_EQ(IndicationOf(other), "");
    EXPECT_EQ(MessagesOf(22), (MoodMessages{"happy"}));
}

TEST_F(VisitorMoodTest, HappyIsQueuedOnceHoweverOftenItIsReported)
{
    GameObjectPtr visitor = MakeMoodyVisitor(23);
    for (int update = 0; update < 50; ++update)
    {
        ReportMood(visitor, 0, false);
    }
    EXPECT_EQ(MessagesOf(23), (MoodMessages{"happy"}));
}

TEST_F(VisitorMoodTest, AnEatingVisitorDoesNotComplainAboutEating)
{
    GameObjectPtr visitor = MakeMoodyVisitor(24);
    SetNeed(*visitor, NEED_EAT, 0.1f);
    SetNeed(*visitor, NEED_DRINK, 0.1f);
    visitor->GetVariable<AnimCode>(ANIMATION) = NeedCodes::DefaultAnim[NEED_EAT];
    // Guards the premise: the animation must map back to the eat need, or the visitor would not
    // count as eating.
    ASSERT_EQ(NeedCodes::AnimNeed[NeedCodes::DefaultAnim[NEED_EAT]], NEED_EAT);
    ReportMood(visitor, 3, false);
    EXPECT_EQ(MessagesOf(24), (MoodMessages{"eat_ok", "drink"}));
    ReportMood(visitor, 0, false);
    EXPECT_EQ(IndicationOf(visitor), "drink");
}

TEST_F(VisitorMoodTest, DiversityAndSurroundingsAtTheirLimitsAndForRioters)
{
    struct Case
    {
        const char* variable;
        float value;
        bool rioter;
        const char* indication;
    };
    // Diversity complains below 1.0, the surroundings below 0.5, and the limit itself is still
    // fine. Both rioter rows hold 0.2 and stay silent.
    const Case cases[] = {
        {"satdiversityeat", 1.0f, false, ""},
        {"satdiversityeat", 0.99f, false, "diversityeat"},
        {"satdecoration", 0.5f, false, ""},
        {"satdecoration", 0.49f, false, "satdecoration"},
        {"animalworld", 0.2f, false, "lowanimalworld"},
        {"satdiversityeat", 0.2f, true, ""},
        {"satcleanness", 0.2f, true, ""},
    };
    uint32_t id = 30;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.variable) + (c.rioter ? " rioter" : ""));
        GameObjectPtr visitor = MakeMoodyVisitor(++id);
        visitor->AddVariable<float>(c.variable, c.value);
        visitor->AddVariable<bool>("rioter", c.rioter);
        ReportMood(visitor, 0, false);
        EXPECT_EQ(IndicationOf(visitor), c.indication);
    }
}
} // namespace
