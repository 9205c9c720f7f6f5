// Runs the visitor controller's updates, its seat steps and its need offers on a small flat park,
// the visitor's needs, candidate lists, seat node and carried state and the seats' node lists,
// wait lists and counts taken from the input as raw values: lists of any length, value lists
// shorter than their id lists, node names fewer than node counts, ids that name nothing or the
// visitor itself, states and levels of any value. Nothing may crash, hang or read past a list.
#include "FuzzPark.h"

#include "actors/visitor/VisitorAIController.h"
#include "actors/visitor/VisitorSeats.h"
#include "actors/visitor/VisitorWalking.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/MTRand.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "objects/variables/HashKeyCache.h"
#include "parkdata/AppGameObject.h"

#include <cstdint>
#include <string_view>

namespace {
using VisitorInput = fuzzing::ByteReader;

// The first id of the objects the input may name; ids past them name nothing.
constexpr uint32_t kFirstId = 1;
// Counts the visitor too: id 1 is the visitor and 2 to 5 are the four others. AnyId and the loop
// that makes the objects both depend on it.
constexpr uint32_t kObjectCount = 5;

// Registers the controller once per process under "visitorai", the name FillVisitor stores in the
// visitor's controllerName, so the two strings must stay equal.
VisitorAIController& Visitors()
{
    static VisitorAIController* visitors = [] {
        NeedCodes::Build();
        auto* made = new VisitorAIController;
        AISYSTEM().AddController("visitorai", made, 0);
        return made;
    }();
    return *visitors;
}

// Overwrites the variable if the object already has one of type T under this name and adds it
// otherwise, so callers need not know which variables AddApplicationVariables has created. T is
// part of the lookup, so it should be written out: an int expression would otherwise pick the
// wrong type.
template <typename T> void Assign(GameObject& object, std::string_view name, const T& value)
{
    const HashKey key = HashKeyCache::LookupOrAdd(name);
    if (object.HasVariable<T>(key))
    {
        object.GetVariable<T>(key) = value;
        return;
    }
    object.AddVariable<T>(name, value);
}

// An id of one of the objects, of the visitor, or of nothing.
uint32_t AnyId(VisitorInput& in)
{
    // Gives 1 to 7: 1 is the visitor, 2 to 5 are the other objects, and 6 and 7 name nothing.
    return kFirstId + in.Raw<uint8_t>() % (kObjectCount + 2);
}

// Makes 0 to 5 entries. Each call draws its own length, which is how a value list comes out
// shorter than its id list. It cannot be used with bool, as the entries of a bool vector do not
// bind to T&.
template <typename T, typename Read> STDvector<T> ListOf(VisitorInput& in, Read read)
{
    STDvector<T> list(in.Raw<uint8_t>() % 6);
    for (T& entry : list)
    {
        entry = read();
    }
    return list;
}

// Names are single letters from 'a' to 'd'. With so few, the names of seats, used rides and the
// visitor's own node often match, and one list may repeat a name.
STDvector<String> NodeNames(VisitorInput& in)
{
    return ListOf<String>(
        in, [&in] { return String(1, static_cast<char>('a' + in.Raw<uint8_t>() % 4)); });
}

// Makes an object at a point from 0 to 1599 on both axes, with its position variable computed from
// the same point. It must run before FillVisitor, which writes some variables straight through
// GetVariable.
GameObjectPtr MakeObject(uint32_t id, VisitorInput& in)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"fuzz", u"object", id);
    AppGameObject::AddApplicationVariables(object.Get());
    const float x = static_cast<float>(in.Raw<uint16_t>() % 1600);
    const float y = static_cast<float>(in.Raw<uint16_t>() % 1600);
    object->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(x, y, 0.0f);
    object->GetVariable<cPosition>(POSITION) = COLLISIONSYSTEM().PositionForPointF(x, y);
    return object;
}

