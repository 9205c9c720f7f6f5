/*
 * Creates objects at emitters and links each one to its emitter, so that later counts can find it.
 * AddObject makes its attempts when an emitter joins, Update serves permanent emitters, and
 * FillAfterLoad serves those with a park-wide minimum. The last two go through TryEmit, which
 * decides whether an object is wanted; all three end in Emit, which checks the upper limits before
 * creating anything. FindTarget supplies the record and folder for both the counting and the
 * creation, so a change of state changes what is counted too.
 */
#include "controllers/animation/EmitterController.h"

#include "actors/actor/ActorController.h"
#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorVariables.h"
#include "ai/AISystemImpl.h"
#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"
#include "park/online/UserManagerLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
ErrorImpl& EmitterLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\EmitterController", line);
}

// An emitter keeps a handful of objects; a count from a damaged record or
// save would otherwise make adding the emitter loop for billions of attempts.
constexpr uint32_t kMostAttempts = 1000;

uint32_t EmitterCountOf(const GameObject& emitter)
{
    // An emitter that sets no count makes one attempt and keeps one object.
    return VariableOr<uint32_t>(emitter, EMITTERCOUNT, 1);
}

// The emitter's offset turned by its heading a: local x runs along the facing
// (cos a, -sin a), local y along (sin a, cos a).
NiPoint3 BirthPoint(const GameObject& emitter)
{
    NiPoint3 point = PointOf(emitter, TRANSLATION);
    if (const NiPoint3* offset = emitter.FindVariableQuiet<NiPoint3>(EMITTEROFFSET))
    {
        const float heading = PointOf(emitter, ROTATION).z;
        const float c = std::cos(heading);
        const float s = std::sin(heading);
        // At heading 0 the offset is added unchanged. At a quarter turn an offset of (1, 0)
        // becomes (0, -1), and (0, 2) becomes (2, 0). Height is not affected.
        point += NiPoint3(offset->x * c + offset->y * s, -offset->x * s + offset->y * c, offset->z);
    }
    return point;
}
} // namespace

bool EmitterController::Initialize()
{
    // Without a configured chance, emitters that have none of their own pass each draw.
    m_chanceEmission = 1.0f;
    if (m_config.HasVariable<float>("chanceemission"))
    {
        bool found = false;
        m_chanceEmission = m_config.Get<float>("chanceemission", found, 1.0f);
    }
    return true;
}

bool EmitterController::AddObject(GameObjectPtr emitter)
{
    // The emitter is still accepted while the guard is active; it just emits nothing at this
    // point.
    if (!emitter || IsAIGuardActive())
    {
        return true;
    }
    const uint32_t* globalMin = emitter->FindVariableQuiet<uint32_t>(EMITTERGLOBALMIN);
    const uint32_t* globalMax = emitter->FindVariableQuiet<uint32_t>(EMITTERGLOBALMAX);
    // The contradiction is only logged. The maximum then wins, since Emit enforces it even when
    // TryEmit finds the kind below its minimum.
    if (globalMin && globalMax && *globalMin > *globalMax)
    {
        ERRORLOG()
            .At(u"EmitterController", 73)
            .Debug("Inconsistency: Min (#) > Max (#) @ #\\#", *globalMin, *globalMax,
                   emitter->recordName, emitter->folderName);
    }
    uint32_t attempts = EmitterCountOf(*emitter);
    if (attempts > kMostAttempts)
    {
        EmitterLog(__LINE__).Console("Emitter # count # held to #", emitter->recordName, attempts,
                                     kMostAttempts);
        attempts = kMostAttempts;
    }
    for (uint32_t i = 0; i < attempts; ++i)
    {
        // These attempts bypass TryEmit, so EMITTERCOUNT acts as the number of draws: a count of 4
        // with chance 0.5 gives two objects on average. Emit's own limits still apply.
        if (DrawEmission(*emitter))
        {
            Emit(emitter);
        }
    }
    return true;
}

