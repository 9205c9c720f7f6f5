// What placing does to the copy it makes, by the copy's kind: the litter under a new obstacle
// goes, and the copy is brought to life in the park.

#include "BuildModeFixture.h"

#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <set>
#include <string>
#include <vector>

namespace {

// The plant system's listener, into the call log.
class LoggedGroundRefresh final : public GroundRefreshLink
{
public:
    explicit LoggedGroundRefresh(ParkCallLog& log) : m_log(log) {}
    // Both stay silent, so of this listener's calls only NotifyPlants reaches the log and can turn
    // up in an expected list.
    void RefitObjectsOnCells(const std::set<int32_t>&) override {}
    void RefreshCells(const std::set<int32_t>&) override {}
    // The line holds the kind and then the cells in ascending order, because a std::set iterates
    // sorted: kind 3 with cells 9 and 4 gives "GroundRefresh::NotifyPlants 3 4 9".
    void NotifyPlants(int32_t kind, const std::set<int32_t>& cells) override
    {
        std::string line = "GroundRefresh::NotifyPlants " + std::to_string(kind);
        for (const int32_t cell : cells)
        {
            line += ' ' + std::to_string(cell);
        }
        m_log.Add(line.c_str());
    }

private:
    ParkCallLog& m_log;
};

class PlacedCopyTest : public BuildModeFixture
{
protected:
    PlacedCopyTest()
    {
        // Members are initialised before the constructor's body runs, so refresh already exists
        // when its address is handed out.
        BUILDMODESERVICES().ground = &refresh;
        // A shed covers the vertices (1, 2), (2, 2) and (3, 2) when it stands at (400, 400).
        Record(u"shed", [](GameObject& o) { GroundObstacle(o, NiPoint3(440.0f, 40.0f, 50.0f)); });
        // Either of two variables marks litter, so dung and wrapper carry one each and both ways
        // are covered.
        Record(u"dung", [](GameObject& o) { o.AddVariable<bool>("shit", true); });
        Record(u"wrapper", [](GameObject& o) { o.AddVariable<bool>("waste", true); });
        // Obstacle and waste at once: the kind whose footprint must not clear the litter below it.
        Record(u"skip", [](GameObject& o) {
            GroundObstacle(o);
            o.AddVariable<bool>("waste", true);
        });
        Record(u"pebble", [](GameObject&) {});
    }

    // The copy that the last placement made of the record.
    static GameObjectPtr CopyOf(const std::u16string& record, uint32_t before, uint32_t inHand)
    {
        // Only ids handed out since the placement began are tried: with before at 10 and the
        // counter now at 13, that is 11, 12 and 13. Ids that no longer resolve are skipped, and
        // the first match wins, so the earliest new object of the record is returned.
        for (uint32_t id = before + 1; id <= GameObjectManager::GetIdCounter(); ++id)
        {
            const GameObjectPtr made = Find(id);
            if (made && made->recordName == WString(record) && id != inHand)
            {
                return made;
            }
        }
        return nullptr;
    }

    // Takes the record into hand at (x, y) and places it; the copy.
    GameObjectPtr PlaceCopy(const std::u16string& record, float x, float y)
    {
        const GameObjectPtr inHand = InHand(record, x, y);
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and a null pointer is returned for the caller to assert on.
        EXPECT_TRUE(inHand);
        if (!inHand)
        {
            return nullptr;
        }
        // Cleared after the object is in hand, so the log holds only what placing and finishing
        // call. The counter is read at the same point, which keeps everything made for the hand
        // out of the search in CopyOf.
        m_fakes.log.Clear();
        const uint32_t before = GameObjectManager::GetIdCounter();
        EXPECT_TRUE(build.Place(nullptr));
        build.FinishAction();
        return CopyOf(record, before, inHand->id);
    }

