/*
 * Turns the jobs in a staff member's work lists into its status, shown as one indication or as a
 * limited number of local messages. ReportStaffWork clears the old status and runs the passes in
 * table order. Each pass goes through the entries, looking for an unreachable job and counting
 * neglected ones, and writes through a shared WorkReport that tells when to stop. Only when no
 * pass had anything to say does the member count as content.
 */
#include "actors/staff/StaffWorkReport.h"

#include "actors/actor/ActorController.h"
#include "actors/actor/ActorVariables.h"
#include "actors/candidates/CandidateListKeys.h"
#include "actors/messages/LocalMessages.h"
#include "ai/codes/NeedCodes.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

namespace {
// A neglect count from this on gives the pass's bad text.
constexpr int32_t kNeglectedJobs = 2;
// Below this satisfaction with work an idling member is bored.
constexpr float kBoredWork = 0.1f;

// Null slots in the kinds are skipped; a pass with no kind set looks at every object, otherwise
// one matching flag is enough.
bool PassLooksAt(const WorkReportPass& pass, const GameObject& object)
{
    bool filtered = false;
    for (const HashKey* kind : pass.kinds)
    {
        if (kind)
        {
            filtered = true;
            if (FlagOf(object, *kind))
            {
                return true;
            }
        }
    }
    return !filtered;
}

// One instance serves all passes of a report, so its count and its nothing-yet flag carry over
// from pass to pass.
class WorkReport
{
public:
    WorkReport(GameObjectPtr staff, int32_t messageCount)
        : m_staff(std::move(staff)), m_messageCount(messageCount)
    {
    }

    // Shows or queues the text; true when the report is complete.
    bool Add(const char16_t* key, const WString* parameter)
    {
        if (m_messageCount > 0)
        {
            if (parameter)
            {
                PostLocalMessageWithParameter(key, m_staff->id, *parameter);
            }
            else
            {
                PostLocalMessage(key, m_staff->id);
            }
        }
        else
        {
            SetIndicationVisualisation(m_staff, key);
        }
        m_nothingYet = false;
        // With a message count of 0 the first text completes the report, so no later pass replaces
        // the indication; with 3 the third text does.
        return ++m_count >= m_messageCount;
    }
    bool NothingYet() const { return m_nothingYet; }

private:
    GameObjectPtr m_staff;
    int32_t m_messageCount;
    int32_t m_count = 0;
    bool m_nothingYet = true;
};

// One pass; true when the report is complete.
bool RunPass(ActorController& controller, const GameObjectPtr& staff, const WorkReportPass& pass,
             WorkReport& report)
{
    int32_t neglected = 0;
    for (const WorkEntry& entry : GetWorkEntries(*staff))
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(entry.id);
        if (!object || !PassLooksAt(pass, *object))
        {
            continue;
        }
        float value = 0.0f;
        const AnimCode code = controller.GetNeedOffer(staff, object, NEED_WORK, value);
        // A remembered job counts only while the controller still offers work at it and the object
        // is near the member.
        if (code == ANIM_NONE || !(value > 0.0f) || !controller.IsNearObject(staff, object))
        {
            continue;
        }
        if (value > pass.neglectThreshold)
        {
            ++neglected;
        }
        // A remembered value of exactly 0 means the job cannot be reached.
        if (report.NothingYet() && entry.remembered == 0.0f)
        {
            // The container text needs both a pass that has one and an object flagged
            // WASTECONTAINER. As this branch requires an empty report, at most one unreachable job
            // is named per report.
            const bool container = pass.blockedContainer && FlagOf(*object, WASTECONTAINER);
            const WString name = VariableOr<WString>(*object, OBJECTNAME, WString());
            if (report.Add(container ? pass.blockedContainer : pass.blocked, &name))
            {
                return true;
            }
        }
    }
    // With a threshold of 0.5, offers of 0.6, 0.7 and 0.5 count two neglected jobs, which is
    // enough for the bad text.
    return neglected >= kNeglectedJobs && report.Add(pass.bad, nullptr);
}
} // namespace

std::vector<WorkEntry> GetWorkEntries(const GameObject& staff)
{
    const std::array<CandidateListKeys, 2> lists = {
        {{LISTWORKACTOR, LISTWORKACTORVALUE, LISTWORKACTORPOS},
         {NeedCodes::ListKey[NEED_WORK], NeedCodes::ListValueKey[NEED_WORK],
          NeedCodes::ListPosKey[NEED_WORK]}}};
    std::vector<WorkEntry> entries;
    for (const CandidateListKeys& keys : lists)
    {
        const auto* ids = staff.FindVariableQuiet<STDvector<uint32_t>>(keys.list);
        const auto* values = staff.FindVariableQuiet<STDvector<float>>(keys.values);
        for (size_t i = 0; ids && i < ids->size(); ++i)
        {
            // An id without a stored value gets 0, which RunPass reads as unreachable.
            entries.push_back({(*ids)[i], values && i < values->size() ? (*values)[i] : 0.0f});
        }
    }
    return entries;
}

float RememberedWorkValue(const GameObject& staff, uint32_t objectId)
{
    // The first match wins, so the work actor list goes before the need's list. A result of 0 can
    // mean an unknown object as well as an unreachable job.
    for (const WorkEntry& entry : GetWorkEntries(staff))
    {
        if (entry.id == objectId)
        {
            return entry.remembered;
        }
    }
    return 0.0f;
}

void ReportStaffWork(ActorController& controller, GameObjectPtr staff, int32_t messageCount,
                     std::span<const WorkReportPass> passes)
{
    if (!staff)
    {
        return;
    }
    // Old output has to go before the passes run, or it would mix with the new texts.
    if (messageCount > 0)
    {
        RemoveLocalMessages(staff->id);
    }
    else
    {
        SetIndicationVisualisation(staff, WString());
    }
    WorkReport report(staff, messageCount);
    for (const WorkReportPass& pass : passes)
    {
        if (RunPass(controller, staff, pass, report))
        {
            return;
        }
    }
    if (!report.NothingYet())
    {
        return;
    }
    PostLocalMessage(u"happy", staff->id);
    const AnimCode anim = VariableOr<AnimCode>(*staff, TARGETANIM, ANIM_NONE);
    // Comes in addition to the happy message: satisfaction 0.05 while idling gives both, 0.1 only
    // the first. A missing satisfaction counts as 0.
    if (VariableOr<float>(*staff, NeedCodes::SatKey[NEED_WORK], 0.0f) < kBoredWork &&
        anim >= ANIM_IDLE1 && anim <= ANIM_IDLE3 && messageCount > 0)
    {
        PostLocalMessage(u"bored", staff->id);
    }
}
