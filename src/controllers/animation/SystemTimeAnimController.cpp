/*
 * Each update overwrites TIME from the wall clock, so no state carries over, and a failed time
 * lookup leaves the old value.
 */
#include "controllers/animation/SystemTimeAnimController.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "platform/win32/CrtTime.h"

namespace {
constexpr int32_t kHalfDaySeconds = 43200;
}

bool SystemTimeAnimController::AddObject(GameObjectPtr object)
{
    Update(std::move(object));
    return true;
}

void SystemTimeAnimController::Update(GameObjectPtr object)
{
    std::tm local{};
    if (!object || !crt::localtime(crt::time(nullptr), local))
    {
        return;
    }
    int32_t seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    // 15:00 is 54000 seconds, becomes 10800 and gives 0.25; noon itself stays at 43200 and gives
    // 1.
    if (seconds > kHalfDaySeconds)
    {
        seconds -= kHalfDaySeconds;
    }
    object->GetVariable<float>(TIME) =
        static_cast<float>(seconds) / static_cast<float>(kHalfDaySeconds);
}
