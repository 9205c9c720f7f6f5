/*
 * Answers pair queries from the member's remembered work values and passes reports and tools on to
 * the shared staff functions.
 */
#include "actors/staff/StaffJobController.h"

#include "objects/GameObject.h"

#include <utility>

bool StaffJobController::QueryObjectPair(GameObjectPtr object, GameObjectPtr other, AnimCode code,
                                         float& value)
{
    value = 0.0f;
    if (!object || !other || !IsJobFor(object, other, code))
    {
        return false;
    }
    // A job missing from the lists still answers true, with value 0.
    value = RememberedWorkValue(*object, other->id);
    return true;
}

void StaffJobController::ReportStatus(GameObjectPtr object, int32_t messageCount)
{
    ReportStaffWork(*this, std::move(object), messageCount, m_passes);
}

void StaffJobController::EquipTool(GameObjectPtr object, AnimCode code)
{
    EquipStaffTools(std::move(object), code, m_tools, m_kindName);
}