    LoggedGroundRefresh refresh{m_fakes.log};
};

TEST_F(PlacedCopyTest, ANewObstacleTakesTheLitterUnderItsFootprint)
{
    struct Item
    {
        const char16_t* record;
        float x;
        float y;
        bool removed;
    };
    struct Case
    {
        const char16_t* placed;
        std::vector<Item> items;
    };
    // The numbers fit vertices 200 units apart. The shed then spans x 180 to 620 and y 380 to 420,
    // and items count for their nearest vertex: (590, 410) belongs to (3, 2) and goes, while (400,
    // 600) belongs to (2, 3) and stays. The pebble at (405, 405) is covered but is no litter.
    const Case cases[] = {
        // Litter on any cell of the footprint goes; litter beside it, and anything that is
        // not litter, stays.
        {u"shed",
         {{u"dung", 410.0f, 395.0f, true},
          {u"wrapper", 590.0f, 410.0f, true},
          {u"pebble", 405.0f, 405.0f, false},
          {u"dung", 400.0f, 600.0f, false},
          {u"wrapper", 1200.0f, 1200.0f, false}}},
        // Waste set down on litter leaves it, and the waste in hand, where they are.
        {u"skip", {{u"dung", 410.0f, 395.0f, false}, {u"wrapper", 405.0f, 405.0f, false}}},
    };
    for (const Case& c : cases)
    {
        // Narrows the name character by character for the failure messages, which works because
        // the record names are plain ASCII.
        const std::u16string_view placed(c.placed);
        const std::string name(placed.begin(), placed.end());
        build.Reset();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        // Emptied for each case, so that the single booking expected below can only be the placed
        // object's own.
        ledger.bookings.clear();
        std::vector<uint32_t> ids;
        for (const Item& item : c.items)
        {
            const GameObjectPtr object = PlaceAt(item.record, item.x, item.y);
            ASSERT_TRUE(object) << name;
            // Ids are kept because a lookup by id tells whether the manager still has the object.
            ids.push_back(object->id);
        }
        const GameObjectPtr copy = PlaceCopy(c.placed, 400.0f, 400.0f);
        ASSERT_TRUE(copy) << name;
        for (size_t i = 0; i < ids.size(); ++i)
        {
            EXPECT_EQ(!Find(ids[i]), c.items[i].removed) << name << " item " << i;
        }
        EXPECT_TRUE(Find(build.GetCurrentObjectId())) << name;
        EXPECT_EQ(ledger.bookings.size(), 1u) << name << ": litter is taken, not sold";
        // The placement's undo brings the litter back.
        ASSERT_TRUE(undo.Undo()) << name;
        EXPECT_FALSE(Find(copy->id)) << name;
        // The loop covers the items that were never taken as well, so an undo that removed or lost
        // one of them would fail here too.
        for (size_t i = 0; i < ids.size(); ++i)
        {
            EXPECT_TRUE(Find(ids[i])) << name << " item " << i;
        }
    }
}

TEST_F(PlacedCopyTest, APlacedCopyIsBroughtToLifeByItsKind)
{
    Record(u"keeper", [](GameObject& o) { o.AddVariable<bool>("actor", true); });
    Record(u"post", [](GameObject& o) { o.AddVariable<bool>("staff", true); });
    Record(u"heater", [](GameObject& o) {
        GroundObstacle(o);
        o.AddVariable<float>("influenceradius", 60.0f);
        o.AddVariable<bool>("heatradiator", true);
        o.AddVariable<bool>("open", true);
    });
    Record(u"spring", [](GameObject& o) { o.AddVariable<bool>("watersource", true); });
    // Decay and time both start away from 1, so a reset of either would show: decay must go from
    // 0.25 to 1, time must stay at 0.5.
    Record(u"trough", [](GameObject& o) {
        o.AddVariable<bool>("feeder", true);
        o.AddVariable<float>("decay", 0.25f);
        o.AddVariable<float>("time", 0.5f);
    });
    Record(u"gatedoor", [](GameObject& o) {
        o.AddVariable<bool>("door", true);
        o.AddVariable<NiPoint3>("size", NiPoint3(20.0f, 8.0f, 60.0f));
    });
    // Only the front has an interactor, hence the one linked door expected for the hall.
    Record(u"hall", [](GameObject& o) {
        o.AddVariable<bool>("building", true);
        o.AddVariable<bool>("interactorfront", true);
        o.AddVariable<STDvector<String>>("doorlist", {String("gatedoor")});
        o.AddVariable<NiPoint3>("size", NiPoint3(200.0f, 100.0f, 40.0f));
        o.AddVariable<float>("entranceheight", 0.0f);
    });
    const std::string spring = std::to_string(Cell(2, 2));
    struct Case
    {
        const char16_t* record;
        // The calls of the copy's kind, '#' standing for the copy's id.
        std::vector<std::string> calls;
        size_t doors;
    };
    // An empty list is a check too: none of the five logged calls may occur for the trough or the
    // hall.
    const Case cases[] = {
        {u"keeper", {"ActorActions::StopActor #", "ActorActions::SetGravityMode # true"}, 0},
        {u"post", {"ActorActions::TriggerEmitter #"}, 0},
        {u"heater", {"AppTerrain::UpdateInfluenceArea # false"}, 0},
        {u"spring", {"GroundRefresh::NotifyPlants 3 " + spring}, 0},
        {u"trough", {}, 0},
        {u"hall", {}, 1},
    };
    for (const Case& c : cases)
    {
        const std::u16string_view record(c.record);
        const std::string name(record.begin(), record.end());
        build.Reset();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        const GameObjectPtr copy = PlaceCopy(c.record, 400.0f, 400.0f);
        ASSERT_TRUE(copy) << name;
        std::vector<std::string> expected;
        for (std::string call : c.calls)
        {
            // With a copy of id 57, "ActorActions::StopActor #" becomes "ActorActions::StopActor
            // 57". The loop takes each call by value because the text is changed here.
            if (const size_t at = call.find('#'); at != std::string::npos)
            {
                call.replace(at, 1, std::to_string(copy->id));
            }
            expected.push_back(call);
        }
        std::vector<std::string> made;
        // The lines are gathered prefix by prefix, so made follows the order of this list and not
        // that of the calls. A case with several calls must list them in the same order.
        for (const char* prefix :
             {"ActorActions::StopActor", "ActorActions::SetGravityMode",
              "ActorActions::TriggerEmitter", "AppTerrain::UpdateInfluenceArea",
              "GroundRefresh::NotifyPlants"})
        {
            for (const std::string& line : m_fakes.log.Starting(prefix))
            {
                made.push_back(line);
            }
        }
        EXPECT_EQ(made, expected) << name;
        size_t doors = 0;
        for (const uint32_t id : copy->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS))
        {
            const GameObjectPtr linked = Find(id);
            // The conditional applies to the whole of the && expression, so a link to an object
            // that is gone counts as no door.
            doors += linked && linked->GetFlag(DOOR) ? 1 : 0;
        }
        EXPECT_EQ(doors, c.doors) << name;
        if (copy->GetFlag(FEEDER))
        {
            EXPECT_EQ(copy->GetVariable<float>(DECAY), 1.0f) << name;
            EXPECT_EQ(copy->GetVariable<float>(TIME), 0.5f) << name << ": only its decay is reset";
        }
    }
}

