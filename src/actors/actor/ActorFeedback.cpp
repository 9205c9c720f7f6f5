/*
 * Turns changes in an actor's needs and skills into sounds, messages and the text held in
 * INDICATIONOBJECTVISUALISATION. A met need, a rising need and the regular update each have their
 * own entry point, and all three write that one variable. The update therefore reads the text back
 * as a need name: text that names a need may be replaced or cleared, while other text is left
 * alone. Under the location service role these three entry points do nothing.
 */
#include "actors/actor/ActorFeedback.h"

#include "actors/actor/ActorNeeds.h"
#include "actors/actor/ActorVariables.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/ServiceNotice.h"
#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/AudioSystemLink.h"
#include "park/ui/FocusSystem.h"
#include "park/ui/MessageSystemLink.h"

namespace {
// An indication is shown for a care need below this level (a cure at any level).
constexpr float kIndicationLevel = 0.5f;

String CurrentStateName()
{
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    // Without the service the name is empty, which IsCareLocation answers with false.
    return states ? states->GetCurrentStateName() : String();
}

// The places where an actor is cared for.
bool IsCareLocation(const String& state)
{
    return state == "stabling" || state == "training" || state == "medicroom";
}

bool HasFocus(const GameObject& actor)
{
    const FocusSystem* focus = PARKSERVICES().focus;
    if (!focus)
    {
        return false;
    }
    const std::vector<uint32_t> ids = focus->GetFocusedIds();
    // Only the first focused id counts; an actor further down the list does not have the focus.
    return !ids.empty() && ids.front() == actor.id;
}

// The wide form of the actor's string variable of the key, when it has one.
bool FindIndicationText(const GameObject& actor, HashKey key, WString& text)
{
    // A zero key means the need has no such text, and the variable lookup is skipped.
    const String* value = key ? actor.FindVariableQuiet<String>(key) : nullptr;
    if (!value)
    {
        return false;
    }
    text = NarrowToWide(*value);
    return true;
}

void SetIndication(GameObject& actor, const WString& text)
{
    WString* indication = actor.FindVariableQuiet<WString>(INDICATIONOBJECTVISUALISATION);
    // Unchanged text is not written again, and an actor without the variable is passed over.
    if (indication && *indication != text)
    {
        *indication = text;
    }
}

void PlayNeedSound(GameObject& actor, NeedCode need)
{
    AudioSystemLink* audio = PARKSERVICES().audio;
    // The need indexes a table directly, so callers must have checked it with IsKnownNeed, as
    // ShowNeedFeedback does.
    const HashKey sound = NeedCodes::SoundSatisfiedKey[need];
    // The sound is meant to be heard only where actors are cared for or when this actor has the
    // focus.
    if (!audio || !sound || !(IsCareLocation(CurrentStateName()) || HasFocus(actor)))
    {
        return;
    }
    if (const AudioSystemLink::SoundId id = audio->FindObjectSound(actor.id, sound))
    {
        audio->PlayObjectSound(id, actor, false);
    }
}

// The need whose name the indication shows; 0 when it shows something else.
NeedCode NeedOfIndication(const WString& indication)
{
    NeedCode need = NEED_NONE;
    if (indication.empty() || !NeedCodes::FindCode(WideToNarrow(indication), need))
    {
        return NEED_NONE;
    }
    return need;
}

// The user's actors show their needs; others only a disease.
bool BelongsToUser(const GameObject& actor)
{
    const UserManagerLink* users = PARKSERVICES().users;
    // The avatar stays null when there is no user service, so the test of avatar below also
    // protects the use of users.
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    return avatar && users->IsInUserActorList(*avatar, actor.id);
}
} // namespace

void PostMessageForActor(const char16_t* key, const GameObject& actor)
{
    MessageSystemLink* messages = PARKSERVICES().messages;
    if (!AvailableOrReport(messages, u"Source\\ActorFeedback", __LINE__, "message system"))
    {
        return;
    }
    // An actor without OBJECTNAME is reported with an empty name.
    messages->PostMessageForObject(key, actor.id, VariableOr<WString>(actor, OBJECTNAME, {}));
}

bool ShowNeedFeedback(GameObjectPtr actor, NeedCode need)
{
    if (!actor || !IsKnownNeed(need) || TestAppFlag(kLocationServiceRole))
    {
        return false;
    }
    GameObject& self = *actor;
    PlayNeedSound(self, need);
    WString text;
    // The text for a met need wins when the actor has one. Otherwise the text for the rising need
    // is cleared, but only if it is the one showing, so an unrelated indication survives.
    if (FindIndicationText(self, NeedCodes::IndicationSatisfiedKey[need], text))
    {
        SetIndication(self, text);
    }
    else if (FindIndicationText(self, NeedCodes::IndicationIncreaseKey[need], text) &&
             VariableOr<WString>(self, INDICATIONOBJECTVISUALISATION, {}) == text)
    {
        SetIndication(self, WString());
    }
    return false;
}

