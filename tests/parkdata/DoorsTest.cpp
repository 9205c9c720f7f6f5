#include "CreationFixture.h"
#include "ai/collision/CollisionFixture.h"

#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
bool HasLink(GameObject& object, uint32_t id)
{
    const auto& links = object.GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS);
    return std::find(links.begin(), links.end(), id) != links.end();
}

// Buildings of half extents 100 x 50 in the 1600 x 1600 park, and door records
// of half width 10 (records give full sizes; objects hold half extents).
class DoorsTest : public CreationFixtureOn<CollisionFixture>
{
protected:
    DoorsTest()
    {
        Record(u"gatedoor", [](GameObject& o) {
            o.AddVariable<bool>("door", true);
            o.AddVariable<NiPoint3>("size", NiPoint3(20.0f, 8.0f, 60.0f));
        });
        Record(u"stairdoor", [](GameObject& o) {
            o.AddVariable<bool>("door", true);
            o.AddVariable<NiPoint3>("size", NiPoint3(20.0f, 8.0f, 60.0f));
            o.AddVariable<float>("stairheight", 6.0f);
        });
    }

    // A building whose entrances are the sides named; its doors come from the door record.
    static void Building(const std::u16string& name, std::initializer_list<const char*> sides,
                         const char* door, bool fence = false)
    {
        std::vector<std::string> sideNames(sides.begin(), sides.end());
        Record(name, [sideNames, door, fence](GameObject& o) {
            o.AddVariable<bool>("building", true);
            for (const std::string& side : sideNames)
            {
                o.AddVariable<bool>(side, true);
            }
            STDvector<String> doors;
            if (door)
            {
                doors.emplace_back(door);
            }
            o.AddVariable("doorlist", doors);
            o.AddVariable<NiPoint3>("size", NiPoint3(200.0f, 100.0f, 40.0f));
            o.AddVariable<float>("entranceheight", 0.0f);
            if (fence)
            {
                o.AddVariable<bool>("fence", true);
                o.AddVariable<NiPoint3>("fronttranslation", NiPoint3(900.0f, 800.0f, 0.0f));
                o.AddVariable<NiPoint3>("backtranslation", NiPoint3(700.0f, 800.0f, 0.0f));
            }
        });
    }

    static GameObjectPtr Place(const std::u16string& record, float x, float y)
    {
        return Create(record, u"buildings", 0.0f, NiPoint3(x, y, 0.0f));
    }

    // The object's heading brought into [0, 2 pi).
    static float Facing(GameObject& object)
    {
        const float heading = std::fmod(object.GetVariable<NiPoint3>(ROTATION).z, TwoPi);
        return heading < -1e-5f ? heading + TwoPi : (heading > TwoPi - 1e-5f ? 0.0f : heading);
    }

    // The doors linked with the owner, in the order they were made.
    static std::vector<GameObjectPtr> Doors(GameObject& owner)
    {
        std::vector<GameObjectPtr> doors;
        for (const uint32_t id : owner.GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS))
        {
            const GameObjectPtr linked = Find(id);
            if (linked && linked->GetFlag(DOOR))
            {
                doors.push_back(linked);
            }
        }
        return doors;
    }
};

