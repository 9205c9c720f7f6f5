// Runs the staff controllers on a small flat park: a mechanic, gardener,
// garbage collector or plain staff member with or without a post, its work
// lists, skill lists, state, animation and work time taken from the input as
// raw values (ids of objects that exist or not, lists and value lists of
// different lengths, cursors past their ends, values not finite, cells off the
// terrain), and jobs with any flags and wear. It updates, works, reports and
// answers queries; nothing may crash, hang or read past a list.
#include "FuzzPark.h"

#include "actors/staff/GarbagemanAIController.h"
#include "actors/staff/GardenerAIController.h"
#include "actors/staff/MechanicAIController.h"
#include "actors/staff/StaffAIController.h"
#include "ai/AITime.h"
#include "ai/codes/NeedCodes.h"
#include "core/MTRand.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "objects/variables/HashKeyCache.h"
#include "parkdata/AppGameObject.h"

#include <array>
#include <cstdint>

namespace {
using StaffInput = fuzzing::ByteReader;

// The index into this list also picks the controller in StaffControllers, so the two orders must
// match: index 1 is "gardenerai" here and the GardenerAIController there.
constexpr std::array<const char*, 4> kStaffKinds = {"mechanicai", "gardenerai", "garbagemanai",
                                                    "staffai"};
// FillJob reads one byte and gives each name its own bit, so a ninth name would need a wider read.
constexpr std::array<const char*, 8> kJobFlags = {
    "ride", "entertainment", "decoration", "service", "plant", "waste", "wastecontainer", "door"};
constexpr std::array<AnimCode, 6> kJobCodes = {ANIM_REPAIR, ANIM_IRRIGATE, ANIM_CLEAN,
                                               ANIM_EMPTY,  ANIM_GODOOR,   ANIM_STAND};

// Builds the controllers on the first call and hands out the same four afterwards.
// NeedCodes::Build runs in here too, and FillMember reads the NeedCodes key tables, so this call
// has to come before any member is filled.
std::array<StaffAIController*, 4>& StaffControllers()
{
    static std::array<StaffAIController*, 4> controllers = [] {
        NeedCodes::Build();
        std::array<StaffAIController*, 4> made = {
            new MechanicAIController, new GardenerAIController, new GarbagemanAIController,
            new StaffAIController};
        for (size_t kind = 0; kind < made.size(); ++kind)
        {
            AISYSTEM().AddController(kStaffKinds[kind], made[kind], 0);
        }
        return made;
    }();
    return controllers;
}

// Registers an object under the given id and puts it on the ground at a point between 0 and 1599
// on both axes; a raw 65535 becomes 1535. The cell position is computed from the same x and y, so
// translation and position agree at the start.
GameObjectPtr PlaceFuzzObject(uint32_t id, const char16_t* record, StaffInput& in)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"fuzz", record, id);
    object->AddVariable<bool>("actor", true);
    // This comes before the GetVariable writes below and in the Fill functions, which assign to
    // variables by key without adding them first.
    AppGameObject::AddApplicationVariables(object.Get());
    const float x = static_cast<float>(in.Raw<uint16_t>() % 1600);
    const float y = static_cast<float>(in.Raw<uint16_t>() % 1600);
    object->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(x, y, 0.0f);
    object->GetVariable<cPosition>(POSITION) = COLLISIONSYSTEM().PositionForPointF(x, y);
    return object;
}

// A job with any flags, wear, dehydration and cell.
void FillJob(GameObject& job, StaffInput& in)
{
    job.GetVariable<bool>(ACTOR) = in.Flag();
    job.GetVariable<bool>(ACTIVE) = in.Flag();
    const uint8_t flags = in.Raw<uint8_t>();
    for (size_t flag = 0; flag < kJobFlags.size(); ++flag)
    {
        // Bit n of the byte sets name n: 5 (binary 101) turns on "ride" and "decoration" and turns
        // the other six off. Combinations that make no sense together are wanted.
        job.GetVariable<bool>(HashKeyCache::LookupOrAdd(kJobFlags[flag])) = (flags >> flag) & 1;
    }
    job.GetVariable<float>(DECAY) = in.Raw<float>();
    job.GetVariable<float>(DEHYDRATION) = in.Raw<float>();
    // Half of the inputs get any 32-bit cell, negative ones included; the others get 0 to 80, so
    // that ordinary cells come up often enough.
    job.GetVariable<GameInt>(CELL) = in.Flag() ? in.Raw<int32_t>() : in.Raw<uint8_t>() % 81;
    job.GetVariable<float>(ATTRACTIVENESS) = in.Raw<float>();
}

// The length runs from 0 to longest inclusive. The sum longest + 1 is done in int, so even 255
// cannot wrap to a modulus of zero. Raw float bits may form a NaN or an infinity.
template <typename T> STDvector<T> RawList(StaffInput& in, uint8_t longest)
{
    STDvector<T> list(in.Raw<uint8_t>() % (longest + 1));
    for (T& entry : list)
    {
        entry = in.Raw<T>();
    }
    return list;
}

