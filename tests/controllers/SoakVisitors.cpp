/*
 * Adds visitors and what they need to a SoakPark that is ready: an entrance as their home, four
 * facilities that serve six needs between them, and then the visitors. The order matters, because
 * the home is there to count visitors as they arrive and each visitor starts with the ids of the
 * facilities in its newinteractorlist. Levels, ages and places are drawn from the shared generator
 * in a fixed order, so they follow from the state it is in. The destructor clears the category
 * flags and leaves the objects where they are.
 */
#include "SoakVisitors.h"

#include "SoakPark.h"

#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "parkdata/AppGameObject.h"
#include "parkdata/VariableSchema.h"

#include <array>
#include <string>

namespace {
// The needs of a soak visitor: each is served by one of the facilities.
constexpr std::array<NeedCode, 6> kSoakVisitorNeeds = {NEED_DRINK,   NEED_RELAX, NEED_TOILET,
                                                       NEED_GARBAGE, NEED_REST,  NEED_SHOPPING};

// Sets a variable the schema has already given, or adds it when it is absent. T is spelled out at
// the calls, since the lookup is typed and values such as {} or 0 would not yield the stored type.
template <typename T>
void SoakVisitorDefine(GameObject& object, std::string_view name, const T& value)
{
    if (T* stored = object.FindVariableQuiet<T>(HashKeyCache::LookupOrAdd(name)))
    {
        *stored = value;
    }
    else
    {
        object.AddVariable<T>(name, value);
    }
}

// A facility serving the need, used from any side with its animation.
GameObjectPtr AddSoakFacility(uint32_t id, const char16_t* record, NeedCode need, float x, float y)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"soak", record, id);
    object->AddVariable<bool>("active", true);
    object->AddVariable<float>(MakeOfferName(need), 1.0f);
    object->AddVariable<bool>("interactoranydirection", true);
    // The variable's name ends in the name of the need's default animation, so this offset belongs
    // to that animation alone. A facility that serves a second need with another animation needs a
    // second offset, as the kiosk gets below. The offset itself is 120 units towards negative y.
    object->AddVariable<NiPoint3>(String("interactoroffset") +
                                      AnimCodes::Name[NeedCodes::DefaultAnim[need]],
                                  NiPoint3{0.0f, -120.0f, 0.0f});
    object->AddVariable<NiPoint3>("dimension", NiPoint3{60.0f, 60.0f, 40.0f});
    object->AddVariable<NiPoint3>("translation", NiPoint3{x, y, 0.0f});
    object->AddVariable<NiPoint3>("rotation", NiPoint3{0.0f, 0.0f, 0.0f});
    // Comes from the same x and y as the translation; the two have to agree.
    object->AddVariable<cPosition>("position", COLLISIONSYSTEM().PositionForPointF(x, y));
    return object;
}
// An open blog of that many entries, empty.
void AddSoakBlog(GameObject& object, uint32_t size)
{
    // The lists hold one part of an entry each and start out empty together; blogsize is a
    // separate number and reserves nothing in them.
    object.AddVariable<bool>("blog", true);
    object.AddVariable<uint32_t>("blogsize", size);
    object.AddVariable<STDvector<String>>("blogtextlabellist", {});
    object.AddVariable<STDvector<WString>>("blogtextsubstitutionlist", {});
    object.AddVariable<STDvector<WString>>("blogauthorlist", {});
    object.AddVariable<STDvector<float>>("blogsatisfactionlist", {});
    object.AddVariable<STDvector<uint32_t>>("bloglevellist", {});
}
} // namespace

// Takes a park that is already built and adds to its world; nothing is added when the park is not
// ready. A count of 0 gives the entrance and the facilities without visitors.
SoakVisitors::SoakVisitors(SoakPark& park, int32_t count)
{
    if (!park.IsReady())
    {
        return;
    }
    // Set before the first object is added, so that the manager knows the category when AddVisitor
    // hands it a visitor.
    GAMEOBJECTMANAGER().AddCategoryFlag(VISITOR);
    const int32_t side = TERRAIN().GetVerticesPerSide();
    const auto cellSize = static_cast<float>(COLLISIONSYSTEM().GetCellSize());
    // The halving is done in whole cells: with 65 vertices and cells of 100 units, 65 / 2 is 32
    // and the middle lies at 3200. AddVisitor halves in the same way, which keeps entrance,
    // facilities and visitors on the same cross.
    AddHome(static_cast<float>(side / 2) * cellSize, cellSize);
    AddFacilities(static_cast<float>(side / 2) * cellSize, cellSize);
    for (int32_t visitor = 0; visitor < count; ++visitor)
    {
        // Ids run on without gaps from kFirstVisitorId, so the count must not carry them into ids
        // used for other objects.
        AddVisitor(kFirstVisitorId + static_cast<uint32_t>(visitor), side, cellSize);
    }
}

