/*
 * Checks how UpdateSatisfactionLevel turns needs, disease, diversity, surroundings, threat and
 * waiting into one satisfaction value by multiplying factors, and how it appends that value to a
 * bounded history. Visitors are built with only the variables a case needs, so what is absent
 * leaves the product alone. The smaller rules beside it, such as visit progress, adrenalin, the
 * umbrella and the held item layer, are called directly. Several tests call an update repeatedly
 * on one visitor, because the outcome depends on the state left by the call before.
 */
#include "actors/visitor/VisitorSatisfaction.h"

#include "actors/visitor/VisitorFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class VisitorSatisfactionTest : public VisitorFixture
{
};

TEST_F(VisitorSatisfactionTest, NeedsMultiplyTheSatisfactionDown)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<NeedCode, float>> needs;
        const char* disease;
        float expected;
    };
    // Eat at 0 gives a factor of 0.5 and drink at 0.25 one of 0.75, so both together give 0.5 x
    // 0.75 = 0.375. Ride is harsher: at 0 it takes the whole satisfaction to 0. A disease works
    // without any need falling short.
    const Case cases[] = {
        {"every need at 0.5 or above", {{NEED_EAT, 0.5f}, {NEED_RIDE, 0.9f}}, "", 1.0f},
        {"ride at 0", {{NEED_EAT, 1.0f}, {NEED_RIDE, 0.0f}}, "", 0.0f},
        {"eat at 0", {{NEED_EAT, 0.0f}, {NEED_RIDE, 1.0f}}, "", 0.5f},
        {"two shortfalls multiply", {{NEED_EAT, 0.0f}, {NEED_DRINK, 0.25f}}, "", 0.375f},
        {"severe disease with every need met", {{NEED_EAT, 1.0f}}, "flu", 0.0f},
        {"light disease", {{NEED_EAT, 1.0f}}, "itch", 0.4f},
    };
    uint32_t id = 100;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObjectPtr visitor = MakeVisitor(++id);
        // Taken by reference, so the codes pushed below land in the visitor's own need list.
        STDvector<NeedCode>& list = visitor->GetVariable<STDvector<NeedCode>>(NEEDLIST);
        for (const auto& [code, value] : c.needs)
        {
            list.push_back(code);
            SetNeed(*visitor, code, value);
        }
        visitor->AddVariable<String>("disease", String(c.disease));
        UpdateSatisfactionLevel(visitor, false);
        EXPECT_FLOAT_EQ(SatisfactionOf(*visitor), c.expected);
        // One update appends exactly one entry, equal to the new satisfaction.
        EXPECT_EQ(visitor->GetVariable<STDvector<float>>(LISTSATISFACTION),
                  STDvector<float>{SatisfactionOf(*visitor)});
    }
}

TEST_F(VisitorSatisfactionTest, AVisitorWithoutSatisfactionIsLeftAlone)
{
    // Built with MakeObject, so there is no satisfaction variable. The pass must then leave the
    // rest alone too: no history entry, and no recovery of the diversity although it is below 1.
    GameObjectPtr visitor = MakeObject(7, u"visitor");
    visitor->AddVariable<STDvector<float>>("listsatisfaction", {});
    visitor->AddVariable<float>("satdiversityeat", 0.5f);
    UpdateSatisfactionLevel(visitor, true);
    EXPECT_TRUE(visitor->GetVariable<STDvector<float>>(LISTSATISFACTION).empty());
    EXPECT_EQ(visitor->GetVariable<float>(SATDIVERSITYEAT), 0.5f);
}

TEST_F(VisitorSatisfactionTest, DiversityRecoversAndARioterSkipsDiversityEnvironmentAndThreat)
{
    GameObjectPtr visitor = MakeVisitor(8);
    visitor->AddVariable<float>("satdiversityeat", 0.97f);
    visitor->AddVariable<float>("satdecoration", 0.0f);
    UpdateSatisfactionLevel(visitor, true);
    // 0.985 for the diversity, 0.75 for the decoration, 0.5 for the threat.
    EXPECT_FLOAT_EQ(SatisfactionOf(*visitor), (0.5f * 0.97f + 0.5f) * 0.75f * 0.5f);
    // The first update counted the diversity as it stood before recovering, 0.97. After three
    // updates it is exactly 1, not above it.
    UpdateSatisfactionLevel(visitor, true);
    UpdateSatisfactionLevel(visitor, true);
    EXPECT_EQ(visitor->GetVariable<float>(SATDIVERSITYEAT), 1.0f);

    GameObjectPtr rioter = MakeVisitor(9);
    rioter->AddVariable<bool>("rioter", true);
    rioter->AddVariable<float>("satdiversityeat", 0.5f);
    rioter->AddVariable<float>("satdecoration", 0.0f);
    // Diversity 0.5, decoration 0 and a threat would each lower another visitor; the rioter keeps
    // 1, and its diversity does not recover either.
    UpdateSatisfactionLevel(rioter, true);
    EXPECT_EQ(SatisfactionOf(*rioter), 1.0f);
    EXPECT_EQ(rioter->GetVariable<float>(SATDIVERSITYEAT), 0.5f);
}