// Work lists of ids that may or may not exist, skill lists, state and timing.
void FillMember(GameObject& member, StaffInput& in)
{
    STDvector<uint32_t> ids(in.Raw<uint8_t>() % 7);
    for (uint32_t& id : ids)
    {
        // The second form gives 2 to 7, exactly the ids of the six jobs; the first is any 32-bit
        // value and mostly names nothing. Repeated ids are possible.
        id = in.Flag() ? in.Raw<uint32_t>() : 2 + in.Raw<uint8_t>() % 6;
    }
    // This flag and the one for the value list are drawn separately, so ids may land under one
    // pair of keys and values under the other. Lengths differ as well: up to six ids against up to
    // seven values.
    member.GetVariable<STDvector<uint32_t>>(in.Flag() ? LISTWORKACTOR
                                                      : NeedCodes::ListKey[NEED_WORK]) = ids;
    member.GetVariable<STDvector<float>>(in.Flag() ? LISTWORKACTORVALUE
                                                   : NeedCodes::ListValueKey[NEED_WORK]) =
        RawList<float>(in, 7);
    // The cursor reaches 8 while the id list holds at most 6 entries, so it can start past the end
    // or on an empty list.
    member.GetVariable<uint32_t>(LISTWORKACTORPOS) = in.Raw<uint8_t>() % 9;
    member.GetVariable<STDvector<NeedCode>>(NEEDLIST) = {in.Flag() ? NEED_WORK
                                                                   : in.Raw<NeedCode>()};
    member.GetVariable<float>(NeedCodes::SatKey[NEED_WORK]) = in.Raw<float>();
    member.GetVariable<float>(NeedCodes::SpeedKey[NEED_WATER]) = in.Raw<float>();
    // The three skill lists get separate lengths: up to 4 names, 6 progress values and 5 active
    // marks, the marks all false.
    STDvector<String> skills(in.Raw<uint8_t>() % 5, String("skill"));
    member.GetVariable<STDvector<String>>(SKILLLIST) = skills;
    member.GetVariable<STDvector<float>>(SKILLPROGRESSLIST) = RawList<float>(in, 6);
    member.GetVariable<STDvector<bool>>(SKILLACTIVELIST) = STDvector<bool>(in.Raw<uint8_t>() % 6);
    static constexpr int32_t kStates[] = {0, 1, 2, 3, 5, 7, 16, 18, 22};
    // The modulus 9 is the number of entries in kStates and has to change with it.
    const int32_t state = in.Flag() ? kStates[in.Raw<uint8_t>() % 9] : in.Raw<int32_t>();
    member.GetVariable<int32_t>(AISTATE) = state;
    member.GetVariable<int32_t>(AISTATETARGET) = state;
    member.GetVariable<AnimCode>(ANIMATION) = static_cast<AnimCode>(in.Raw<int16_t>());
    member.GetVariable<AnimCode>(TARGETANIM) = static_cast<AnimCode>(in.Raw<int16_t>());
    member.GetVariable<float>(MOVETIME) = in.Raw<float>();
    member.GetVariable<bool>(GRAVITYMODE) = in.Flag();
    member.GetVariable<bool>(INDOOR) = in.Flag();
    // Values 2 to 7 name jobs, 1 is the member itself, and no object is registered here under 0.
    member.GetVariable<uint32_t>(INTERACTORID) = in.Raw<uint8_t>() % 8;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The park is loaded once per process and the result kept. If loading fails, every input
    // returns at once without running anything.
    static const bool ready = fuzzing::LoadFlatPark<AITime, MTRand, ObjectSubordinator>();
    if (!ready)
    {
        return 0;
    }
    std::array<StaffAIController*, 4>& controllers = StaffControllers();
    StaffInput in(data, size);
    EVENTSYSTEM().SetTimerInterval(0.02f);
    {
        const size_t kind = in.Raw<uint8_t>() % controllers.size();
        StaffAIController& controller = *controllers[kind];
        GameObjectPtr member = PlaceFuzzObject(1, u"member", in);
        member->GetVariable<bool>(STAFF) = true;
        member->controllerName = kStaffKinds[kind];
        std::array<GameObjectPtr, 6> jobs;
        for (uint32_t job = 0; job < jobs.size(); ++job)
        {
            jobs[job] = PlaceFuzzObject(2 + job, u"job", in);
            FillJob(*jobs[job], in);
        }
        // Only some inputs have a post. It is one of the jobs, so the steps below may also hand it
        // to the controller as the job to work on.
        if (in.Flag())
        {
            GameObjectPtr post = jobs[in.Raw<uint8_t>() % jobs.size()];
            post->GetVariable<float>(INFLUENCERADIUS) = in.Raw<float>();
            post->GetVariable<float>(MAXINFLUENCERADIUS) = in.Raw<float>();
            post->GetVariable<NiPoint3>(INFLUENCEOFFSET) = in.Point();
            LinkObjects(member, post);
        }
        FillMember(*member, in);
        // Both ways of adding are run on the same member, after its variables are filled, so the
        // second call meets a member that was already passed in.
        controller.AddObjectById(member->id);
        controller.AddObject(member);
        const uint8_t steps = in.Raw<uint8_t>() % 16;
        // The bound is inclusive, so there are 1 to 16 steps and even an empty input runs one.
        for (uint8_t step = 0; step <= steps; ++step)
        {
            AITIME().IncCount();
            const GameObjectPtr job = jobs[in.Raw<uint8_t>() % jobs.size()];
            // The code is drawn apart from the job, so ANIM_IRRIGATE may meet a job whose only
            // flag is "door".
            const AnimCode code = kJobCodes[in.Raw<uint8_t>() % kJobCodes.size()];
            controller.Update(member);
            controller.DoWorkStep(member, job);
            controller.ReportStatus(member, in.Raw<uint8_t>() % 6);
            float value = 0.0f;
            controller.GetNeedOffer(member, job, NEED_WORK, value);
            controller.QueryObjectPair(member, job, code, value);
            controller.FindObjectFor(job, code);
            controller.EquipTool(member, code);
        }
        // The controllers outlive this input, and the next one registers a new member under id 1,
        // so this one is taken out first.
        controller.RemoveObjectById(member->id);
    }
    // The block has closed, so the local pointers to the member, jobs and post are gone before the
    // manager drops its objects.
    GAMEOBJECTMANAGER().RemoveAllObjects();
    return 0;
}
