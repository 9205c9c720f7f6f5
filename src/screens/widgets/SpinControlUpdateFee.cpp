/*
 * Steps the object's FEE variable in place and then shows the result. Step ends by calling
 * SetVisible, which first shows both buttons and then hides one whose limit is reached, so a
 * hidden button returns once the fee moves away from that limit.
 */
#include "screens/widgets/SpinControlUpdateFee.h"

#include "core/StringConvert.h"
#include "gui/widgets/Button.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"

namespace gui {
namespace {

int32_t MaxFeeOf(const GameObject& object)
{
    const int32_t* maxFee = object.FindVariableQuiet<int32_t>(MAXFEE);
    return maxFee ? *maxFee : 0;
}

} // namespace

bool SpinControlUpdateFee::Step()
{
    ClearDirection(Pending);
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(GetObjectId());
    int32_t* fee = object ? object->FindVariableQuiet<int32_t>(FEE) : nullptr;
    if (!fee)
    {
        return false;
    }
    const int32_t old = *fee;
    const int32_t step = GetStep();
    if (GetDirection() & Decreasing)
    {
        *fee = old > step ? old - step : 0;
    }
    else if (GetDirection() & Increasing)
    {
        // The 64-bit sum cannot overflow. A fee of 98 with a step of 5 and a maximum of 100 gives
        // 103, stored as 100.
        const int64_t sum = int64_t(old) + step;
        const int32_t maxFee = MaxFeeOf(*object);
        *fee = sum >= maxFee ? maxFee : static_cast<int32_t>(sum);
    }
    SetValueText(ToWString(*fee));
    SetVisible(true);
    return *fee != old;
}

void SpinControlUpdateFee::SetVisible(bool visible)
{
    SpinControl::SetVisible(visible);
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(GetObjectId());
    const int32_t* fee = object ? object->FindVariableQuiet<int32_t>(FEE) : nullptr;
    if (!visible || !fee)
    {
        return;
    }
    if (*fee == 0)
    {
        if (m_decrease)
        {
            m_decrease->SetVisible(false);
        }
        // Clearing the bit stops a press that is still held: later steps find no direction and
        // leave the fee alone.
        ClearDirection(Decreasing);
    }
    else if (*fee == MaxFeeOf(*object))
    {
        if (m_increase)
        {
            m_increase->SetVisible(false);
        }
        ClearDirection(Increasing);
    }
}

} // namespace gui
