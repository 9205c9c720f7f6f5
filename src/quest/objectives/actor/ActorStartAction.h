#pragma once
// Fulfilled when the avatar starts the given action (or a variant of it) on
// a selected object, or on any object when none is selected. As an event it
// carries the action code and the object's id.

#include "quest/objectives/AppObjectObjective.h"

#include <cstdint>

struct ObjectiveEvent;

class ActorStartAction : public AppObjectObjective
{
public:
    ActorStartAction() : AppObjectObjective(405, false) {}
    static std::unique_ptr<Objective> BuildEvent(const ObjectiveEvent& event);

    bool Evaluate(const Objective& event) override;
    bool LoadParameters(XMLDocument* xml) override;
    bool SaveParameters(XMLDocument* xml) override;

    // Whether a started action is the wanted one: the same code, or a variant
    // of it (one level of the base-action table).
    static bool MatchesAction(uint32_t wanted, uint32_t code);
    // The required "objectanim" tag, an action by name: a name outside the
    // table reads as code 0, a code outside it writes as an empty name.
    static bool ReadAnim(XMLDocument& xml, uint32_t& code);
    static bool WriteAnim(XMLDocument& xml, uint32_t code);

    uint32_t m_ulObjectAnim = 0;
    uint32_t m_ulObjectId = 0;
};
