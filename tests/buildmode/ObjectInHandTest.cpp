// What taking an object into hand does to it: how high it hangs, and how a fresh object in
// hand and its placed copies are dressed.

#include "BuildModeFixture.h"

#include "core/MTRand.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Takes animals, staff, feeders and plain objects into hand and compares height, rotation,
// variables and helper calls with what their kind calls for. The records differ in as little as
// possible, so a different result can be traced to one flag or folder.
class ObjectInHandTest : public BuildModeFixture
{
protected:
    ObjectInHandTest()
    {
        Record(u"goat", [](GameObject& o) { o.AddVariable<bool>("animal", true); });
        // An animal that is an obstacle (by its record) measures the water from the ground
        // obstacles stand on.
        Record(u"hippo", [](GameObject& o) { o.AddVariable<bool>("animal", true); });
        // The two depths differ so that a height tells which measurement was used: 40 + 100 = 140
        // for the goat, 25 + 100 = 125 for the hippo.
        m_fakes.water.depth = 40.0f;
        m_fakes.water.obstacleDepth = 25.0f;
    }
    static float Height(const GameObjectPtr& object)
    {
        return object->GetVariable<NiPoint3>(TRANSLATION).z;
    }
};

TEST_F(ObjectInHandTest, AnAnimalHangsAboveTheWaterWhileInHand)
{
    // Only the animal folder's items are lifted, by the water depth + 100, under the
    // height offset; a fresh item and one taken from the inventory alike.
    struct Case
    {
        const char16_t* record;
        const char16_t* folder;
        bool fromInventory;
        float height;
    };
    // With the offset of 5 the goat hangs at 145 and the hippo at 130. The crate gets the offset
    // alone, although the water is just as deep there.
    const Case cases[] = {
        {u"goat", u"animal", false, 40.0f + 100.0f + 5.0f},
        {u"goat", u"animal", true, 40.0f + 100.0f + 5.0f},
        {u"hippo", u"animal", false, 25.0f + 100.0f + 5.0f},
        {u"hippo", u"animal", true, 25.0f + 100.0f + 5.0f},
        {u"crate", u"fixture", false, 5.0f},
        {u"crate", u"fixture", true, 5.0f},
    };
    for (const Case& c : cases)
    {
        const std::u16string_view folder(c.folder);
        const std::string name =
            std::string(folder.begin(), folder.end()) + (c.fromInventory ? " item" : "");
        // Lets go of the item of the case before, so that each case starts with an empty hand.
        build.Reset();
        build.SetHeightOffset(5.0f);
        // The picked ground lies at 0, so the height read later consists only of the lift and the
        // offset.
        picks.ground = NiPoint3(400.0f, 400.0f, 0.0f);
        if (c.fromInventory)
        {
            // Created away from the pick, so the item starts somewhere other than where the hand
            // will hold it.
            const GameObjectPtr item = AppGameObject::CreateObject(
                c.record, c.folder, NiPoint3(800.0f, 800.0f, 0.0f), 0.0f, true, 0, 0, 0);
            ASSERT_TRUE(item) << name;
            ASSERT_TRUE(build.TakeIntoHand(item->id)) << name;
        }
        else
        {
            build.SetBuildFolder(c.folder);
            ASSERT_TRUE(build.StartPlacing(c.record, 0)) << name;
        }
        // The object is asked from the build system, so both ways into the hand are checked by the
        // same lines.
        const GameObjectPtr inHand = Find(build.GetCurrentObjectId());
        ASSERT_TRUE(inHand) << name;
        EXPECT_FLOAT_EQ(Height(inHand), c.height) << name;
    }
}