TEST_F(DoorsTest, EachEntranceSideGetsALinkedDoorInSideOrder)
{
    Building(u"hall", {"interactorfront", "interactorright", "interactorback", "interactorleft"},
             "gatedoor");
    const GameObjectPtr hall = Place(u"hall", 800.0f, 800.0f);
    ASSERT_TRUE(hall);
    AppGameObject::CreateEntranceDoor(hall);
    const std::vector<GameObjectPtr> doors = Doors(*hall);
    ASSERT_EQ(doors.size(), 4u);
    for (size_t side = 0; side < doors.size(); ++side)
    {
        EXPECT_EQ(doors[side]->folderName, u"door");
        EXPECT_EQ(doors[side]->recordName, u"gatedoor");
        EXPECT_EQ(doors[side]->id, hall->id + 1 + side) << "side " << side;
        EXPECT_TRUE(HasLink(*doors[side], hall->id)) << "side " << side;
    }
    // The front door stands in the front wall (the hall faces +x), its face
    // in the wall: the hall's half length less the door's half width out
    // from the middle, facing out, with its two sides half its width to
    // either hand.
    GameObject& front = *doors[0];
    const NiPoint3 t = front.GetVariable<NiPoint3>(TRANSLATION);
    EXPECT_EQ(front.GetVariable<cPosition>(POSITION).x, 890);
    EXPECT_EQ(front.GetVariable<cPosition>(POSITION).y, 800);
    EXPECT_EQ(t.x, 890.0f);
    EXPECT_EQ(t.y, 800.0f);
    EXPECT_NEAR(Facing(front), 0.0f, 1e-5f);
    const NiPoint3 back = front.GetVariable<NiPoint3>(BACKTRANSLATION);
    const NiPoint3 ahead = front.GetVariable<NiPoint3>(FRONTTRANSLATION);
    EXPECT_NEAR(back.x, t.x - 10.0f, 1e-3f);
    EXPECT_NEAR(back.y, t.y, 1e-3f);
    EXPECT_NEAR(ahead.x, t.x + 10.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, t.y, 1e-3f);
    EXPECT_EQ(back.z, t.z);
    // The back door stands on the other side, facing the other way.
    EXPECT_EQ(doors[2]->GetVariable<cPosition>(POSITION).x, 710);
    EXPECT_NEAR(Facing(*doors[2]), Pi, 1e-5f);
}

TEST_F(DoorsTest, DoorsStandOnTheSideTheyServeWhateverWayTheBuildingFaces)
{
    Building(u"hall", {"interactorfront", "interactorright", "interactorback", "interactorleft"},
             "gatedoor");
    // A heading h faces (cos h, -sin h); the right side is a quarter turn
    // further. Front and back doors stand 90 from the middle (half length
    // 100 less the door's 10), side doors 40 (half width 50 less 10).
    struct Case
    {
        float facing;
        size_t side;
        int32_t x;
        int32_t y;
        float doorFacing;
    };
    const Case cases[] = {
        {0.0f, 0, 890, 800, 0.0f},         {0.0f, 1, 800, 760, HalfPi},
        {0.0f, 3, 800, 840, 3 * HalfPi},   {HalfPi, 0, 800, 710, HalfPi},
        {HalfPi, 2, 800, 890, 3 * HalfPi}, {Pi, 0, 710, 800, Pi},
        {Pi, 3, 800, 760, HalfPi},         {3 * HalfPi, 0, 800, 890, 3 * HalfPi},
        {3 * HalfPi, 1, 840, 800, 0.0f},   {3 * HalfPi, 2, 800, 710, HalfPi},
    };
    for (const Case& c : cases)
    {
        const GameObjectPtr hall =
            Create(u"hall", u"buildings", c.facing, NiPoint3(800.0f, 800.0f, 0.0f));
        AppGameObject::CreateEntranceDoor(hall);
        const std::vector<GameObjectPtr> doors = Doors(*hall);
        ASSERT_EQ(doors.size(), 4u);
        GameObject& door = *doors[c.side];
        const std::string where =
            "facing " + std::to_string(c.facing) + " side " + std::to_string(c.side);
        EXPECT_NEAR(door.GetVariable<cPosition>(POSITION).x, c.x, 1) << where;
        EXPECT_NEAR(door.GetVariable<cPosition>(POSITION).y, c.y, 1) << where;
        EXPECT_NEAR(Facing(door), c.doorFacing, 1e-4f) << where;
        // The front door lies ahead of the building, the back door behind it.
        EXPECT_TRUE(AppGameObject::IsInFrontOf(hall, doors[0])) << where;
        EXPECT_FALSE(AppGameObject::IsInFrontOf(hall, doors[2])) << where;
        AppGameObject::RemoveLinkedDoors(hall);
        AppGameObject::RemoveObject(hall->id, false, 0, false);
    }
}

