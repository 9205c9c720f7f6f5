/*
 * Builds a park without walkers, peoples it with staff and an avatar, and wears it down while it
 * runs. The constructor puts the fakes in as park services, then adds two posts, their members and
 * the things around them, the home and the avatar. Run is the loop that drives it: a wear step
 * when one is due, one AI step, then the avatar's portal check when that is due. Wear and AddThing
 * reach the staff through Announce, which appends ids to the members' newinteractorlist. The
 * random draws share one generator, so their order is part of what a seed stands for.
 */
#include "SoakStaff.h"

#include "actors/avatar/AvatarController.h"
#include "ai/AISystemImpl.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/MTRand.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "parkdata/AppGameObject.h"
#include "parkdata/VariableSchema.h"

#include <algorithm>
#include <array>

namespace {
// A function and not code in the constructor's body, because m_park is built in the initializer
// list and needs its settings by then.
SoakSettings StaffSoakSettings(uint32_t seed)
{
    SoakSettings settings;
    settings.seed = seed;
    // The moving people here are the staff and the avatar, which the constructor adds itself.
    settings.walkers = 0;
    return settings;
}

// Adds the variable with the value, or sets it when the schema gave it.
template <typename T>
void PutStaffVariable(GameObject& object, std::string_view name, const T& value)
{
    // The lookup is typed, so T has to be the type under which the variable is stored. That is why
    // the calls spell T out: a bare 0 for a list position would be deduced as int, not uint32_t,
    // and an empty {} could not be deduced.
    if (T* stored = object.FindVariableQuiet<T>(HashKeyCache::LookupOrAdd(name)))
    {
        *stored = value;
    }
    else
    {
        object.AddVariable<T>(name, value);
    }
}

// Looks the object up afresh on each call. Callers that use the result at once pass ids registered
// by this class; Announce tests for null first.
GameObjectPtr StaffObject(uint32_t id)
{
    return GAMEOBJECTMANAGER().FindObject(id);
}

// Places on the way cross and around it, in world units of the 6400-unit park.
struct StaffPlace
{
    float x;
    float y;
};
// The posts are 1600 units apart and AddPost gives each an influence radius of 1200, so the two
// areas overlap between x = 2800 and x = 3600.
constexpr std::array<StaffPlace, 2> kPosts = {{{2400.0f, 3300.0f}, {4000.0f, 3300.0f}}};
} // namespace

// Inside the loop a post comes before its members, since AddMember reads the post's place and
// links to it, and the members come before the ride, plant and bin, so that Announce already finds
// them in m_staff. m_ready turns true as the last step.
SoakStaff::SoakStaff(uint32_t seed) : m_park(StaffSoakSettings(seed))
{
    // A park that is not ready leaves m_ready false, and neither the services nor the world is
    // touched here.
    if (!m_park.IsReady())
    {
        return;
    }
    ParkServices& services = PARKSERVICES();
    // The fakes go in before the first object is added, so calls made to these services during the
    // setup land in them too.
    services.messages = &m_messages;
    services.inventory = &m_inventory;
    services.notices = &m_notices;
    services.appTerrain = &m_terrain;
    EnvironmentValues dirt;
    dirt.dirt = 1.0f;
    m_terrain.environment = dirt;

    for (size_t post = 0; post < kPosts.size(); ++post)
    {
        // Each kind has its own id range: posts from 500, members from 600 in threes, rides from
        // 700, plants from 710, bins from 720. The second post is 501 with members 603 to 605. An
        // eleventh post would give its ride the id 710, which is a plant's.
        const uint32_t postId = AddPost(500 + uint32_t(post), kPosts[post].x, kPosts[post].y);
        AddMember(600 + uint32_t(3 * post), u"mechanic", "mechanicai", postId, {u"toolkit"});
        AddMember(601 + uint32_t(3 * post), u"gardener", "gardenerai", postId, {u"wateringcan"});
        AddMember(602 + uint32_t(3 * post), u"garbageman", "garbagemanai", postId,
                  {u"garbagebag_blue", u"garbagegripper"});
        const float x = kPosts[post].x;
        const float y = kPosts[post].y;
        // The things stand 400 units off the post along both axes, about 566 units away and so
        // well inside its radius of 1200. For the first post the ride is at (2000, 2900).
        m_rides.push_back(
            AddThing(700 + uint32_t(post), u"ride", x - 400.0f, y - 400.0f, {"ride"}));
        m_plants.push_back(
            AddThing(710 + uint32_t(post), u"plant", x + 400.0f, y - 400.0f, {"plant"}));
        m_bins.push_back(AddThing(720 + uint32_t(post), u"bin", x - 400.0f, y + 400.0f,
                                  {"wastecontainer", "service"}));
    }
    // Zero matches the decay AddThing gives a ride, so the first wear step counts no repair. The
    // list runs parallel to m_rides and has to keep its length.
    m_rideWear.assign(m_rides.size(), 0.0f);
    for (const uint32_t plant : m_plants)
    {
        // Wear dries the ground under a plant by this stored cell index, so it is worked out once
        // here from where the plant stands. A plant moved later would need it set anew.
        const NiPoint3 at = StaffObject(plant)->GetVariable<NiPoint3>(TRANSLATION);
        PutStaffVariable<GameInt>(*StaffObject(plant), "cell",
                                  CELLPARTITIONSYSTEM().GetCellIndex(at.x, at.y));
    }
    const uint32_t home = AddThing(800, u"hut", 2400.0f, 2400.0f, {});
    // The staff test reads this variable after its run and expects the home's visualisation in it.
    PutStaffVariable<WString>(*StaffObject(home), "indicationobjectvisualisation", WString());
    PutStaffVariable<STDvector<String>>(*StaffObject(home), "controller", {String("staffhome")});
    // Registered with the AI system after its controller list is in place, as the posts are in
    // AddPost.
    AISYSTEM().RegisterObject(StaffObject(home));
    AddAvatar(3300.0f, 4000.0f);
    m_ready = true;
}

