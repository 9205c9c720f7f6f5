/*
 * Edits the object's SCALEMINSPEED variable in place, on the press itself. ChangeScale adds the
 * delta and applies the floor, Step applies the upper limit and refreshes the text, and the
 * mounted values are reset last, when the scale is final. The start methods set no direction or
 * pending bit, so a release adds no step.
 */
#include "screens/widgets/SpinControlScaleMinSpeed.h"

#include "controllers/vehicles/MountedMaxima.h"
#include "core/StringConvert.h"
#include "gui/widgets/Button.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"

#include <algorithm>

namespace gui {
namespace {

GameObjectPtr RideOf(uint32_t id)
{
    GameObjectPtr ride = GAMEOBJECTMANAGER().FindObject(id);
    // An object without the variable counts as no ride, which lets callers use GetVariable on the
    // result without checking again.
    return ride && ride->HasVariable<float>(SCALEMINSPEED) ? ride : GameObjectPtr();
}

bool FlagOrFalse(const GameObject& object, HashKey key)
{
    const bool* flag = object.FindVariableQuiet<bool>(key);
    return flag && *flag;
}

} // namespace

float SpinControlScaleMinSpeed::GetUpperLimit() const
{
    float limit = 1.0f;
    const GameObjectPtr ride = RideOf(GetObjectId());
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (!ride || !inventory || !ride->HasVariable<STDvector<uint32_t>>(INVENTORYLIST))
    {
        return limit;
    }
    for (const uint32_t id : inventory->GetItemList(ride->id))
    {
        const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(id);
        const float* acceleration =
            item ? item->FindVariableQuiet<float>(MAXACCELERATION) : nullptr;
        // Items that are not open or are flagged VEHICLE do not count: with open items at 2.5 and
        // 4.0 and a closed one at 6.0, the limit is 4.0.
        if (acceleration && FlagOrFalse(*item, OPEN) && !FlagOrFalse(*item, VEHICLE))
        {
            limit = std::max(limit, *acceleration);
        }
    }
    return limit;
}

bool SpinControlScaleMinSpeed::Step()
{
    ClearDirection(Pending);
    const GameObjectPtr ride = RideOf(GetObjectId());
    if (!ride)
    {
        return false;
    }
    // A reference into the ride, so the cap is stored: at a limit of 4.0, a scale raised from 3.5
    // to 4.5 ends as 4.0.
    float& scale = ride->GetVariable<float>(SCALEMINSPEED);
    scale = std::min(scale, GetUpperLimit());
    SetValueText(FloatToWString(scale) + u"x");
    return true;
}

void SpinControlScaleMinSpeed::ChangeScale(float delta)
{
    if (const GameObjectPtr ride = RideOf(GetObjectId()))
    {
        float& scale = ride->GetVariable<float>(SCALEMINSPEED);
        // 1.5 lowered by 1.0 becomes 1.0, not 0.5. The limit is at least 1.0, so the cap in Step
        // cannot undo this floor.
        scale = std::max(scale + delta, 1.0f);
    }
    Step();
    ResetMountedValues();
}

void SpinControlScaleMinSpeed::StartIncrease()
{
    ChangeScale(1.0f);
}

void SpinControlScaleMinSpeed::StartDecrease()
{
    ChangeScale(-1.0f);
}

void SpinControlScaleMinSpeed::ResetMountedValues()
{
    ResetMountedMaxima(RideOf(GetObjectId()));
}

void SpinControlScaleMinSpeed::SetVisible(bool visible)
{
    SpinControl::SetVisible(visible);
    if (visible && RideOf(GetObjectId()))
    {
        for (Button* button : {m_increase, m_decrease})
        {
            if (button)
            {
                button->SetVisible(false);
            }
        }
        ClearDirection(Increasing | Decreasing);
    }
}

} // namespace gui