TEST_F(DoorsTest, OnlyBuildingsGetDoorsAndAnEmptyDoorListNamesTheOwner)
{
    Building(u"kiosk", {"interactorfront"}, nullptr);
    Record(u"wall", [](GameObject& o) { o.AddVariable<bool>("interactorfront", true); });
    const GameObjectPtr wall = Place(u"wall", 800.0f, 800.0f);
    AppGameObject::CreateEntranceDoor(wall);
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 1u);

    const GameObjectPtr kiosk = Place(u"kiosk", 800.0f, 800.0f);
    AppGameObject::CreateEntranceDoor(kiosk);
    const auto& links = kiosk->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS);
    ASSERT_EQ(links.size(), 1u);
    const GameObjectPtr door = Find(links[0]);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->recordName, u"kiosk");
    EXPECT_EQ(door->folderName, u"door");
}

TEST_F(DoorsTest, ADoorWithoutAPlaceIsTakenBackWithoutASale)
{
    Building(u"shack", {"interactorfront", "interactorback"}, "gatedoor");
    // The front interaction point, facing +x, lies beyond the park's edge.
    const GameObjectPtr shack = Place(u"shack", 1550.0f, 800.0f);
    m_fakes.log.Clear();
    AppGameObject::CreateEntranceDoor(shack);
    const std::vector<GameObjectPtr> doors = Doors(*shack);
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_LT(doors[0]->GetVariable<cPosition>(POSITION).x, 1550) << "the back door stays";
    const uint32_t dropped = shack->id + 1;
    EXPECT_FALSE(Find(dropped));
    EXPECT_TRUE(
        m_fakes.log.Has("UndoSystem::AddRemovedObject " + std::to_string(dropped) + " false"));
    EXPECT_TRUE(m_fakes.log.Starting("EcoSim::Book").empty());
    EXPECT_TRUE(m_fakes.log.Starting("AudioSystem::PlayOneShotSound").empty());
}

TEST_F(DoorsTest, FenceDoorsMoveToTheSectionEndsAndStairsRaiseTheBack)
{
    Building(u"gate", {"interactorfront", "interactorright", "interactorback"}, "stairdoor", true);
    const GameObjectPtr gate = Place(u"gate", 800.0f, 800.0f);
    AppGameObject::CreateEntranceDoor(gate);
    const std::vector<GameObjectPtr> doors = Doors(*gate);
    ASSERT_EQ(doors.size(), 3u);
    // Half the 200-unit section less the door's width, towards the front end
    // for the front door and the back end for the back door.
    EXPECT_EQ(doors[0]->GetVariable<NiPoint3>(TRANSLATION).x, 890.0f);
    EXPECT_EQ(doors[2]->GetVariable<NiPoint3>(TRANSLATION).x, 710.0f);
    // A side door stays at its interaction point.
    const cPosition side = doors[1]->GetVariable<cPosition>(POSITION);
    EXPECT_EQ(doors[1]->GetVariable<NiPoint3>(TRANSLATION).x, float(side.x));
    // The stair lifted the door's back by its height and the door by half of it
    // before the door was moved along the section.
    GameObject& right = *doors[1];
    EXPECT_EQ(right.GetVariable<NiPoint3>(BACKTRANSLATION).z,
              right.GetVariable<NiPoint3>(FRONTTRANSLATION).z + 6.0f);
    EXPECT_EQ(right.GetVariable<NiPoint3>(TRANSLATION).z,
              right.GetVariable<NiPoint3>(FRONTTRANSLATION).z + 3.0f);
}