void ProgressActorSkills(GameObjectPtr actor, NeedCode need, float amount, float stepSeconds)
{
    if (!actor || TestAppFlag(kLocationServiceRole))
    {
        return;
    }
    GameObject& self = *actor;
    const auto* anims = self.FindVariableQuiet<STDvector<AnimCode>>(SKILLPROGRESSANIMLIST);
    const auto* speeds = self.FindVariableQuiet<STDvector<float>>(SKILLPROGRESSSPEEDLIST);
    auto* progress = self.FindVariableQuiet<STDvector<float>>(SKILLPROGRESSLIST);
    // The three lists are parallel, with one index per skill. If one is missing or the lengths
    // differ, no skill progresses, but the indication below is still handled.
    if (anims && speeds && progress && !anims->empty() && anims->size() == speeds->size() &&
        anims->size() == progress->size())
    {
        const AnimCode current = VariableOr<AnimCode>(self, ANIMATION, ANIM_NONE);
        // The range is checked because the animation is used as a table index. The base code lets
        // a skill listed under the base animation progress during its variants too.
        const AnimCode alternative =
            current > 0 && current < AnimCodes::kCount ? AnimCodes::BaseCode[current] : ANIM_NONE;
        for (size_t i = 0; i < anims->size(); ++i)
        {
            // Finished skills are passed over, so when two entries share an animation the second
            // begins to progress once the first has reached 1.
            if (((*anims)[i] != current && (*anims)[i] != alternative) || !((*progress)[i] < 1.0f))
            {
                continue;
            }
            (*progress)[i] += (*speeds)[i] * stepSeconds;
            // Progress of 0.995 with speed 0.02 and a step of 0.5 seconds gives 1.005, which is
            // cut to 1. The skill is skipped from then on, so its message is posted once.
            if ((*progress)[i] >= 1.0f)
            {
                (*progress)[i] = 1.0f;
                PostMessageForActor(u"skillupgrade", self);
                // The active list comes from data or a save: it may be shorter.
                auto* active = self.FindVariableQuiet<STDvector<bool>>(SKILLACTIVELIST);
                if (active && i < active->size())
                {
                    (*active)[i] = true;
                }
            }
            // At most one skill progresses per step: the first unfinished one that matches the
            // animation.
            break;
        }
    }
    WString text;
    // The amount only decides whether the rising need is shown; skill progress above depends on
    // speed and time alone.
    if (amount > 0.0f && IsKnownNeed(need) &&
        FindIndicationText(self, NeedCodes::IndicationIncreaseKey[need], text))
    {
        SetIndication(self, text);
    }
}

void UpdateActorIndication(GameObjectPtr actor)
{
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    if (!actor || !states || TestAppFlag(kLocationServiceRole))
    {
        return;
    }
    GameObject& self = *actor;
    const String state = states->GetCurrentStateName();
    const WString* indication = self.FindVariableQuiet<WString>(INDICATIONOBJECTVISUALISATION);
    if (!indication || !states->NamesLocationState(state))
    {
        return;
    }
    const NeedCode shown = NeedOfIndication(*indication);
    if (IsCareLocation(state))
    {
        // In a care location the need symbol is taken away, but text that names no need stays.
        if (shown != NEED_NONE)
        {
            SetIndication(self, WString());
        }
        return;
    }
    const AnimCode animation = VariableOr<AnimCode>(self, ANIMATION, ANIM_NONE);
    const NeedCode busyWith =
        animation > 0 && animation < AnimCodes::kCount ? NeedCodes::AnimNeed[animation] : NEED_NONE;
    // While the current animation serves the very need that is shown, the symbol stays as it is,
    // whatever the level.
    if (busyWith != NEED_NONE && busyWith == shown)
    {
        return;
    }
    float level = 0.0f;
    const NeedCode pressing = GetMostPressingCareNeed(actor, level);
    // A care need at 0.4 is shown and one at 0.5 is not; a need for a cure is shown at any level.
    if (pressing != NEED_NONE && (level < kIndicationLevel || pressing == NEED_CURE))
    {
        const bool standalone = !TestAppFlag(kClientRole | kLocationServiceRole);
        // Leaves the current text untouched, rather than clearing it, for an actor that is not the
        // user's.
        if (standalone && pressing != NEED_CURE && !BelongsToUser(self))
        {
            return;
        }
        // Only an empty indication or another need's name is replaced, so text of a different kind
        // is not overwritten.
        if (indication->empty() || shown != NEED_NONE)
        {
            SetIndication(self, NarrowToWide(GetNeedName(pressing)));
        }
        return;
    }
    // Nothing is pressing any more, so a need symbol left from before is removed.
    if (shown != NEED_NONE)
    {
        SetIndication(self, WString());
    }
}