TEST_F(ObjectInHandTest, WhileTurningTheWaterIsMeasuredForTheObjectInHand)
{
    // Chosen while the object in hand is being turned, an item starts where that object stands,
    // lifted above the water as measured for that object.
    struct Case
    {
        const char16_t* held;
        const char16_t* chosen;
        // The lift of the held object, not of the chosen one: a hippo chosen while a goat is
        // turned rises by 140, although its own measurement would give 125.
        float lift;
    };
    const Case cases[] = {
        {u"goat", u"hippo", 40.0f + 100.0f},
        {u"hippo", u"goat", 25.0f + 100.0f},
    };
    for (const Case& c : cases)
    {
        const std::u16string_view held(c.held);
        const std::string name(held.begin(), held.end());
        build.Reset();
        build.SetBuildFolder(u"animal");
        ASSERT_TRUE(build.StartPlacing(c.held, 0)) << name;
        // Read before the second choice replaces the held object. It already contains that
        // object's lift, and the next lift is added on top of it.
        const float before = Height(Find(build.GetCurrentObjectId()));
        build.SetPointerMode(BuildSystemImpl::kRotateMode);
        ASSERT_TRUE(build.StartPlacing(c.chosen, 0)) << name;
        // Back to following, because the next case has to take its first object into hand in the
        // normal way.
        build.SetPointerMode(BuildSystemImpl::kFollowMode);
        const GameObjectPtr chosen = Find(build.GetCurrentObjectId());
        ASSERT_TRUE(chosen) << name;
        EXPECT_EQ(chosen->recordName, c.chosen) << name;
        EXPECT_FLOAT_EQ(Height(chosen), before + c.lift) << name;
    }
}

TEST_F(ObjectInHandTest, AFreshObjectInHandIsDressedByItsKind)
{
    Record(u"keeper", [](GameObject& o) { o.AddVariable<bool>("actor", true); });
    Record(u"post", [](GameObject& o) { o.AddVariable<bool>("staff", true); });
    // Shared by trough and shrub, so that the feeder flag is the only difference between them: the
    // trough is filled up to 1, the shrub keeps 0.25 and 0.5.
    const auto halfUsed = [](GameObject& o) {
        o.AddVariable<float>("decay", 0.25f);
        o.AddVariable<float>("time", 0.5f);
    };
    Record(u"trough", [halfUsed](GameObject& o) {
        o.AddVariable<bool>("feeder", true);
        halfUsed(o);
    });
    Record(u"shrub", halfUsed);
    struct Case
    {
        const char16_t* record;
        // The actor helpers' calls, each followed by the object's id and the arguments.
        std::vector<std::string> calls;
        // A negative value means that the record has no such variable and the check is skipped.
        float decay;
        float time;
    };
    const Case cases[] = {
        {u"keeper", {"ActorActions::SetTargetAnimSequence # 161"}, -1.0f, -1.0f},
        {u"post",
         {"ActorActions::TriggerEmitter #", "ActorActions::RefreshObjectPosition #"},
         -1.0f,
         -1.0f},
        {u"trough", {}, 1.0f, 1.0f},
        {u"shrub", {}, 0.25f, 0.5f},
    };
    for (const Case& c : cases)
    {
        const std::u16string_view record(c.record);
        const std::string name(record.begin(), record.end());
        // Emptied before the object is taken, since the calls under test are made while it is
        // dressed.
        m_fakes.log.Clear();
        const GameObjectPtr object = InHand(c.record, 400.0f, 400.0f);
        ASSERT_TRUE(object) << name;
        std::vector<std::string> expected;
        // Taken by value, because the replacement of # by the id changes the string and the table
        // of cases is const.
        for (std::string call : c.calls)
        {
            expected.push_back(call.replace(call.find('#'), 1, std::to_string(object->id)));
        }
        std::vector<std::string> made;
        // Calls are gathered helper by helper in this order, so the expected lists must follow it
        // too. The order of calls to different helpers is therefore not checked.
        for (const char* prefix :
             {"ActorActions::SetTargetAnimSequence", "ActorActions::TriggerEmitter",
              "ActorActions::RefreshObjectPosition"})
        {
            for (const std::string& line : m_fakes.log.Starting(prefix))
            {
                made.push_back(line);
            }
        }
        EXPECT_EQ(made, expected) << name;
        if (object->GetFlag(ACTOR))
        {
            // Looked up as a pointer, so a missing animation fails the assertion instead of being
            // read.
            const AnimCode* animation = object->FindVariableQuiet<AnimCode>(ANIMATION);
            ASSERT_TRUE(animation) << name;
            EXPECT_EQ(*animation, ANIM_HANG) << name;
        }
        if (c.decay >= 0.0f)
        {
            EXPECT_EQ(object->GetVariable<float>(DECAY), c.decay) << name;
            EXPECT_EQ(object->GetVariable<float>(TIME), c.time) << name;
        }
    }
}

