/*
 * Checks how the park's home decides whether another visitor may come, how long a visit lasts and
 * what it writes to its blog. The two calculations are static and tested with plain numbers. The
 * updates run against registered visitors and fake services, whose log tells whether admission was
 * asked for.
 */
#include "actors/visitor/VisitorHomeController.h"

#include "actors/visitor/VisitorFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class VisitorHomeControllerTest : public VisitorFixture
{
protected:
    // The expected log line of the admission test contains this id as text, so the two have to
    // change together.
    static constexpr uint32_t kHome = 700;

    static GameObjectPtr MakeHome(int32_t maxVisitors)
    {
        GameObjectPtr home = MakeObject(kHome);
        home->AddVariable<int32_t>("maxvisitor", maxVisitors);
        AddBlog(*home);
        return home;
    }

    static GameObjectPtr MakeAction(uint32_t id, uint32_t range)
    {
        GameObjectPtr action = MakeObject(id);
        action->AddVariable<uint32_t>("marketingrange", range);
        action->AddVariable<STDvector<String>>("marketingtarget", {String("guest")});
        return action;
    }

    // The log is not cleared within a test, so a count of 0 means that admission has not been
    // asked for since the test began.
    size_t AdmissionsAsked() const { return m_fakes.log.Starting("EcoSim::CanEnterPark").size(); }

    VisitorHomeController m_home;
};

TEST_F(VisitorHomeControllerTest, SpawnTargetAndVisitLength)
{
    // The target stays between 1 and 99: zero input is raised to 1, and two different large inputs
    // both end at 99. Between the limits, 0.5 with 10 gives 5.
    EXPECT_EQ(VisitorHomeController::GetSpawnTarget(0.0f, 0, 100, 100), 99);
    EXPECT_EQ(VisitorHomeController::GetSpawnTarget(0.0f, 0, 0, 0), 1);
    EXPECT_EQ(VisitorHomeController::GetSpawnTarget(0.5f, 10, 0, 0), 5);
    EXPECT_EQ(VisitorHomeController::GetSpawnTarget(1.0f, 10, 200, 50), 99);

    struct Case
    {
        int32_t min;
        int32_t max;
        uint32_t count;
        uint32_t id;
        int32_t expected;
    };
    // The maximum is applied before the percentage and the minimum after it: 110 x 80 % is 88,
    // which is raised to 100. Fractions are cut, so 131.6 becomes 131. The percentage depends on
    // the id.
    const Case cases[] = {
        {100, 300, 10, 3, 112},   // 140 x 80 %
        {100, 300, 10, 2, 131},   // 140 x 94 %
        {100, 110, 10, 3, 100},   // 110 x 80 % lies below the minimum
        {100, 300, 1000, 1, 261}, // held at 300, x 87 %
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("id " + std::to_string(c.id) + ", count " + std::to_string(c.count));
        EXPECT_EQ(VisitorHomeController::GetVisitDuration(c.min, c.max, c.count, c.id), c.expected);
    }
}

TEST_F(VisitorHomeControllerTest, AFullParkWritesParkFullOnEveryUpdate)
{
    GameObjectPtr home = MakeHome(1);
    MakeVisitor(1);
    m_fakes.statistics.parkLevel = 4;
    m_fakes.marketing.actions = {MakeAction(800, 10)};
    for (int update = 0; update < 2; ++update)
    {
        // The extra label stands for an older entry. After the update only "parkfull" is left, and
        // the second round shows that the entries are replaced and do not pile up.
        home->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST).push_back("price");
        m_home.Update(home);
        EXPECT_EQ(home->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST),
                  STDvector<String>{String("parkfull")});
        EXPECT_EQ(home->GetVariable<STDvector<uint32_t>>(BLOGLEVELLIST), STDvector<uint32_t>{4});
    }
    EXPECT_EQ(AdmissionsAsked(), 0u);
}

TEST_F(VisitorHomeControllerTest, AVisitorIsAskedForOnlyWithRoomOpenAndAMarketingAction)
{
    GameObjectPtr home = MakeHome(10);
    home->AddVariable<bool>("open", true);
    // With admission refused, the log still shows the question while the number of visitors stays
    // at 1.
    m_fakes.ecoSim.admits = false;
    // No marketing action: nobody comes, whatever the room.
    m_home.Update(home);
    EXPECT_EQ(AdmissionsAsked(), 0u);

    m_fakes.marketing.actions = {MakeAction(800, 0)};
    MakeVisitor(1);
    // The target of 1 (raised from 0) is not above the one visitor there.
    m_home.Update(home);
    EXPECT_EQ(AdmissionsAsked(), 0u);

    // A range of 5 is enough for a question, as the last update shows. The two updates differ only
    // in OPEN, so the closed home alone explains the 0 here.
    m_fakes.marketing.actions = {MakeAction(801, 5)};
    home->GetVariable<bool>(OPEN) = false;
    m_home.Update(home);
    EXPECT_EQ(AdmissionsAsked(), 0u);

    home->GetVariable<bool>(OPEN) = true;
    m_home.Update(home);
    EXPECT_TRUE(m_fakes.log.Has("EcoSim::CanEnterPark 801 700 true"));
    // Refused admission creates nobody.
    EXPECT_EQ(GAMEOBJECTMANAGER().ObjectsWithFlag(VISITOR).size(), 1u);
}
} // namespace