// The pass finds its variables by the places of the visitor's shape: a visitor that gains a
// variable, and one of the former shape after it, are each read by their own places.
TEST_F(VisitorSatisfactionTest, VisitorsOfEachShapeAreReadByTheirOwnPlacesAndMarkedChanged)
{
    // Both visitors start with the same shape. This one is updated last, after the other has
    // changed shape, to show that places found for the new shape are not used for the old one.
    GameObjectPtr plain = MakeVisitor(11, {{NEED_EAT, 0.0f}});
    GameObjectPtr growing = MakeVisitor(12, {{NEED_EAT, 0.0f}});
    UpdateSatisfactionLevel(growing, false);
    EXPECT_FLOAT_EQ(SatisfactionOf(*growing), 0.5f);

    growing->AddVariable<float>("satdecoration", 0.0f);
    growing->AddVariable<float>("satdiversityeat", 0.995f);
    // Takes the mark left by the first update, so the checks below can only see marks set by the
    // second.
    growing->TakeChanged<float>(SATISFACTION);
    UpdateSatisfactionLevel(growing, false);
    // 0.5 for eating, 0.9975 for the diversity and 0.75 for the decoration make about 0.374.
    EXPECT_FLOAT_EQ(SatisfactionOf(*growing), 0.5f * (0.5f * 0.995f + 0.5f) * 0.75f);
    EXPECT_TRUE(growing->TakeChanged<float>(SATISFACTION));
    EXPECT_TRUE(growing->TakeChanged<float>(SATDIVERSITYEAT));
    EXPECT_TRUE(growing->TakeChanged<STDvector<float>>(LISTSATISFACTION));
    // A diversity already recovered stays unchanged.
    UpdateSatisfactionLevel(growing, false);
    EXPECT_FALSE(growing->TakeChanged<float>(SATDIVERSITYEAT));

    UpdateSatisfactionLevel(plain, false);
    EXPECT_FLOAT_EQ(SatisfactionOf(*plain), 0.5f);
    EXPECT_EQ(plain->GetVariable<STDvector<float>>(LISTSATISFACTION), STDvector<float>{0.5f});
}

TEST_F(VisitorSatisfactionTest, TheHistoryKeepsTheNewestValuesOnly)
{
    GameObjectPtr visitor = MakeVisitor(10, {{NEED_EAT, 0.0f}});
    STDvector<float>& history = visitor->GetVariable<STDvector<float>>(LISTSATISFACTION);
    history.assign(kSatisfactionHistorySize, 1.0f);
    // Marks the oldest entry of a full history. After one more update the size is the same, 0.25
    // has gone from the front and the new 0.5 stands at the back.
    history.front() = 0.25f;
    UpdateSatisfactionLevel(visitor, false);
    ASSERT_EQ(history.size(), kSatisfactionHistorySize);
    EXPECT_EQ(history.front(), 1.0f);
    EXPECT_EQ(history.back(), 0.5f);
}

TEST_F(VisitorSatisfactionTest, WaitingCountsOnlyWhileSeatedOrMounted)
{
    GameObjectPtr visitor = MakeVisitor(11);
    visitor->AddVariable<float>("maxwaittime", 10.0f);
    visitor->AddVariable<float>("movetime", 10.0f);
    EXPECT_EQ(GetWaitSatisfaction(visitor), 1.0f);
    // The wait was already at its maximum, 10 of 10, but counted for nothing until this animation
    // was set. A wait satisfaction of 0 then costs a quarter of the whole, hence 0.75.
    visitor->GetVariable<AnimCode>(ANIMATION) = ANIM_STANDMOUNTED;
    EXPECT_EQ(GetWaitSatisfaction(visitor), 0.0f);
    UpdateSatisfactionLevel(visitor, false);
    EXPECT_FLOAT_EQ(SatisfactionOf(*visitor), 0.75f);
    // 2.5 of 10 waited leaves 1 - 0.25 = 0.75.
    visitor->GetVariable<float>(MOVETIME) = 2.5f;
    EXPECT_FLOAT_EQ(GetWaitSatisfaction(visitor), 0.75f);
}