TEST_F(ObjectInHandTest, EachCopyLooksAsShownInHandAndTheNextInHandMayDiffer)
{
    Record(u"shrub", [](GameObject& o) {
        o.AddVariable<bool>("randommorphstate", true);
        // The two arrays run in parallel: the name at an index belongs to the model file at the
        // same index, so elm goes with elm.nif.
        o.AddVariable<STDvector<String>>("graphicarray",
                                         {String("oak"), String("elm"), String("ash")});
        o.AddVariable<STDvector<String>>("graphiccast",
                                         {String("oak.nif"), String("elm.nif"), String("ash.nif")});
        o.AddVariable<String>("morphstate", String("oak"));
    });
    // A fixed seed makes every run draw the same variants, which keeps the check for more than one
    // variant repeatable.
    MTRAND().Seed(7);
    const GameObjectPtr inHand = InHand(u"shrub", 400.0f, 400.0f);
    ASSERT_TRUE(inHand);
    std::set<String> shown;
    for (int i = 0; i < 12; ++i)
    {
        // Twelve different spots in two rows of six, so no copy lands on an earlier one. For i = 7
        // the remainder 1 and the quotient 1 give (300, 600).
        ASSERT_TRUE(build.MoveInHand(
            NiPoint3(200.0f + 100.0f * float(i % 6), 300.0f + 300.0f * float(i / 6), 0.0f)))
            << i;
        // Read before placing, because the object in hand may change its variant as soon as the
        // copy is made.
        const String state = inHand->GetVariable<String>(MORPHSTATE);
        // New objects get ids above this counter, so the search below cannot find a copy from an
        // earlier round.
        const uint32_t before = GameObjectManager::GetIdCounter();
        ASSERT_TRUE(build.Place(nullptr)) << i;
        build.FinishAction();
        GameObjectPtr copy;
        for (uint32_t id = before + 1; id <= GameObjectManager::GetIdCounter() && !copy; ++id)
        {
            const GameObjectPtr made = Find(id);
            // The object in hand has the same record name, so it is ruled out explicitly.
            copy = made && made->recordName == u"shrub" && made != inHand ? made : nullptr;
        }
        ASSERT_TRUE(copy) << i;
        EXPECT_EQ(copy->GetVariable<String>(MORPHSTATE), state) << i;
        // The model must change together with the state, or the copy would be named after one
        // variant and look like another.
        EXPECT_EQ(copy->GetVariable<String>(CAST), state + String(".nif")) << i;
        shown.insert(state);
    }
    EXPECT_GT(shown.size(), 1u) << "the object in hand draws a new variant after each copy";
}

} // namespace

