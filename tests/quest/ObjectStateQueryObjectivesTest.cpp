/*
 * Checks objectives that answer a question about objects as they are now: whether linked fences
 * form a ring, whether a linked network holds a gate, and whether the selected object is the
 * wanted one. The tests build objects in the manager, load an objective from tags and call
 * IsFulfilled, which works out the answer on the spot. GetFulfilled reads the stored flag instead,
 * and the tests compare the two where they may differ.
 */
#include "ObjectiveFixture.h"
#include "quest/objectives/object/ContainsGate.h"
#include "quest/objectives/object/IsRing.h"
#include "quest/objectives/object/ObjectSelected.h"

#include <utility>
#include <vector>

namespace {
class ObjectStateQueryObjectivesTest : public ObjectiveFixture
{
protected:
    // Fences 1 to count in "ways", each flagged "closed" unless told, with
    // links made both ways for each pair.
    void Fences(uint32_t count, const std::vector<std::pair<uint32_t, uint32_t>>& links,
                uint32_t unflagged = 0)
    {
        // Ids run from 1 without gaps, so the fence with a given id sits at index id - 1; the link
        // loop below relies on this.
        std::vector<GameObjectPtr> fences;
        for (uint32_t id = 1; id <= count; ++id)
        {
            // Fence 1 alone gets the name "start", which is the one kStart selects, so a search
            // through the links begins there.
            GameObjectPtr fence = Add(id, id == 1 ? u"start" : u"fence", u"ways");
            // No fence has id 0, so the default for unflagged leaves them all flagged.
            Put(*fence, "closed", id != unflagged);
            Put(*fence, "gate", false);
            Put(*fence, "linkedobjects", STDvector<uint32_t>());
            fences.push_back(fence);
        }
        for (const auto& [a, b] : links)
        {
            fences[a - 1]->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS).push_back(b);
            fences[b - 1]->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS).push_back(a);
        }
        for (const GameObjectPtr& fence : fences)
        {
            Register(fence);
        }
    }
    // Selects fence 1 and names "closed" as the flag to test on the objects.
    static constexpr const char* kStart = "<objectname.st>start</objectname.st>"
                                          "<objectfolder.st>ways</objectfolder.st>"
                                          "<hashkey.st>closed</hashkey.st>";
};

TEST_F(ObjectStateQueryObjectivesTest, ARingIsClosedByAtLeastThreeFlaggedObjects)
{
    struct Case
    {
        const char* name;
        uint32_t count;
        std::vector<std::pair<uint32_t, uint32_t>> links;
        uint32_t unflagged;
        bool ring;
    };
    // In "pair" the way back uses the same link and joins only two objects. In "square with a
    // tail" the dead end 5 is the first link of the start, so the search has to go on with the
    // next one. In "ring elsewhere" 2, 3 and 4 form a ring, but the start is not part of it.
    const Case cases[] = {
        {"triangle", 3, {{1, 2}, {2, 3}, {3, 1}}, 0, true},
        {"pair", 2, {{1, 2}}, 0, false},
        {"chain", 4, {{1, 2}, {2, 3}, {3, 4}}, 0, false},
        {"square with a tail", 5, {{1, 5}, {1, 2}, {2, 3}, {3, 4}, {4, 1}}, 0, true},
        {"triangle with an unflagged corner", 3, {{1, 2}, {2, 3}, {3, 1}}, 3, false},
        {"ring elsewhere", 4, {{1, 2}, {2, 3}, {3, 4}, {4, 2}}, 0, false},
    };
    for (const Case& c : cases)
    {
        // The cases use the same ids again, so the fences of the previous case have to go first.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        Fences(c.count, c.links, c.unflagged);
        const auto ring = Load<IsRing>(kStart);
        ASSERT_TRUE(ring);
        EXPECT_EQ(ring->IsFulfilled(), c.ring) << c.name;
        // IsFulfilled also stores its answer, so the flag must now agree with it.
        EXPECT_EQ(ring->GetFulfilled(), c.ring) << c.name;
    }
}