void EmitterController::Update(GameObjectPtr emitter)
{
    if (emitter && !IsAIGuardActive())
    {
        // Unforced, so an emitter that is not permanent does nothing here, even when its kind is
        // below the minimum.
        TryEmit(emitter, false);
    }
}

void EmitterController::FillAfterLoad()
{
    auto* controller = dynamic_cast<EmitterController*>(AISYSTEM().GetController(kKind));
    if (!controller)
    {
        return;
    }
    // The emitters are collected before any of them emits, so creating objects cannot disturb the
    // walk over the controller's list.
    std::vector<GameObjectPtr> emitters;
    Iterator it;
    for (GameObjectPtr emitter = controller->GetFirstObject(it); emitter;
         emitter = controller->GetNextObject(it))
    {
        emitters.push_back(emitter);
    }
    MTRand& random = MTRAND();
    while (!emitters.empty())
    {
        const auto pick = random.NextUpTo(static_cast<uint32_t>(emitters.size() - 1));
        const GameObjectPtr emitter = emitters[pick];
        // Each emitter gets one turn and emits at most one object. With a minimum of 3, one object
        // present and five non-permanent emitters with room, the first two picks emit and the
        // other three find the minimum met.
        emitters.erase(emitters.begin() + pick);
        if (emitter->HasVariable<uint32_t>(EMITTERGLOBALMIN))
        {
            controller->TryEmit(emitter, true);
        }
    }
}

uint32_t EmitterController::CountEmitted(GameObjectPtr emitter) const
{
    Target target;
    const auto* linked =
        emitter ? emitter->FindVariableQuiet<STDvector<uint32_t>>(LINKEDOBJECTS) : nullptr;
    // An emitter with no links or no current target counts as keeping nothing.
    if (!linked || !FindTarget(*emitter, target))
    {
        return 0;
    }
    const GameObjectManager& objects = GAMEOBJECTMANAGER();
    return static_cast<uint32_t>(std::count_if(linked->begin(), linked->end(), [&](uint32_t id) {
        const GameObjectPtr object = objects.FindObject(id);
        // Ids that no longer find an object are skipped, as are linked objects of another kind,
        // such as those emitted for an earlier state.
        return object && object->recordName == target.record && object->folderName == target.folder;
    }));
}

uint32_t EmitterController::CountEmittedOfKind(const WString& record, const WString& folder) const
{
    uint32_t count = 0;
    Iterator it;
    for (GameObjectPtr emitter = GetFirstObject(it); emitter; emitter = GetNextObject(it))
    {
        Target target;
        // Only emitters that currently aim at this kind contribute. Objects of the kind that are
        // not linked to such an emitter are not counted.
        if (FindTarget(*emitter, target) && target.record == record && target.folder == folder)
        {
            count += CountEmitted(emitter);
        }
    }
    return count;
}

void EmitterController::TryEmit(GameObjectPtr emitter, bool forced)
{
    const bool permanent = FlagOf(*emitter, EMITTERPERMANENT);
    if (!forced && !permanent)
    {
        return;
    }
    bool below = false;
    if (const uint32_t* globalMin = emitter->FindVariableQuiet<uint32_t>(EMITTERGLOBALMIN))
    {
        Target target;
        // Without a current target the kind cannot be below its minimum, so a non-permanent
        // emitter stops at the next check.
        below = FindTarget(*emitter, target) &&
                CountEmittedOfKind(target.record, target.folder) < *globalMin;
    }
    if (!permanent && !below)
    {
        return;
    }
    // This limit holds even when the kind is below its minimum; other emitters must then supply
    // the rest.
    if (CountEmitted(emitter) >= EmitterCountOf(*emitter))
    {
        return;
    }
    // Being below the minimum overrides a failed draw, so even a small chance does not delay
    // filling up.
    if (DrawEmission(*emitter) || below)
    {
        Emit(emitter);
    }
}

