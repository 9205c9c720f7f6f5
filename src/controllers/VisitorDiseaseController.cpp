/*
 * Makes a visitor ill when the vehicle it rides accelerates beyond its tolerance. Update filters
 * out visitors that cannot fall ill, picks the severity, draws against CHANCEDISEASE, then chooses
 * among the visitor's own diseases of that severity. It stores the result in DISEASE and passes it
 * to the ride's blog. PostDiseaseMessage reads DISEASE back for the player's message; Update does
 * not call it.
 */
#include "controllers/VisitorDiseaseController.h"

#include "actors/actor/ActorConditions.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectEvaluations.h"
#include "actors/visitor/DiseaseTable.h"
#include "ai/codes/NeedCodes.h"
#include "core/LanguageImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/MessageSystemLink.h"

#include <algorithm>
#include <vector>

namespace {
// The ride the vehicle belongs to: its parent, else its home.
GameObjectPtr FindRideOf(const GameObject& vehicle)
{
    // A parent id that finds no object falls through to the home id, so the result is null only
    // when both fail.
    const GameObjectManager& objects = GAMEOBJECTMANAGER();
    if (const uint32_t* parentId = vehicle.FindVariableQuiet<uint32_t>(PARENTID))
    {
        if (GameObjectPtr ride = objects.FindObject(*parentId))
        {
            return ride;
        }
    }
    const uint32_t* homeId = vehicle.FindVariableQuiet<uint32_t>(HOMEID);
    return homeId ? objects.FindObject(*homeId) : GameObjectPtr();
}

void NoteDiseaseAtRide(GameObject& visitor, const GameObject& vehicle, const String& disease)
{
    const GameObjectPtr ride = FindRideOf(vehicle);
    if (!ride || !FlagOf(*ride, BLOG))
    {
        return;
    }
    // A ride without the label list gets no entry, and a disease already among its labels is not
    // entered again.
    const auto* labels = ride->FindVariableQuiet<STDvector<String>>(BLOGTEXTLABELLIST);
    if (!labels || std::find(labels->begin(), labels->end(), disease) != labels->end())
    {
        return;
    }
    AddBlogEntry(ride, disease, WString(), visitor.GetVariable<WString>(OBJECTNAME), 0.0f,
                 visitor.GetVariable<uint32_t>(ATTRACTIVENESSLEVEL));
}
} // namespace

void VisitorDiseaseController::Update(GameObjectPtr visitor)
{
    if (!visitor)
    {
        return;
    }
    const auto* diseases = visitor->FindVariableQuiet<STDvector<String>>(DISEASELIST);
    const float* tolerated = visitor->FindVariableQuiet<float>(MAXACCELERATION);
    const GameObjectPtr vehicle = GetInteractor(visitor);
    // A severe disease blocks a new one, but a light disease does not and can be replaced.
    if (!diseases || !tolerated || !vehicle || !FlagOf(*vehicle, VEHICLE) ||
        HasSevereDisease(visitor))
    {
        return;
    }
    const float acceleration = visitor->GetVariable<float>(MOUNTEDACCELERATION);
    if (acceleration <= *tolerated)
    {
        return;
    }
    // With a tolerance of 2, an acceleration of 2.5 is still light and 2.6 is severe.
    const String cureClass(acceleration > 1.25f * *tolerated ? "severedisease" : "lightdisease");
    MTRand& random = MTRAND();
    const double draw = random.NextReal(1.0);
    // The chance must exceed the draw: with a draw of 0.3, a chance of 0.3 leaves the visitor
    // healthy.
    if (visitor->GetVariable<float>(CHANCEDISEASE) <= draw)
    {
        return;
    }
    // The pointers refer into the visitor's DISEASELIST, which must stay unchanged until the
    // choice below is copied.
    std::vector<const String*> candidates;
    for (const String& disease : *diseases)
    {
        String cure;
        if (DISEASETABLE().GetDiseaseCure(disease, cure) && cure == cureClass)
        {
            candidates.push_back(&disease);
        }
    }
    // This return also keeps size() - 1 below from wrapping around on an empty list.
    if (candidates.empty())
    {
        return;
    }
    const String disease =
        *candidates[random.NextUpTo(static_cast<uint32_t>(candidates.size() - 1))];
    visitor->GetVariable<String>(DISEASE) = disease;
    if (float* relaxed = visitor->FindVariableQuiet<float>(NeedCodes::SatKey[NEED_RELAX]))
    {
        *relaxed = 0.0f;
    }
    NoteDiseaseAtRide(*visitor, *vehicle, disease);
}

void PostDiseaseMessage(GameObjectPtr object)
{
    const String* disease = object ? object->FindVariableQuiet<String>(DISEASE) : nullptr;
    MessageSystemLink* messages = PARKSERVICES().messages;
    if (!disease || disease->empty() || !messages)
    {
        return;
    }
    // The disease's name doubles as the key of its display text.
    const WString name = NarrowToWide(*disease);
    const WString text = LANGUAGE().GetText(name.c_str());
    messages->PostMessageWithTwoParameters(u"disease", object->id,
                                           object->GetVariable<WString>(OBJECTNAME), text);
}