TEST_F(ObjectInHandTest, AStaffObjectInHandTakesItsLinkedObjectAlongAndAway)
{
    Record(u"post", [](GameObject& o) { o.AddVariable<bool>("staff", true); });
    Record(u"shrub", [](GameObject&) {});
    struct Case
    {
        const char* step;
        // The actor helper that only a staff object's step calls, with the object's id.
        const char* call;
        // A plain function pointer is enough, since the lambdas capture nothing and get the build
        // system as an argument.
        void (*act)(BuildSystemImpl& build);
    };
    const Case cases[] = {
        {"move", "ActorActions::RefreshObjectPosition",
         [](BuildSystemImpl& build) { build.MoveInHand(NiPoint3(700.0f, 500.0f, 0.0f)); }},
        {"discard", "ActorActions::RemoveEmittedObject",
         [](BuildSystemImpl& build) { build.DiscardInHand(0); }},
    };
    for (const Case& c : cases)
    {
        // The shrub goes through the same steps without the staff flag and must cause no helper
        // call at all.
        for (const char16_t* record : {u"post", u"shrub"})
        {
            const std::u16string_view view(record);
            const std::string name =
                c.step + std::string(" ") + std::string(view.begin(), view.end());
            const GameObjectPtr object = InHand(record, 400.0f, 400.0f);
            ASSERT_TRUE(object) << name;
            // Taking a staff object into hand already refreshes its position, so the log is
            // emptied to leave only the call of the step.
            m_fakes.log.Clear();
            c.act(build);
            const std::vector<std::string> expected =
                view == u"post"
                    ? std::vector<std::string>{c.call + (" " + std::to_string(object->id))}
                    : std::vector<std::string>{};
            EXPECT_EQ(m_fakes.log.Starting(c.call), expected) << name;
            // Ends the move cases by removing the object. After the discard step the hand is
            // already empty, and the object must be gone either way.
            build.DiscardInHand(0);
            EXPECT_FALSE(Find(object->id)) << name;
        }
    }
}

TEST_F(ObjectInHandTest, AnObjectWithStandSpaceTakesTheGroundsHeightAndTiltWhereItGoes)
{
    // The stand space is what sets the crate apart. The shrub has none and simply keeps the height
    // of the pick.
    Record(u"crate", [](GameObject& o) { o.AddVariable<NiPoint3>("standspace", {100, 60, 0}); });
    Record(u"shrub", [](GameObject&) {});
    // The ground rises along x, 10 a cell of 200: height = x / 20.
    for (int32_t row = 0; row < kSide; ++row)
    {
        for (int32_t column = 0; column < kSide; ++column)
        {
            SetHeight(Cell(column, row), 10.0f * float(column));
        }
    }
    // The heights were written cell by cell, so the terrain is brought up to date before objects
    // are set on it.
    TERRAIN().UpdateCells(AllCells());
    for (const char16_t* record : {u"crate", u"shrub"})
    {
        const std::u16string_view view(record);
        const std::string name(view.begin(), view.end());
        const GameObjectPtr object = InHand(record, 400.0f, 400.0f);
        ASSERT_TRUE(object) << name;
        // Any tilt from being taken into hand is wiped, so the rotation read below comes from the
        // move alone.
        object->GetVariable<NiPoint3>(ROTATION) = NiPoint3(0.0f, 0.0f, 0.0f);
        // At x = 1000 the ground is 1000 / 20 = 50 high while the pick says 0, so the two sources
        // of height cannot be confused.
        build.MoveInHand(NiPoint3(1000.0f, 800.0f, 0.0f));
        const NiPoint3 rotation = object->GetVariable<NiPoint3>(ROTATION);
        if (view == u"crate")
        {
            EXPECT_NEAR(Height(object), 50.0f, 0.5f) << "the ground under it, not the pick's 0";
            // A rise of 10 over 200 is a slope of 1/20, about 0.05 radians. The absolute value
            // leaves the sign of the turn open.
            EXPECT_NEAR(std::fabs(rotation.y), std::atan(1.0f / 20.0f), 0.01f) << "tilted up x";
            EXPECT_NEAR(rotation.x, 0.0f, 0.01f) << "level across";
        }
        else
        {
            EXPECT_FLOAT_EQ(Height(object), 0.0f) << "the pick's height";
            EXPECT_EQ(rotation, NiPoint3(0.0f, 0.0f, 0.0f));
        }
        build.DiscardInHand(0);
    }
}
