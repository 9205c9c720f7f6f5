/*
 * Answers questions about an actor's health, breeding, path and need levels from its variables and
 * links, without writing to it. A null actor or a missing variable gives a neutral answer: false,
 * or 1 for a level. The disease questions share DiseaseOf, which takes a reference and so needs
 * its callers to check for null first.
 */
#include "actors/actor/ActorConditions.h"

#include "actors/actor/ActorVariables.h"
#include "actors/actor/NeedMeans.h"
#include "actors/actor/ObjectEvaluations.h"
#include "actors/visitor/DiseaseTable.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "objects/GameObjectManager.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <span>

namespace {
// A month of the hatch period in game days.
constexpr int64_t kDaysPerMonth = 30;

// The mean of the levels the actor has among the needs; 1 (nothing lacking)
// when it has none of them.
float MeanLevel(const GameObject& actor, std::span<const NeedCode> needs)
{
    return MeanNeedValue(actor, NeedCodes::SatKey, needs).value_or(1.0f);
}
} // namespace

// Through a handle: a visitor's step asks on every update.
const String& DiseaseOf(GameObject& actor)
{
    // Static because a reference to it is returned and must outlive the call.
    static const String none;
    const String* disease = FindHot<DISEASE, String>(actor);
    return disease ? *disease : none;
}

bool HasPath(GameObjectPtr actor)
{
    // A path with a single entry counts as none.
    return actor && actor->GetPath() && actor->GetPath()->size() > 1;
}

bool IsDiseased(GameObjectPtr actor)
{
    return actor && !DiseaseOf(*actor).empty();
}

bool HasSevereDisease(GameObjectPtr actor)
{
    if (!actor)
    {
        return false;
    }
    return IsSevereDisease(DiseaseOf(*actor));
}

bool IsSevereDisease(const String& disease)
{
    // Severity is read from the cure text in the disease table; a disease the table does not know
    // is not severe.
    String cure;
    return !disease.empty() && DISEASETABLE().GetDiseaseCure(disease, cure) &&
           cure == "severedisease";
}

bool HasCopulateNeed(GameObjectPtr actor)
{
    // The size check must come before the indexing. Having the need is enough; its level is not
    // looked at.
    return actor && static_cast<size_t>(NEED_COPULATE) < NeedCodes::NeedKey.size() &&
           actor->FindVariableQuiet<float>(NeedCodes::NeedKey[NEED_COPULATE]) != nullptr;
}

bool IsInHatchPeriod(GameObjectPtr actor)
{
    const int64_t* age = actor ? actor->FindVariableQuiet<int64_t>(LIFECOUNT) : nullptr;
    if (!age)
    {
        return false;
    }
    // In 64 bits: a long period times the ticks of a month overflows 32.
    const int64_t months = VariableOr<int32_t>(*actor, DURATIONHATCH, 0);
    // With a duration of 2 and 1000 ticks a day the limit is 2 * 30 * 1000 = 60000: age 59999 is
    // inside, 60000 is not. A missing duration gives a limit of 0.
    return *age < months * kDaysPerMonth * GLOBALDATE().GetTicksPerDay();
}

bool IsPregnant(GameObjectPtr actor)
{
    const int64_t* count = actor ? actor->FindVariableQuiet<int64_t>(GESTATIONCOUNT) : nullptr;
    // The variable alone does not mean pregnancy: -1 stands for none, while 0 already counts.
    return count && *count != -1;
}

bool IsSameKind(GameObjectPtr a, GameObjectPtr b)
{
    const String* first = a ? a->FindVariableQuiet<String>(KIND) : nullptr;
    const String* second = b ? b->FindVariableQuiet<String>(KIND) : nullptr;
    // Two objects that both lack KIND are not the same kind.
    return first && second && *first == *second;
}

bool IsRiddenByLinkedObject(GameObjectPtr actor)
{
    GameObjectPtr linked;
    // The order matters: GetObject fills linked before the later tests read it. The link must hold
    // both ways, the linked object naming this actor as its interactor.
    return actor && GAMEOBJECTMANAGER().GetObject(GetLinkedObjectId(actor, 0), linked) &&
           IsAnimationOfKind7(linked) &&
           VariableOr<uint32_t>(*linked, INTERACTORID, 0) == actor->id;
}

float AverageFoodLevel(GameObjectPtr actor)
{
    if (!actor)
    {
        return 1.0f;
    }
    // Lactation selects which food needs enter the mean.
    return MeanLevel(*actor, AnimalFoodNeeds(IsLactating(actor)));
}

float AverageCareLevel(GameObjectPtr actor)
{
    return actor ? MeanLevel(*actor, kGroomingNeeds) : 1.0f;
}