// A seat, vehicle, ride, building, fence or animal, as the flags say.
void FillFacility(GameObject& object, VisitorInput& in)
{
    // Each flag is drawn by itself, so one object can be an animal, a door and a vehicle at once,
    // or nothing at all.
    for (const char* flag : {"active", "building", "vehicle", "ride", "trailer", "mountable",
                             "animal", "open", "jamb", "door"})
    {
        Assign<bool>(object, flag, in.Flag());
    }
    // Each count is -128 to 127 and has no tie to the name list, so three entries of 100 may stand
    // beside two node names.
    Assign<STDvector<int32_t>>(object, "mountnodecountlist",
                               ListOf<int32_t>(in, [&in] { return int32_t(in.Raw<int8_t>()); }));
    Assign<STDvector<String>>(object, "mountnodenamelist", NodeNames(in));
    // The waiting ids may include the visitor, this object itself, repeats and ids without an
    // object.
    Assign<STDvector<uint32_t>>(object, "waitlist",
                                ListOf<uint32_t>(in, [&in] { return AnyId(in); }));
    // Count and maximum are independent, so the count may be above the maximum and either may be
    // negative.
    Assign<int32_t>(object, "interactorcount", in.Raw<int8_t>());
    Assign<int32_t>(object, "maxinteractorcount", in.Raw<int8_t>());
    Assign<AnimCode>(object, "animmounted", static_cast<AnimCode>(in.Raw<int16_t>()));
    Assign<AnimCode>(object, "animation", static_cast<AnimCode>(in.Raw<int16_t>()));
    // The parent may be the object itself, and two objects may name each other, such as 2 with
    // parent 3 and 3 with parent 2, so a walk up the parents may meet a loop.
    Assign<uint32_t>(object, "parentid", AnyId(in));
    Assign<float>(object, "decay", in.Raw<float>());
    Assign<float>(object, "strength", in.Raw<float>());
    // The object gets an offer for one need code from 0 to 79, with any float as its strength.
    Assign<float>(object, MakeOfferName(static_cast<NeedCode>(in.Raw<uint8_t>() % 80)),
                  in.Raw<float>());
    Assign<String>(object, "kind", String(in.Flag() ? "wheel" : "lion"));
}