TEST_F(ObjectStateQueryObjectivesTest, AGateAnywhereInTheLinkedNetworkCounts)
{
    // Fence 4 has no links and is there to show that a gate outside the network is not found.
    Fences(4, {{1, 2}, {2, 3}});
    const auto gate = Load<ContainsGate>(kStart);
    ASSERT_TRUE(gate);
    EXPECT_FALSE(gate->IsFulfilled());
    // Two links away.
    GAMEOBJECTMANAGER().FindObject(3)->GetVariable<bool>(GATE) = true;
    EXPECT_TRUE(gate->IsFulfilled());
    // Not linked at all.
    GAMEOBJECTMANAGER().FindObject(3)->GetVariable<bool>(GATE) = false;
    GAMEOBJECTMANAGER().FindObject(4)->GetVariable<bool>(GATE) = true;
    EXPECT_FALSE(gate->IsFulfilled());

    // Without a selected object the test is false and the flag stays.
    gate->SetFulfilled(true);
    const auto elsewhere = Load<ContainsGate>("<objectname.st>none</objectname.st>"
                                              "<objectfolder.st>ways</objectfolder.st>"
                                              "<hashkey.st>closed</hashkey.st>");
    ASSERT_TRUE(elsewhere);
    // The flag is set by hand so that a change would show: with no object named "none",
    // IsFulfilled returns false without writing the flag.
    elsewhere->SetFulfilled(true);
    EXPECT_FALSE(elsewhere->IsFulfilled());
    EXPECT_TRUE(elsewhere->GetFulfilled());
    // Posts never change them.
    EXPECT_FALSE(gate->Evaluate(*gate));

    // The start object is given but no hashkey, and both objectives then fail to load.
    EXPECT_FALSE(Load<IsRing>("<objectname.st>start</objectname.st>"));
    EXPECT_FALSE(Load<ContainsGate>("<objectname.st>start</objectname.st>"));
    EXPECT_TRUE(log.HasConsole("Could not load hashkey parameter"));
}

TEST_F(ObjectStateQueryObjectivesTest, TheSelectionMatchesByActiveMarkerElseByFolderAndName)
{
    // Three objects cover the ways to match: 4 is active and marked, 5 has the same marker but is
    // inactive, and 6 has no marker.
    GameObjectPtr marked = Add(4, u"lion", u"animal");
    Put<WString>(*marked, "objectmarker", u"m1");
    Register(marked);
    GameObjectPtr sleeping = Add(5, u"lion", u"animal", false);
    Put<WString>(*sleeping, "objectmarker", u"m1");
    Register(sleeping);
    GameObjectPtr plain = Add(6, u"tiger", u"animal");
    Register(plain);
    struct Case
    {
        const char* tags;
        // The id that is put into the focus; 0 belongs to none of the objects.
        uint32_t selected;
        bool fulfilled;
    };
    // A folder or name tag that is left out is not compared: the tiger matches by its folder alone
    // or its name alone. If both are given, both must fit, so "tiger" in "deco" fails.
    const Case cases[] = {
        {"<objectmarker.st>m1</objectmarker.st>", 4, true},
        // An inactive object is judged by folder and name, here empty.
        {"<objectmarker.st>m1</objectmarker.st>", 5, false},
        {"<objectmarker.st>m2</objectmarker.st>", 4, false},
        // An active marked object never matches by name.
        {"<objectname.st>lion</objectname.st><objectfolder.st>animal</objectfolder.st>", 4, false},
        {"<objectname.st>lion</objectname.st><objectfolder.st>animal</objectfolder.st>", 5, true},
        {"<objectfolder.st>animal</objectfolder.st>", 6, true},
        {"<objectname.st>tiger</objectname.st>", 6, true},
        {"<objectname.st>tiger</objectname.st><objectfolder.st>deco</objectfolder.st>", 6, false},
        // Neither folder nor name.
        {"<text.st>pick</text.st>", 6, false},
        {"<objectname.st>tiger</objectname.st>", 0, false},
    };
    for (const Case& c : cases)
    {
        services.focus.focused = {c.selected};
        const auto selected = Load<ObjectSelected>(c.tags);
        ASSERT_TRUE(selected) << c.tags;
        EXPECT_EQ(selected->IsFulfilled(), c.fulfilled) << c.tags << " with " << c.selected;
    }
}

TEST_F(ObjectStateQueryObjectivesTest, TheSelectionTextIsWorkedOutOnce)
{
    UseTexts("questobjective\tpick\tSelect <value>\t\t\n"
             "animal\tlion\tLion\tLions\t\n");
    GameObjectPtr lion = Add(4, u"lion", u"animal");
    Put<WString>(*lion, "objectmarker", u"m1");
    Put<WString>(*lion, "objectname", u"Leo");
    Register(lion);
    // With only a marker the text uses the objectname of the marked object, "Leo". With name and
    // folder it comes from the text table, where folder "animal" and name "lion" give "Lion".
    const auto byMarker = Load<ObjectSelected>("<text.st>pick</text.st>"
                                               "<objectmarker.st>m1</objectmarker.st>");
    const auto named = Load<ObjectSelected>(
        "<text.st>pick</text.st><objectmarker.st>m1</objectmarker.st>"
        "<objectname.st>lion</objectname.st><objectfolder.st>animal</objectfolder.st>");
    ASSERT_TRUE(byMarker && named);
    EXPECT_EQ(Narrow(byMarker->GetDisplayString()), "Select Leo");
    EXPECT_EQ(Narrow(named->GetDisplayString()), "Select Lion");
    Put<WString>(*lion, "objectname", u"Leonard");
    // The object is now called Leonard, but the text worked out at the first call is kept.
    EXPECT_EQ(Narrow(byMarker->GetDisplayString()), "Select Leo");
}
} // namespace
