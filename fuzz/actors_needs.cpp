// Runs the need, need-place, candidate-list and actor updates of one animal on a small flat park,
// its needs, levels, candidate lists, cursors, newly met objects and cells taken from the input
// as raw values: unknown need codes, lists and value lists of different lengths, cursors past
// their ends, levels not finite, AI states and skill lists of any length. Nothing may crash,
// hang or read past a list.
#include "FuzzPark.h"

#include "actors/actor/ActorController.h"
#include "actors/candidates/CellListController.h"
#include "actors/candidates/InteractorListController.h"
#include "actors/visitor/DiseaseTable.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "controllers/NeedController.h"
#include "controllers/NeedPositionController.h"
#include "core/MTRand.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "objects/variables/HashKeyCache.h"
#include "parkdata/AppGameObject.h"

#include <cstdint>
#include <string_view>

namespace {
using NeedInput = fuzzing::ByteReader;

// The actor controller is a pointer because it is also registered with the AI system; the other
// four are driven only by direct calls from the target.
struct NeedControllers
{
    ActorController* actor = nullptr;
    NeedController needs;
    NeedPositionController places;
    InteractorListController interactors;
    CellListController cells;
};

// Call only after the park has loaded, as the first call registers with the AI system. The set is
// built once and never deleted, so the destructors of its members do not run at exit while the
// services are being taken down.
NeedControllers& Controllers()
{
    static NeedControllers* controllers = [] {
        NeedCodes::Build();
        auto* made = new NeedControllers;
        made->actor = new ActorController;
        AISYSTEM().AddController("actor", made->actor, 0);
        made->needs.Initialize();
        made->interactors.Initialize();
        made->cells.Initialize();
        return made;
    }();
    return *controllers;
}

// Reads five bytes: one flag and two 16-bit coordinates. The remainder keeps the animal on the
// park, so 1700 becomes 100, and the cell position is computed from the same x and y so that both
// placements agree at the start.
GameObjectPtr MakeAnimal(uint32_t id, NeedInput& in)
{
    GameObjectPtr animal = GAMEOBJECTMANAGER().RegisterObject(u"fuzz", u"animal", id);
    animal->AddVariable<bool>("actor", true);
    animal->AddVariable<bool>("animal", true);
    animal->AddVariable<String>("kind", String(in.Flag() ? "zebra" : "lion"));
    AppGameObject::AddApplicationVariables(animal.Get());
    // Must equal the name under which Controllers() registers the actor controller.
    animal->controllerName = "actor";
    const float x = static_cast<float>(in.Raw<uint16_t>() % 1600);
    const float y = static_cast<float>(in.Raw<uint16_t>() % 1600);
    animal->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(x, y, 0.0f);
    animal->GetVariable<cPosition>(POSITION) = COLLISIONSYSTEM().PositionForPointF(x, y);
    return animal;
}

// Needs of any code, with levels, rates and the lists of list needs.
void FillNeeds(GameObject& animal, NeedInput& in)
{
    STDvector<NeedCode> codes;
    const uint8_t count = in.Raw<uint8_t>() % 8;
    for (uint8_t i = 0; i < count; ++i)
    {
        // Mostly known codes, sometimes any 32-bit value.
        const int32_t raw = in.Raw<int32_t>();
        // The remainder keeps the sign, so the reduced codes run from -79 to 79: 85 gives 5 and
        // -85 gives -5.
        const auto code = static_cast<NeedCode>(in.Flag() ? raw : raw % 80);
        codes.push_back(code);
        // The code is already in the list at this point, so the list can name needs that have no
        // variables. The range test keeps unknown codes away from the name builders below. It also
        // short-circuits: the flag byte is read only for a known code, which shifts where all
        // later values are read from.
        if (code <= NEED_NONE || code >= NEED_CODE_COUNT || !in.Flag())
        {
            continue;
        }
        animal.AddVariable<float>(MakeNeedName(code), in.Raw<float>());
        animal.AddVariable<float>(MakeSatName(code), in.Raw<float>());
        animal.AddVariable<float>(MakeSpeedName(code), in.Raw<float>());
        animal.AddVariable<cPosition>(
            MakePosName(code), cPosition{in.Raw<int16_t>(), in.Raw<int16_t>(), in.Raw<int8_t>()});
    }
    animal.AddVariable<STDvector<NeedCode>>("needlist", codes);
}

// Writes three variables that belong together: the list, its "value" list and its "pos" cursor.
// Both lengths are drawn separately from 0 to 5 and the cursor from 0 to 8, so 2 entries may meet
// 5 values and a cursor of 7.
template <typename Entry> void FillList(GameObject& animal, const String& name, NeedInput& in)
{
    STDvector<Entry> entries(in.Raw<uint8_t>() % 6);
    for (Entry& entry : entries)
    {
        // For the uint32_t lists, 1 to 4 are the ids of the animals made for this input, while -1
        // turns into 4294967295.
        entry = static_cast<Entry>(in.Raw<int8_t>());
    }
    STDvector<float> values(in.Raw<uint8_t>() % 6);
    for (float& value : values)
    {
        value = in.Raw<float>();
    }
    const HashKey list = HashKeyCache::LookupOrAdd(name);
    fuzzing::PutVariable(animal, list, entries);
    fuzzing::PutVariable(animal, HashKeyCache::LookupOrAdd(name + "value"), values);
    fuzzing::PutVariable<uint32_t>(animal, HashKeyCache::LookupOrAdd(name + "pos"),
                                   in.Raw<uint8_t>() % 9);
}

void FillLists(GameObject& animal, NeedInput& in)
{
    for (const char* name : {"listherd", "listwatchactor", "listescape", "listdoor", "listdrink",
                             "listeat", "listeatactor"})
    {
        FillList<uint32_t>(animal, name, in);
    }
    // These lists hold GameInt, not object ids. The entry type matters because PutVariable looks a
    // variable up by name and type, and would not find an existing one under the wrong type.
    for (const char* name : {"listmud", "listlawn", "listrockside", "listswimwater"})
    {
        FillList<GameInt>(animal, name, in);
    }
    STDvector<uint32_t> met(in.Raw<uint8_t>() % 6);
    for (uint32_t& id : met)
    {
        // Gives 0 to 4: the animal itself is 1, the other three are 2 to 4, and 0 is none of them.
        // Duplicates can occur.
        id = in.Raw<uint8_t>() % 5;
    }
    animal.GetVariable<STDvector<uint32_t>>(NEWINTERACTORLIST) = met;
    STDvector<GameInt> cells(in.Raw<uint8_t>() % 6);
    for (GameInt& cell : cells)
    {
        cell = in.Raw<int16_t>();
    }
    animal.GetVariable<STDvector<GameInt>>(NEWCELLLIST) = cells;
    animal.GetVariable<float>(INFLUENCERADIUS) = in.Raw<float>();
    animal.GetVariable<AnimCode>(ANIMATION) = static_cast<AnimCode>(in.Raw<int16_t>());
}
// Sets the variable, adding it when the animal lacks it.
template <typename T> void Assign(GameObject& animal, std::string_view name, const T& value)
{
    const HashKey key = HashKeyCache::LookupOrAdd(name);
    if (animal.HasVariable<T>(key))
    {
        animal.GetVariable<T>(key) = value;
        return;
    }
    animal.AddVariable<T>(name, value);
}

// The actor controller's variables: any state, target, decay, skill lists
// of any lengths and the indication.
void FillActorState(GameObject& animal, NeedInput& in)
{
    static const int32_t kStates[] = {0, 1, 2, 3, 4, 5, 16, 18, 22};
    // The 9 must stay equal to the number of entries in kStates. When the flag is clear, any
    // 32-bit state is taken instead.
    const int32_t state = in.Flag() ? kStates[in.Raw<uint8_t>() % 9] : in.Raw<int32_t>();
    Assign<int32_t>(animal, "aistate", state);
    // A set flag makes the target equal the current state; otherwise the two are independent.
    Assign<int32_t>(animal, "aistatetarget", in.Flag() ? state : in.Raw<int32_t>());
    Assign<bool>(animal, "aistatechange", in.Flag());
    animal.GetVariable<AnimCode>(TARGETANIM) = static_cast<AnimCode>(in.Raw<int16_t>());
    animal.GetVariable<bool>(GRAVITYMODE) = in.Flag();
    Assign<float>(animal, "decay", in.Raw<float>());
    Assign<float>(animal, "decayspeed", in.Raw<float>());
    Assign<uint16_t>(animal, "lastwaypointactionkeyreset", in.Raw<uint16_t>());
    Assign<WString>(animal, "indicationobjectvisualisation",
                    in.Flag() ? WString(u"eat") : WString(u"quest"));
    Assign<String>(animal, "disease", String(in.Flag() ? "cut" : ""));
    // The lengths of the four skill lists are drawn one by one, each 0 to 3, so the lists rarely
    // match and the controller meets entries with no partner.
    STDvector<AnimCode> anims(in.Raw<uint8_t>() % 4);
    for (AnimCode& anim : anims)
    {
        anim = static_cast<AnimCode>(in.Raw<int16_t>());
    }
    STDvector<float> speeds(in.Raw<uint8_t>() % 4);
    for (float& speed : speeds)
    {
        speed = in.Raw<float>();
    }
    STDvector<float> progress(in.Raw<uint8_t>() % 4);
    for (float& value : progress)
    {
        value = in.Raw<float>();
    }
    Assign<STDvector<AnimCode>>(animal, "skillprogressanimlist", anims);
    Assign<STDvector<float>>(animal, "skillprogressspeedlist", speeds);
    Assign<STDvector<float>>(animal, "skillprogresslist", progress);
    // Only the length is read from the input here, not the elements.
    Assign<STDvector<bool>>(animal, "skillactivelist", STDvector<bool>(in.Raw<uint8_t>() % 4));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = fuzzing::LoadFlatPark<AITime, CDateImpl, CAIWeatherSystemImpl, MTRand,
                                                    ObjectSubordinator, DiseaseTable>();
    if (!ready)
    {
        return 0;
    }
    NeedControllers& controllers = Controllers();
    NeedInput in(data, size);
    EVENTSYSTEM().SetTimerInterval(0.02f);
    // The count starts anywhere from 0 to 65535 and rises by one before each round of updates.
    AITIME().SetCount(in.Raw<uint16_t>());
    {
        GameObjectPtr animal = MakeAnimal(1, in);
        // Only animal 1 is filled and updated; these three exist so that ids in its lists can lead
        // to real objects.
        for (uint32_t id = 2; id <= 4; ++id)
        {
            MakeAnimal(id, in);
        }
        FillNeeds(*animal, in);
        FillLists(*animal, in);
        FillActorState(*animal, in);
        // Lets the updates below run both with and without the animal having been added to the
        // need controller.
        if (in.Flag())
        {
            controllers.needs.AddObject(animal);
        }
        const uint8_t steps = in.Raw<uint8_t>() % 24;
        // Runs 1 to 24 rounds. The controllers work on the same animal in a fixed order, so each
        // one meets the variables as the ones before it left them.
        for (uint8_t step = 0; step <= steps; ++step)
        {
            AITIME().IncCount();
            controllers.interactors.Update(animal);
            controllers.cells.Update(animal);
            controllers.places.Update(animal);
            controllers.needs.Update(animal);
            controllers.actor->Update(animal);
            // Each round takes six more bytes, a 16-bit need and a float, so the input keeps
            // steering the run after the setup. The need is passed on without a range check, and
            // both values are 0 once the input is used up.
            const auto need = static_cast<NeedCode>(in.Raw<int16_t>());
            controllers.actor->ProgressSkills(animal, need, in.Raw<float>());
            controllers.actor->ShowActionFeedback(animal, need);
        }
    }
    // Runs after the block has dropped its own pointer, and clears ids 1 to 4 for the next input
    // to register again.
    GAMEOBJECTMANAGER().RemoveAllObjects();
    return 0;
}