SoakVisitors::~SoakVisitors()
{
    // Undoes the flag set in the constructor, so that it does not carry over to whatever uses the
    // manager next. This also runs when the park was not ready.
    GAMEOBJECTMANAGER().ClearCategoryFlags();
}

// Puts the entrance on the middle line, one cell in from the edge at y = 0. It goes to the systems
// last, with its limit, blog and controller list complete.
void SoakVisitors::AddHome(float middle, float cell)
{
    GameObjectPtr home = GAMEOBJECTMANAGER().RegisterObject(u"soak", u"entrance", kHomeId);
    home->AddVariable<bool>("active", true);
    home->AddVariable<bool>("open", true);
    home->AddVariable<int32_t>("maxvisitor", kMaxVisitors);
    AddSoakBlog(*home, 10);
    home->AddVariable<NiPoint3>("translation", NiPoint3{middle, cell, 0.0f});
    home->AddVariable<NiPoint3>("rotation", NiPoint3{0.0f, 0.0f, 0.0f});
    home->AddVariable<cPosition>("position", COLLISIONSYSTEM().PositionForPointF(middle, cell));
    home->AddVariable<STDvector<String>>("controller", {String("visitorhome")});
    AppGameObject::RegisterWithSystems(home);
}

// Four facilities cover six needs: the kiosk takes drink and shopping, the bench relaxing and
// rest, the toilet and the bin one each. Kiosk and toilet stand one cell to one side of the middle
// line, bench and bin one cell to the other.
void SoakVisitors::AddFacilities(float middle, float cell)
{
    // Beside the way cross, north of its middle: a kiosk, a bench, a toilet and a bin.
    uint32_t id = kFirstFacilityId;
    GameObjectPtr kiosk = AddSoakFacility(id++, u"kiosk", NEED_DRINK, middle - cell, middle + cell);
    kiosk->AddVariable<float>("decayspeed", 0.1f);
    kiosk->AddVariable<float>("decay", 0.0f);
    // Shopping there ends with the choice of a drink.
    kiosk->AddVariable<float>(MakeOfferName(NEED_SHOPPING), 1.0f);
    // AddSoakFacility gave the kiosk the offset for drinking only; shopping goes by its own
    // animation name.
    kiosk->AddVariable<NiPoint3>(String("interactoroffset") +
                                     AnimCodes::Name[NeedCodes::DefaultAnim[NEED_SHOPPING]],
                                 NiPoint3{0.0f, -120.0f, 0.0f});
    // Two of its four drinks on sale, the last one past the open list: the
    // visitors' drink diversity falls to 0.5 there and the kiosk's blog says so.
    kiosk->AddVariable<STDvector<String>>("provideitemlist",
                                          {String("item\\lemonade"), String("item\\cola"),
                                           String("item\\tea"), String("item\\water")});
    // Matched to the items by index: lemonade and tea are open, cola is closed, and water has no
    // entry. Two of four gives the 0.5, which is below the mindiversity of 0.6 that AddVisitor
    // sets. A fourth entry of true would raise it to 0.75 and the complaint would not come.
    kiosk->AddVariable<STDvector<bool>>("provideitemopenlist", {true, false, true});
    AddSoakBlog(*kiosk, 5);
    GameObjectPtr bench = AddSoakFacility(id++, u"bench", NEED_RELAX, middle + cell, middle + cell);
    bench->AddVariable<float>(MakeOfferName(NEED_REST), 1.0f);
    AddSoakFacility(id++, u"toilet", NEED_TOILET, middle - cell, middle + 2.0f * cell);
    GameObjectPtr bin =
        AddSoakFacility(id++, u"bin", NEED_GARBAGE, middle + cell, middle + 2.0f * cell);
    bin->AddVariable<float>("decay", 0.5f);
    bin->AddVariable<float>("decayspeed", 0.25f);
    // id is now one past the last facility, so the loop takes in just those added above. It must
    // run before the first visitor is made, since AddVisitor copies the list.
    for (uint32_t facility = kFirstFacilityId; facility < id; ++facility)
    {
        m_facilities.push_back(facility);
    }
}