TEST_F(VisitorSatisfactionTest, VisitProgressAndAdrenalin)
{
    // The adrenalin value counts on its own, not as a need of the list.
    GameObjectPtr visitor = MakeVisitor(12);
    SetNeed(*visitor, NEED_ADRENALIN, 0.0f);
    visitor->AddVariable<int32_t>("durationvisit", 10);
    visitor->AddVariable<int32_t>("maxdurationvisit", 20);
    visitor->AddVariable<int64_t>("visittime", 5 * kTicksPerDay);
    visitor->AddVariable<uint32_t>("attractivenesslevel", 8);
    // Five days are half of the 10 planned and a quarter of the 20 at most.
    EXPECT_FLOAT_EQ(GetVisitProgress(visitor), 0.5f);
    EXPECT_FLOAT_EQ(GetMaxVisitProgress(visitor), 0.25f);
    // (1 - 0.5) x 2 + 0 = 1 stays below the level of 0.8.
    EXPECT_FLOAT_EQ(GetAdrenalinSatisfaction(visitor), 1.0f);
    // Twenty days of 10 would be 2; the progress stops at 1.
    visitor->GetVariable<int64_t>(VISITTIME) = 20 * kTicksPerDay;
    EXPECT_EQ(GetVisitProgress(visitor), 1.0f);
    // A = 0 falls short of L = 0.8 and gains 1 - L, as the rule is written.
    EXPECT_FLOAT_EQ(GetAdrenalinSatisfaction(visitor), 0.2f);
    UpdateSatisfactionLevel(visitor, false);
    // The adrenalin satisfaction of 0.2 enters as 0.5 + 0.2 = 0.7, although the need list is
    // empty.
    EXPECT_FLOAT_EQ(SatisfactionOf(*visitor), 0.7f);
}

TEST_F(VisitorSatisfactionTest, TheUmbrellaOpensInHeavyWeatherAndClosesInFairWeatherOnly)
{
    GameObjectPtr visitor = MakeVisitor(13);
    GameObjectPtr umbrella = MakeObject(14);
    umbrella->AddVariable<bool>("roofing", true);
    m_fakes.inventory.items[13] = {14};
    const auto equipped = [this] { return m_fakes.inventory.IsEquipped(13, 14, 0); };
    // The order of the rows matters, as the umbrella keeps its state between them. At 0.85 it
    // stays shut when the weather comes from below and stays open after 0.9 has opened it; 0.8
    // still keeps it open and 0.79 closes it.
    for (const auto& [weather, open] : std::vector<std::pair<float, bool>>{
             {0.85f, false}, {0.9f, true}, {0.85f, true}, {0.8f, true}, {0.79f, false}})
    {
        SetWeather(weather, 20.0f);
        UpdateUmbrella(visitor);
        EXPECT_EQ(equipped(), open) << "weather " << weather;
    }
    EXPECT_FALSE(IsSeekingShelter(visitor));
    // With the umbrella gone from the inventory, heavy weather makes the visitor look for shelter.
    m_fakes.inventory.items[13].clear();
    SetWeather(0.95f, 20.0f);
    EXPECT_TRUE(IsSeekingShelter(visitor));
}

// The hold layer comes with an item in the left hand, of any kind of subordinate, and goes with
// it; the layer lists are marked changed only when they change.
TEST_F(VisitorSatisfactionTest, TheHoldLayerFollowsTheLeftHand)
{
    using Ids = STDvector<uint32_t>;
    GameObjectPtr visitor = MakeVisitor(8);
    for (const char* list : {"limbidlist", "childidlist", "layeridlist", "layeranimtypelist"})
    {
        visitor->AddVariable<Ids>(list, {});
    }
    visitor->AddVariable<STDvector<float>>("layeranimweightlist", {});
    GameObjectPtr bag = MakeObject(9, u"bag");
    bag->AddVariable<STDvector<String>>("parentslotlist", {String("lefthand")});
    GameObjectPtr cola = MakeObject(10, u"cola");
    cola->AddVariable<STDvector<String>>("parentslotlist", {String("righthand")});
    Ids& limbs = visitor->GetVariable<Ids>(LIMBIDLIST);
    Ids& children = visitor->GetVariable<Ids>(CHILDIDLIST);
    const Ids& types = visitor->GetVariable<Ids>(LAYERANIMTYPELIST);
    const STDvector<float>& weights = visitor->GetVariable<STDvector<float>>(LAYERANIMWEIGHTLIST);

    // An item for the right hand gives no layer, and the untouched lists must not be marked as
    // changed.
    limbs = {10};
    UpdateHeldItemLayers(visitor);
    EXPECT_TRUE(types.empty());
    EXPECT_FALSE(visitor->IsChanged<Ids>(LAYERANIMTYPELIST));
    EXPECT_FALSE(visitor->IsChanged<STDvector<float>>(LAYERANIMWEIGHTLIST));

    children = {9};
    UpdateHeldItemLayers(visitor);
    // A second update with the bag still in hand must not add the layer again.
    UpdateHeldItemLayers(visitor);
    EXPECT_EQ(types, Ids{600});
    EXPECT_EQ(weights, STDvector<float>{1.0f});
    EXPECT_TRUE(visitor->IsChanged<Ids>(LAYERANIMTYPELIST));
    EXPECT_TRUE(visitor->IsChanged<STDvector<float>>(LAYERANIMWEIGHTLIST));

    // The cola stays among the limbs, so only the loss of the left hand item can remove the layer.
    children.clear();
    UpdateHeldItemLayers(visitor);
    EXPECT_TRUE(types.empty());
    EXPECT_TRUE(weights.empty());
}
} // namespace