SoakStaff::~SoakStaff()
{
    // The park's teardown must not reach the fakes, which go first.
    ParkServices& services = PARKSERVICES();
    // This body runs before any member is destroyed. Members then go in reverse order of
    // declaration: the fakes, the log they write to, and m_park last, so without these lines the
    // services would point at destroyed fakes while the park is taken down.
    services.messages = nullptr;
    services.inventory = nullptr;
    services.notices = nullptr;
    services.appTerrain = nullptr;
}

// Puts a post down as an ordinary thing first, then gives it the staff values and its controller.
// As AddThing announces it, members added earlier hear of the second post as well.
uint32_t SoakStaff::AddPost(uint32_t id, float x, float y)
{
    const uint32_t post = AddThing(id, u"post", x, y, {});
    GameObject& object = *StaffObject(post);
    PutStaffVariable<float>(object, "influenceradius", 1200.0f);
    PutStaffVariable<float>(object, "maxinfluenceradius", 1500.0f);
    PutStaffVariable<float>(object, "satcleanness", 1.0f);
    PutStaffVariable<float>(object, "mincleanness", 0.5f);
    PutStaffVariable<STDvector<String>>(object, "controller", {String("staffenvironment")});
    AISYSTEM().RegisterObject(StaffObject(post));
    return post;
}

// Adds one staff member beside an existing post. The flags and the work need go on before the
// schema is applied; later values go through PutStaffVariable, because by then the schema may have
// given the variable. Registration, placing and linking follow once the variables are complete.
void SoakStaff::AddMember(uint32_t id, const char16_t* record, const char* kind, uint32_t post,
                          std::initializer_list<const char16_t*> tools)
{
    GameObjectPtr member = GAMEOBJECTMANAGER().RegisterObject(u"soak", record, id);
    member->AddVariable<bool>("actor", true);
    member->AddVariable<bool>("staff", true);
    member->AddVariable<float>(MakeNeedName(NEED_WORK), 1.0f);
    VariableSchema(*member, AppGameObject::GetServices()).Apply();
    GameObject& self = *member;
    PutStaffVariable<String>(self, "collisiontype", String("visitor"));
    PutStaffVariable<NiPoint3>(self, "size", NiPoint3{80.0f, 80.0f, 360.0f});
    PutStaffVariable<NiPoint3>(self, "movewalk", NiPoint3{150.0f, 0.0f, 0.0f});
    PutStaffVariable<NiPoint3>(self, "moverun", NiPoint3{300.0f, 0.0f, 0.0f});
    PutStaffVariable<NiPoint3>(self, "moveturnleft", NiPoint3{0.0f, 0.0f, -3.0f});
    PutStaffVariable<NiPoint3>(self, "moveturnright", NiPoint3{0.0f, 0.0f, 3.0f});
    PutStaffVariable<AnimCode>(self, "targetanim", ANIM_STAND);
    PutStaffVariable<bool>(self, "gravitymode", true);
    PutStaffVariable<STDvector<NeedCode>>(self, "needlist", {NEED_WORK});
    PutStaffVariable<float>(self, MakeSatName(NEED_WORK), 0.2f);
    PutStaffVariable<float>(self, MakeSpeedName(NEED_WATER), 2.0f);
    PutStaffVariable<float>(self, "satisfaction", 1.0f);
    // The job lists: objects in the need's own list, animals in the actor list.
    PutStaffVariable<STDvector<uint32_t>>(self, MakeListName(NEED_WORK), {});
    PutStaffVariable<STDvector<float>>(self, MakeListValueName(NEED_WORK), {});
    PutStaffVariable<uint32_t>(self, MakeListPosName(NEED_WORK), 0);
    PutStaffVariable<STDvector<uint32_t>>(self, "listworkactor", {});
    PutStaffVariable<STDvector<float>>(self, "listworkactorvalue", {});
    PutStaffVariable<uint32_t>(self, "listworkactorpos", 0);
    // Announce writes to this list without adding it, so a member must have it before its id
    // enters m_staff.
    PutStaffVariable<STDvector<uint32_t>>(self, "newinteractorlist", {});
    PutStaffVariable<STDvector<String>>(
        self, "controller", {String(kind), String("interactorlist"), String("navigation")});
    for (const char16_t* tool : tools)
    {
        // Tools take their ids from the counter that also numbers the litter. Two posts with four
        // tools each use 40000 to 40007, so the first litter is 40008. The item is listed in the
        // fake inventory under the member's id and is given no place in the park.
        GameObjectPtr item = GAMEOBJECTMANAGER().RegisterObject(u"item", tool, m_nextId++);
        m_inventory.items[id].push_back(item->id);
    }
    const GameObjectPtr postObject = StaffObject(post);
    const NiPoint3 at = postObject->GetVariable<NiPoint3>(TRANSLATION);
    AppGameObject::RegisterWithSystems(member);
    COLLISIONSYSTEM().PlaceObjectAt(member, at.x + 100.0f, at.y, 0.0f);
    LinkObjects(member, postObject);
    // From here on Announce reaches the member. Things added earlier are not told again at this
    // point: the second post's staff first hear of the first ride from a wear step.
    m_staff.push_back(id);
}