// Builds a visitor in a fixed order: flags, entry in the manager, needs, schema, own values, then
// registration and placing. It makes nine random draws of its own, six levels, the age and two for
// the place. One draw more or less would change what later visitors get from the same seed.
void SoakVisitors::AddVisitor(uint32_t id, int32_t side, float cell)
{
    // Registered once it carries its flag, so that the entrance counts it.
    GameObjectPtr object(NewGameObject(u"visitor", u"soak"));
    // The id is set by hand because the object is made apart from the manager, and it must be
    // there before AddObject.
    object->id = id;
    object->AddVariable<bool>("actor", true);
    object->AddVariable<bool>("visitor", true);
    GAMEOBJECTMANAGER().AddObject(object);
    MTRand& random = MTRAND();
    for (const NeedCode need : kSoakVisitorNeeds)
    {
        // The needs and their speeds go on before the schema is applied; the values after it go
        // through SoakVisitorDefine, as the schema may have given them already.
        object->AddVariable<float>(MakeNeedName(need), 1.0f);
        object->AddVariable<float>(MakeSpeedName(need), 0.2f);
    }
    VariableSchema(*object, AppGameObject::GetServices()).Apply();
    STDvector<NeedCode> needs(kSoakVisitorNeeds.begin(), kSoakVisitorNeeds.end());
    SoakVisitorDefine<STDvector<NeedCode>>(*object, "needlist", needs);
    for (const NeedCode need : kSoakVisitorNeeds)
    {
        // Levels spread from urgent to content, so that the visitors act at different times.
        SoakVisitorDefine<float>(*object, MakeSatName(need),
                                 0.3f + 0.7f * static_cast<float>(random.NextUpTo(100)) / 100.0f);
        // Each need gets a list of objects, a list of their values and a position, starting empty
        // and at 0.
        SoakVisitorDefine<STDvector<uint32_t>>(*object, MakeListName(need), {});
        SoakVisitorDefine<STDvector<float>>(*object, MakeListValueName(need), {});
        SoakVisitorDefine<uint32_t>(*object, MakeListPosName(need), 0);
    }
    SoakVisitorDefine<String>(*object, "collisiontype", String("visitor"));
    SoakVisitorDefine<NiPoint3>(*object, "size", NiPoint3{80.0f, 80.0f, 360.0f});
    SoakVisitorDefine<NiPoint3>(*object, "movewalk", NiPoint3{150.0f, 0.0f, 0.0f});
    SoakVisitorDefine<NiPoint3>(*object, "moverun", NiPoint3{300.0f, 0.0f, 0.0f});
    SoakVisitorDefine<NiPoint3>(*object, "moveturnleft", NiPoint3{0.0f, 0.0f, -3.0f});
    SoakVisitorDefine<NiPoint3>(*object, "moveturnright", NiPoint3{0.0f, 0.0f, 3.0f});
    SoakVisitorDefine<float>(*object, "influenceradius", 1200.0f);
    SoakVisitorDefine<float>(*object, "satisfaction", 1.0f);
    // The diversity levels below start at 1.0, above this limit, so a visitor has no complaint
    // until it has met a poor choice such as the kiosk's.
    SoakVisitorDefine<float>(*object, "mindiversity", 0.6f);
    SoakVisitorDefine<float>(*object, "satdiversitydrink", 1.0f);
    SoakVisitorDefine<float>(*object, "satdiversityshopping", 1.0f);
    SoakVisitorDefine<WString>(*object, "objectname",
                               WString(u"visitor ") + NarrowToWide(std::to_string(id)));
    // At least 8: a draw of 20 gives an age of 28.
    SoakVisitorDefine<int32_t>(*object, "defaultage",
                               static_cast<int32_t>(8 + random.NextUpTo(50)));
    SoakVisitorDefine<int64_t>(*object, "visittime", 0);
    SoakVisitorDefine<GameInt>(*object, "lastwaycell", -1);
    SoakVisitorDefine<float>(*object, "preferreddirection", -1.0f);
    SoakVisitorDefine<AnimCode>(*object, "targetanim", ANIM_STAND);
    // State and target state are equal and no change is flagged, so the visitor starts with no
    // change of state pending.
    SoakVisitorDefine<int32_t>(*object, "aistate", 1);
    SoakVisitorDefine<int32_t>(*object, "aistatetarget", 1);
    SoakVisitorDefine<bool>(*object, "aistatechange", false);
    // The facilities were added before there were visitors to tell, so each visitor gets the full
    // list as news at the start.
    SoakVisitorDefine<STDvector<uint32_t>>(
        *object, "newinteractorlist",
        STDvector<uint32_t>(m_facilities.begin(), m_facilities.end()));
    SoakVisitorDefine<STDvector<String>>(
        *object, "controller",
        {String("visitorai"), String("need"), String("interactorlist"), String("navigation")});
    // A random place on the way cross.
    const auto along = static_cast<int32_t>(random.NextUpTo(uint32_t(side - 1)));
    // Chooses the arm of the cross. With 65 vertices, cells of 100 units and a draw of 10, the
    // horizontal arm gives (1050, 3250) and the other (3250, 1050). The half cell puts the visitor
    // in the middle of a cell and not on its corner.
    const bool horizontal = random.NextUpTo(1) == 0;
    const float x = static_cast<float>(horizontal ? along : side / 2) * cell + 0.5f * cell;
    const float y = static_cast<float>(horizontal ? side / 2 : along) * cell + 0.5f * cell;
    // Comes after the variables and the controller list are complete, and before the collision
    // system is asked to place the visitor.
    AppGameObject::RegisterWithSystems(object);
    COLLISIONSYSTEM().PlaceObjectAt(object, x, y, 0.0f);
    m_visitors.push_back(id);
}