void EmitterController::Emit(GameObjectPtr emitter)
{
    if (!emitter->HasVariable<STDvector<String>>(EMITTERTARGET))
    {
        EmitterLog(__LINE__).Console("Emitter # has no target defined", emitter->recordName);
        return;
    }
    Target target;
    // A missing target list is logged above, while a state without an entry is an ordinary case
    // and passes silently.
    if (!FindTarget(*emitter, target))
    {
        return;
    }
    const uint32_t* globalMax = emitter->FindVariableQuiet<uint32_t>(EMITTERGLOBALMAX);
    if (globalMax && CountEmittedOfKind(target.record, target.folder) >= *globalMax)
    {
        return;
    }
    const uint32_t* max = emitter->FindVariableQuiet<uint32_t>(EMITTERMAX);
    // EMITTERMAX is compared with the emitter's linked object count, whereas EMITTERCOUNT in
    // TryEmit covers only objects of the current target.
    if (max && GetLinkedObjectCount(emitter) >= *max)
    {
        return;
    }
    if (IsAnimalRecord(target))
    {
        const UserManagerLink* users = PARKSERVICES().users;
        // The animal limit applies only with a user service and an avatar, and a limit of 0
        // switches it off.
        if (users && users->GetAvatar() && users->GetAnimalLimit() != 0 &&
            users->GetAvatarAnimalCount() >= users->GetAnimalLimit())
        {
            EmitterLog(__LINE__).Console(
                "Emitter # can't emit any more objects, maximum of user animals is reached",
                emitter->recordName);
            return;
        }
    }
    const GameObjectPtr born =
        AppGameObject::CreateObject(target.record, target.folder, BirthPoint(*emitter),
                                    PointOf(*emitter, ROTATION).z, true, 0, 0, 0);
    if (!born)
    {
        return;
    }
    // The link is what CountEmitted looks for; without it the object would count toward no limit
    // and the emitter would keep producing.
    LinkObjects(born, emitter);
    SetGravityMode(born, true);
}

bool EmitterController::DrawEmission(const GameObject& emitter) const
{
    // The emitter's own chance takes precedence over the controller's. Values above 1 are cut to
    // 1.
    const float chance =
        std::min(VariableOr<float>(emitter, CHANCEEMISSION, m_chanceEmission), 1.0f);
    return static_cast<double>(chance) >= MTRAND().NextReal(1.0);
}

bool EmitterController::FindTarget(const GameObject& emitter, Target& target)
{
    const auto* records = emitter.FindVariableQuiet<STDvector<String>>(EMITTERTARGET);
    if (!records)
    {
        return false;
    }
    // Without a state list the first entry is used in every state.
    size_t index = 0;
    if (const auto* states = emitter.FindVariableQuiet<STDvector<String>>(EMITTERSTATE))
    {
        const LocationStatesLink* locations = PARKSERVICES().locationStates;
        const String current = locations ? locations->GetCurrentStateName() : String();
        const auto found = std::find(states->begin(), states->end(), current);
        if (found == states->end())
        {
            return false;
        }
        // The lists run in parallel: with states "day" and "night" and "night" current, index 1
        // picks the second target and the second folder.
        index = static_cast<size_t>(found - states->begin());
    }
    // The folder list is optional: only a list that is present must reach the entry.
    const auto* folders = emitter.FindVariableQuiet<STDvector<String>>(EMITTERFOLDER);
    if (index >= records->size() || (folders && index >= folders->size()))
    {
        return false;
    }
    target.record = NarrowToWide((*records)[index]);
    // Without a folder list the target is looked up in the emitter's own folder.
    target.folder = folders ? NarrowToWide((*folders)[index]) : emitter.folderName;
    return true;
}

bool EmitterController::IsAnimalRecord(const Target& target)
{
    DataImpl& data = DATA();
    // Selecting moves the current record of the shared DATA() object, which the next call reads,
    // so the two must stay together.
    if (!data.SelectFolderRecord(target.folder, target.record))
    {
        return false;
    }
    const DataImpl::ParameterMap* record = data.GetCurrentRecord();
    return record && record->contains("animal");
}