// Makes a still object, enters it in the collision system and tells the staff present so far. No
// schema is applied, so the variables are added directly. Position and translation come from the
// same x and y and have to agree.
uint32_t SoakStaff::AddThing(uint32_t id, const char16_t* record, float x, float y,
                             std::initializer_list<const char*> flags)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"soak", record, id);
    object->AddVariable<bool>("active", true);
    for (const char* flag : flags)
    {
        object->AddVariable<bool>(flag, true);
    }
    object->AddVariable<bool>("interactoranydirection", true);
    // Wear uses this one variable in two senses: on a ride it grows with wear, on a bin it is the
    // room left. A new ride is therefore unworn, while a new bin has no room.
    object->AddVariable<float>("decay", 0.0f);
    object->AddVariable<float>("dehydration", 0.5f);
    object->AddVariable<NiPoint3>("dimension", NiPoint3{60.0f, 60.0f, 40.0f});
    object->AddVariable<NiPoint3>("translation", NiPoint3{x, y, 0.0f});
    object->AddVariable<NiPoint3>("rotation", NiPoint3{0.0f, 0.0f, 0.0f});
    object->AddVariable<cPosition>("position", COLLISIONSYSTEM().PositionForPointF(x, y));
    COLLISIONSYSTEM().AddObject(object);
    Announce(id);
    return id;
}

// The avatar is not entered in m_staff, so Announce passes it by, and neither it nor the portal is
// announced to the staff.
void SoakStaff::AddAvatar(float x, float y)
{
    m_avatar = 900;
    GameObjectPtr avatar = GAMEOBJECTMANAGER().RegisterObject(u"soak", u"avatar", m_avatar);
    avatar->AddVariable<bool>("actor", true);
    avatar->AddVariable<bool>("avatar", true);
    VariableSchema(*avatar, AppGameObject::GetServices()).Apply();
    GameObject& self = *avatar;
    PutStaffVariable<String>(self, "collisiontype", String("visitor"));
    PutStaffVariable<NiPoint3>(self, "size", NiPoint3{80.0f, 80.0f, 360.0f});
    PutStaffVariable<NiPoint3>(self, "movewalk", NiPoint3{150.0f, 0.0f, 0.0f});
    PutStaffVariable<AnimCode>(self, "targetanim", ANIM_STAND);
    PutStaffVariable<float>(self, "influenceradius", 800.0f);
    PutStaffVariable<bool>(self, "gravitymode", true);
    PutStaffVariable<float>(self, "timeidle1", 2.0f);
    PutStaffVariable<STDvector<String>>(self, "controller",
                                        {String("avatar"), String("navigation")});
    AppGameObject::RegisterWithSystems(avatar);
    COLLISIONSYSTEM().PlaceObjectAt(avatar, x, y, 0.0f);
    // A portal a few steps ahead of where the avatar starts.
    GameObjectPtr portal = GAMEOBJECTMANAGER().RegisterObject(u"soak", u"portal", 901);
    portal->AddVariable<bool>("portal", true);
    portal->AddVariable<bool>("obstacle", true);
    portal->AddVariable<String>("collisiontype", String("building"));
    portal->AddVariable<String>("targetlocation", String("airport"));
    portal->AddVariable<NiPoint3>("dimension", NiPoint3{100.0f, 100.0f, 300.0f});
    // At 300 units the portal lies within the avatar's influence radius of 800.
    portal->AddVariable<NiPoint3>("translation", NiPoint3{x + 300.0f, y, 0.0f});
    portal->AddVariable<NiPoint3>("rotation", NiPoint3{0.0f, 0.0f, 0.0f});
    portal->AddVariable<cPosition>("position", COLLISIONSYSTEM().PositionForPointF(x + 300.0f, y));
    COLLISIONSYSTEM().AddObject(portal);
}

