/*
 * Adds wear to objects and mirrors it in blog entries and the shown indication. Update raises
 * DECAY and passes it, for three sorts of facility, to ShowDecayState, which sorts it into normal,
 * high and total.
 */
#include "controllers/DecayController.h"

#include "actors/actor/ActorController.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectEvaluations.h"
#include "controllers/animation/AnimationTime.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

#include <algorithm>

namespace {
const String kHighDecay("highdecay");
const String kTotalDecay("totaldecay");

bool IsOneOf(const WString& text, std::initializer_list<std::u16string_view> texts)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&text](std::u16string_view t) { return std::u16string_view(text) == t; });
}
} // namespace

void DecayController::Update(GameObjectPtr object)
{
    if (!object || IsAIGuardActive())
    {
        return;
    }
    float& decay = object->GetVariable<float>(DECAY);
    if (FlagOf(*object, OPEN))
    {
        // The cap gives exactly 1.0f, which the equality test in ShowDecayState relies on. DECAY
        // 0.98 with speed 0.1 over half a game day would be 1.03 and becomes 1.
        decay = std::min(decay + object->GetVariable<float>(DECAYSPEED) * GameDaysPerUpdate(*this),
                         1.0f);
    }
    // Outside the OPEN test, so a closed facility stops wearing but its display is still kept up
    // to date.
    if (FlagOf(*object, SERVICE) || FlagOf(*object, RIDE) || FlagOf(*object, ENTERTAINMENT))
    {
        ShowDecayState(object, decay);
    }
}

void DecayController::ShowDecayState(GameObjectPtr facility, float decay)
{
    const bool total = decay == 1.0f;
    // The two states exclude each other: 0.5 is neither, 0.51 is high, 1 is total only.
    const bool high = decay > 0.5f && !total;
    if (high)
    {
        AddBlogEntryOnce(facility, kHighDecay, WString(), u"highdecay");
    }
    if (total)
    {
        AddBlogEntryOnce(facility, kTotalDecay, WString(), u"totaldecay");
    }
    WString shown;
    if (!GetIndicationVisualisation(facility, shown))
    {
        return;
    }
    if (!total)
    {
        RemoveBlogEntry(facility, kTotalDecay);
    }
    else if (IsOneOf(shown, {u"", u"closed", u"repair"}))
    {
        // Replaces only the listed texts, so an indication set for another reason stays.
        SetIndicationVisualisation(facility, u"breakdown");
    }
    if (!high)
    {
        RemoveBlogEntry(facility, kHighDecay);
    }
    else if (IsOneOf(shown, {u"", u"closed", u"breakdown"}))
    {
        SetIndicationVisualisation(facility, u"repair");
    }
    if (!high && !total && IsOneOf(shown, {u"breakdown", u"repair"}))
    {
        SetIndicationVisualisation(facility, WString());
    }
}
