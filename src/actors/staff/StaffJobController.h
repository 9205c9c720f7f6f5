#pragma once
// The base of the staff kinds with a job of their own (garbage collectors,
// gardeners, mechanics): a kind names its tools and its work report passes
// and says which objects are its jobs; this base answers the pair queries
// with the remembered values of those jobs, reports and equips from the
// kind's tables.

#include "actors/staff/StaffAIController.h"
#include "actors/staff/StaffTools.h"
#include "actors/staff/StaffWorkReport.h"

#include <span>

class StaffJobController : public StaffAIController
{
public:
    // A job of the action for the member: the value it remembers for the
    // object; false (value 0) for anything else.
    bool QueryObjectPair(GameObjectPtr object, GameObjectPtr other, AnimCode code,
                         float& value) override;
    void ReportStatus(GameObjectPtr object, int32_t messageCount) override;
    void EquipTool(GameObjectPtr object, AnimCode code) override;

protected:
    // The kind name goes into the log entries of the tools.
    StaffJobController(std::span<const StaffTool> tools, std::span<const WorkReportPass> passes,
                       const char16_t* kindName)
        : m_tools(tools), m_passes(passes), m_kindName(kindName)
    {
    }

    // Whether the other object (both present) is a job of the action for the member.
    virtual bool IsJobFor(const GameObjectPtr& object, const GameObjectPtr& other,
                          AnimCode code) = 0;

private:
    std::span<const StaffTool> m_tools;
    std::span<const WorkReportPass> m_passes;
    const char16_t* m_kindName;
};