// Appends without looking for the id, so a ride announced on each wear step can stand in a list
// several times until the list is emptied.
void SoakStaff::Announce(uint32_t id)
{
    for (const uint32_t member : m_staff)
    {
        if (GameObjectPtr object = StaffObject(member))
        {
            object->GetVariable<STDvector<uint32_t>>(NEWINTERACTORLIST).push_back(id);
        }
    }
}

void SoakStaff::Wear()
{
    MTRand& random = MTRAND();
    for (size_t ride = 0; ride < m_rides.size(); ++ride)
    {
        // A reference into the ride's variable, so the assignment below changes the ride itself.
        float& decay = StaffObject(m_rides[ride])->GetVariable<float>(DECAY);
        // Must come before the new wear is added. If the last step left 0.30 and the ride now has
        // 0.10, somebody repaired it and the count goes up by one; two repairs between wear steps
        // count as one.
        m_repairs += decay < m_rideWear[ride] ? 1 : 0;
        decay = std::min(decay + 0.02f * float(random.NextUpTo(4)), 1.0f);
        m_rideWear[ride] = decay;
        Announce(m_rides[ride]);
    }
    for (const uint32_t plant : m_plants)
    {
        const int32_t cell = StaffObject(plant)->GetVariable<GameInt>(CELL);
        // Only a plant whose ground was just dried is announced, unlike rides and bins, which are
        // announced on each wear step.
        if (random.NextUpTo(3) == 0)
        {
            TERRAIN().GetGroundGrid().Surfaces().GetCell(cell).surfaceProperty = 0.0f;
            Announce(plant);
        }
    }
    for (const uint32_t bin : m_bins)
    {
        float& room = StaffObject(bin)->GetVariable<float>(DECAY);
        // Runs down to 0 and stays there: from 1.0 it takes about 20 wear steps, or 1000 AI steps.
        room = std::max(room - 0.05f, 0.0f);
        Announce(bin);
    }
    if (random.NextUpTo(3) == 0)
    {
        // The bound passed is the last index, 1, and not the number of posts.
        const StaffPlace& post = kPosts[random.NextUpTo(uint32_t(kPosts.size() - 1))];
        const float dx = float(random.NextUpTo(800)) - 400.0f;
        const float dy = float(random.NextUpTo(800)) - 400.0f;
        // Lands at most 400 units from the post along each axis. AddThing announces it, so no call
        // to Announce is needed here.
        m_litter.push_back(AddThing(m_nextId++, u"litter", post.x + dx, post.y + dy, {"waste"}));
        ++m_litterDropped;
    }
}

// Steps the park one at a time so that wear and portal checks fall between AI steps. m_steps lives
// on between calls, so two runs of 30 steps wear at steps 0 and 50, just as one run of 60 does.
void SoakStaff::Run(int32_t steps)
{
    const EventData timer{evtTimer};
    // Worked out once per call, so a timer interval changed in the middle of a run counts from the
    // next call on.
    const uint16_t portalTicks =
        AvatarController::PortalCheckTicks(EVENTSYSTEM().GetTimerInterval());
    AIController* avatars = AISYSTEM().GetController("avatar");
    for (int32_t step = 0; step < steps; ++step, ++m_steps)
    {
        if (m_steps % kWearSteps == 0)
        {
            Wear();
        }
        m_park.Run(1);
        // The check is sent by hand to the avatar controller, after the AI step, and is left out
        // when the AI system has no such controller.
        if (avatars && m_steps % portalTicks == 0)
        {
            avatars->OnTimerEvent(timer);
        }
    }
}

// Looks at the queues as they are now, not at their peak during the run; with no queues the result
// is 0.
size_t SoakStaff::LongestLocalQueue() const
{
    size_t longest = 0;
    for (const auto& [id, queue] : m_messages.local)
    {
        longest = std::max(longest, queue.size());
    }
    return longest;
}

// m_litter keeps the ids of litter that is gone, and m_nextId only grows, so an old id is not
// handed out again to newer litter. Dropped minus lying is thus what was removed.
int32_t SoakStaff::LitterLying() const
{
    return static_cast<int32_t>(std::count_if(m_litter.begin(), m_litter.end(), [](uint32_t id) {
        return GAMEOBJECTMANAGER().FindObject(id) != nullptr;
    }));
}