TEST_F(PlacedCopyTest, UndoingABuildingTakesItsDoorsAndLeavesNoneThatFoundNoPlace)
{
    Record(u"gatedoor", [](GameObject& o) {
        o.AddVariable<bool>("door", true);
        o.AddVariable<NiPoint3>("size", NiPoint3(20.0f, 8.0f, 60.0f));
        o.AddVariable<uint32_t>("minnumlinks", 1);
    });
    // The front door's place lies beyond the park's edge: that door is made and taken back.
    Record(u"shack", [](GameObject& o) {
        o.AddVariable<bool>("building", true);
        o.AddVariable<bool>("interactorfront", true);
        o.AddVariable<bool>("interactorback", true);
        o.AddVariable<STDvector<String>>("doorlist", {String("gatedoor")});
        o.AddVariable<NiPoint3>("size", NiPoint3(200.0f, 100.0f, 40.0f));
        o.AddVariable<float>("entranceheight", 0.0f);
    });
    // Counts the doors among all objects, not just the building's links, so a door left behind
    // without a link is found as well.
    const auto doors = [] {
        size_t count = 0;
        for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
        {
            count += object->GetFlag(DOOR) ? 1 : 0;
        }
        return count;
    };
    const GameObjectPtr shack = PlaceCopy(u"shack", 1550.0f, 800.0f);
    ASSERT_TRUE(shack);
    // Front and back interactors call for two doors; the front one has been taken back, which
    // leaves one.
    ASSERT_EQ(doors(), 1u);
    ASSERT_TRUE(undo.Undo());
    EXPECT_FALSE(Find(shack->id));
    EXPECT_EQ(doors(), 0u);
}

} // namespace