TEST_F(DoorsTest, EntranceHeightIsMeasuredFromTheGroundForJambsOnly)
{
    Record(u"jamb", [](GameObject& o) {
        o.AddVariable<bool>("jamb", true);
        o.AddVariable<float>("entranceheight", 9.0f);
        o.AddVariable<NiPoint3>("size", NiPoint3(100.0f, 10.0f, 40.0f));
    });
    Record(u"post", [](GameObject& o) { o.AddVariable<float>("entranceheight", 9.0f); });
    const GameObjectPtr post = Place(u"post", 800.0f, 800.0f);
    AppGameObject::UpdateEntranceHeight(post);
    EXPECT_EQ(post->GetVariable<float>(ENTRANCEHEIGHT), 0.0f);

    const GameObjectPtr jamb = Create(u"jamb", u"fences", 0.0f, NiPoint3(800.0f, 800.0f, 0.0f));
    const float ground = TERRAIN().GetHeight(850.0f, 800.0f, false);
    jamb->GetVariable<NiPoint3>(TRANSLATION).z = ground;
    AppGameObject::UpdateEntranceHeight(jamb);
    EXPECT_EQ(jamb->GetVariable<float>(ENTRANCEHEIGHT), 0.0f);
    jamb->GetVariable<NiPoint3>(TRANSLATION).z = ground - 12.5f;
    AppGameObject::UpdateEntranceHeight(jamb);
    EXPECT_EQ(jamb->GetVariable<float>(ENTRANCEHEIGHT), 12.5f);
}

TEST_F(DoorsTest, RemoveLinkedDoorsLeavesOtherLinks)
{
    Building(u"barn", {"interactorfront", "interactorright"}, "gatedoor");
    const GameObjectPtr barn = Place(u"barn", 800.0f, 800.0f);
    const GameObjectPtr trough = Place(u"trough", 700.0f, 700.0f);
    AppGameObject::CreateEntranceDoor(barn);
    LinkObjects(barn, trough);
    std::vector<GameObjectPtr> doors = Doors(*barn);
    ASSERT_EQ(doors.size(), 2u);
    const uint32_t first = doors[0]->id;
    const uint32_t second = doors[1]->id;
    doors.clear();
    m_fakes.log.Clear();
    AppGameObject::RemoveLinkedDoors(barn);
    EXPECT_TRUE(Doors(*barn).empty());
    EXPECT_FALSE(Find(first));
    EXPECT_FALSE(Find(second));
    EXPECT_TRUE(HasLink(*barn, trough->id));
    EXPECT_TRUE(m_fakes.log.Starting("EcoSim::Book").empty()) << "nothing is sold";
    EXPECT_TRUE(m_fakes.log.Starting("AudioSystem::PlayOneShotSound").empty());
}
} // namespace

TEST(DoorFacing, IsInFrontOfUsesTheFirstObjectsHeading)
{
    struct Case
    {
        float heading;
        NiPoint3 other;
        bool inFront;
    };
    const Case cases[] = {
        {0.0f, {5.0f, 0.0f, 0.0f}, true},
        {0.0f, {-5.0f, 0.0f, 0.0f}, false},
        // Exactly beside counts as in front, and so does the same place.
        {0.0f, {0.0f, 5.0f, 0.0f}, true},
        {0.0f, {0.0f, 0.0f, 9.0f}, true},
        // Heading a faces (cos a, -sin a).
        {HalfPi, {0.0f, -5.0f, 0.0f}, true},
        {HalfPi, {0.0f, 5.0f, 0.0f}, false},
        {Pi, {-1.0f, 3.0f, 0.0f}, true},
    };
    for (const Case& c : cases)
    {
        GameObjectPtr first = MakeBareObject();
        GameObjectPtr second = MakeBareObject();
        first->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, c.heading));
        first->AddVariable<NiPoint3>("translation", NiPoint3(0.0f, 0.0f, 0.0f));
        second->AddVariable<NiPoint3>("translation", c.other);
        EXPECT_EQ(AppGameObject::IsInFrontOf(first, second), c.inFront)
            << "heading " << c.heading << " other " << c.other.x << ", " << c.other.y;
    }
    EXPECT_FALSE(AppGameObject::IsInFrontOf(MakeBareObject(), GameObjectPtr()));
}