void FillVisitor(GameObject& visitor, VisitorInput& in)
{
    Assign<bool>(visitor, "actor", true);
    Assign<bool>(visitor, "visitor", true);
    STDvector<NeedCode> needs;
    // The needs are a subset of these eight in this order, without repeats and possibly empty.
    // Each chosen one gets a need value of 1 and any float as its satisfaction.
    for (const NeedCode need : {NEED_REST, NEED_TOILET, NEED_DRINK, NEED_RELAX, NEED_RIDE,
                                NEED_WATCH, NEED_GARBAGE, NEED_ENTERTAINMENT})
    {
        if (in.Flag())
        {
            needs.push_back(need);
            Assign<float>(visitor, MakeNeedName(need), 1.0f);
            Assign<float>(visitor, MakeSatName(need), in.Raw<float>());
        }
    }
    Assign<STDvector<NeedCode>>(visitor, "needlist", needs);
    for (const char* name :
         {"listescape", "listfence", "listwatchactor", "listrideactor", "listgarbage", "listrelax"})
    {
        // Each list name yields three variables, for example "listfence", "listfencevalue" and
        // "listfencepos". The ids and values have separate lengths of 0 to 5, and the cursor goes
        // up to 8, past the end of either.
        Assign<STDvector<uint32_t>>(visitor, name,
                                    ListOf<uint32_t>(in, [&in] { return AnyId(in); }));
        Assign<STDvector<float>>(visitor, String(name) + "value",
                                 ListOf<float>(in, [&in] { return in.Raw<float>(); }));
        Assign<uint32_t>(visitor, String(name) + "pos", in.Raw<uint8_t>() % 9);
    }
    Assign<STDvector<GameInt>>(visitor, "listwayside",
                               ListOf<GameInt>(in, [&in] { return GameInt(in.Raw<int16_t>()); }));
    Assign<STDvector<float>>(visitor, "listwaysidevalue",
                             ListOf<float>(in, [&in] { return in.Raw<float>(); }));
    Assign<STDvector<String>>(visitor, "usedridelist", NodeNames(in));
    // The node name comes from the same four letters as the seats' lists but is drawn apart from
    // interactorid, so the object the visitor is on may have no such node.
    Assign<String>(visitor, "interactornodename",
                   String(1, static_cast<char>('a' + in.Raw<uint8_t>() % 4)));
    Assign<uint32_t>(visitor, "interactorid", AnyId(in));
    Assign<GameInt>(visitor, "lastwaycell", in.Raw<int16_t>());
    Assign<float>(visitor, "escapedistance", in.Raw<float>());
    Assign<float>(visitor, "satisfaction", in.Raw<float>());
    Assign<bool>(visitor, "rioter", in.Flag());
    Assign<bool>(visitor, "indoor", in.Flag());
    Assign<int32_t>(visitor, "defaultage", in.Raw<int8_t>());
    Assign<float>(visitor, "influenceradius", in.Raw<float>());
    static const int32_t kStates[] = {0, 1, 2, 3, 4, 5, 7, 10, 11, 16, 18, 22};
    // The modulus 12 is the number of entries in kStates; adding a state means raising it too.
    const int32_t state = kStates[in.Raw<uint8_t>() % 12];
    Assign<int32_t>(visitor, "aistate", state);
    // State and target are equal and the change mark is false, so the visitor starts settled in
    // its state with no change under way.
    Assign<int32_t>(visitor, "aistatetarget", state);
    Assign<bool>(visitor, "aistatechange", false);
    visitor.GetVariable<AnimCode>(TARGETANIM) = static_cast<AnimCode>(in.Raw<int16_t>());
    visitor.GetVariable<AnimCode>(ANIMATION) = static_cast<AnimCode>(in.Raw<int16_t>());
    visitor.GetVariable<bool>(GRAVITYMODE) = in.Flag();
    visitor.controllerName = "visitorai";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = fuzzing::LoadFlatPark<AITime, CDateImpl, CAIWeatherSystemImpl, MTRand,
                                                    ObjectSubordinator>();
    if (!ready)
    {
        return 0;
    }
    VisitorAIController& visitors = Visitors();
    VisitorInput in(data, size);
    // The interval is fixed rather than read from the input, so time steps stay the same size
    // while the data varies.
    EVENTSYSTEM().SetTimerInterval(0.02f);
    {
        GameObjectPtr visitor = MakeObject(kFirstId, in);
        FillVisitor(*visitor, in);
        std::vector<GameObjectPtr> others;
        // Ids run from 2 to 5. Each object is filled right after it is made, so its bytes lie
        // together in the input.
        for (uint32_t id = kFirstId + 1; id < kFirstId + kObjectCount; ++id)
        {
            others.push_back(MakeObject(id, in));
            FillFacility(*others.back(), in);
        }
        if (in.Flag())
        {
            // Some inputs link objects 2 and 3, so that the boarding steps can meet a linked pair
            // as well as objects with no link.
            LinkObjects(others[0], others[1]);
        }
        const uint8_t steps = in.Raw<uint8_t>() % 16;
        for (uint8_t step = 0; step <= steps; ++step)
        {
            // Each step reads this object byte first and the action byte second, even for actions
            // that ignore the object. Changing that order changes what saved inputs do.
            GameObjectPtr other = others[in.Raw<uint8_t>() % others.size()];
            bool stays = false;
            float rating = 0.0f;
            // The remainder is 0 to 9, so the default case stands for 9 alone: a byte of 29 runs
            // EnterRide. A new case needs a larger modulus.
            switch (in.Raw<uint8_t>() % 10)
            {
            case 0:
                visitors.Update(visitor);
                break;
            case 1:
                visitors.CanJoinObject(visitor, other);
                break;
            case 2:
                StayInSeatRow(visitors, visitor, other, stays);
                break;
            case 3:
                StayOnInteractor(visitors, visitor, other, stays);
                break;
            case 4:
                // The second object is drawn separately and may be the same as the first, which is
                // also passed again as the last argument.
                BoardVehicle(visitors, visitor, other, others[in.Raw<uint8_t>() % others.size()],
                             other);
                break;
            case 5:
                BoardLinkedVehicle(visitors, visitor, other);
                break;
            case 6:
                UseReachedInteractor(visitors, visitor, other);
                break;
            case 7:
                // The need code is any 16-bit value, so negative codes and codes with no need
                // behind them are asked for too.
                visitors.GetNeedOffer(visitor, other, static_cast<NeedCode>(in.Raw<int16_t>()),
                                      rating);
                break;
            case 8:
                // Both run in one step, so the riot check works on whatever state the flight has
                // left.
                FleeFromThreat(visitors, visitor);
                RiotAtFence(visitors, visitor);
                break;
            default:
                EnterRide(visitor, other);
                break;
            }
            // A step may take the visitor out of the park. The local pointer would still hold the
            // object, so the manager is asked by id, and the run ends once the visitor is no
            // longer registered.
            if (!GAMEOBJECTMANAGER().FindObject(kFirstId))
            {
                break;
            }
        }
    }
    // The block has released the visitor and the vector of others, so no local pointer is left
    // when the objects are removed.
    GAMEOBJECTMANAGER().RemoveAllObjects();
    return 0;
}
