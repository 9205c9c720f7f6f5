#pragma once
// The work report of the staff kinds: which listed jobs the member cannot
// reach and whether jobs are neglected, shown as its indication (message
// count 0: the first text only) or queued as up to that many local messages
// for its info panel. A member with nothing to report queues "happy", and a
// bored idle one "bored" besides in the message form.

#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class ActorController;
class GameObject;

// A listed job and the value remembered for it (0 when the value list is
// shorter than the list).
struct WorkEntry
{
    uint32_t id;
    float remembered;
};
// A staff member's jobs sit in two lists of the need "work": the actors it
// cares for in LISTWORKACTOR and the objects in the need's own list
// ("listwork"). Both, actors first, each in list order.
std::vector<WorkEntry> GetWorkEntries(const GameObject& staff);
// The value remembered for the object; 0 when it is not listed.
float RememberedWorkValue(const GameObject& staff, uint32_t objectId);

// One pass over the member's work list.
struct WorkReportPass
{
    // The pass looks only at objects with one of these flags; none: at all.
    std::array<const HashKey*, 2> kinds;
    // A job above this offer is neglected; two or more give the bad text.
    float neglectThreshold;
    // The object's OBJECTNAME is the blocked text's parameter.
    const char16_t* blocked;
    // The blocked text of a WASTECONTAINER; null: the blocked text.
    const char16_t* blockedContainer;
    const char16_t* bad;
};

void ReportStaffWork(ActorController& controller, GameObjectPtr staff, int32_t messageCount,
                     std::span<const WorkReportPass> passes);
