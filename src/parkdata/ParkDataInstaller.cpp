/*
 * Registers the code tables as the "CODES" service: one callback builds both tables and publishes
 * the need table with the day length, the other withdraws the need table.
 */
#include "parkdata/ParkDataInstaller.h"

#include "ai/AIInstaller.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodeTableView.h"
#include "ai/codes/NeedCodes.h"
#include "app/services/ServiceInstaller.h"
#include "parkdata/AppGameObject.h"

void ParkDataInstaller::Install()
{
    ServiceInstaller::Install(
        "CODES",
        [] {
            if (!AnimCodes::Build() || !NeedCodes::Build())
            {
                return false;
            }
            // Being static, the view outlives this callback, so the pointer stored in the services
            // stays valid.
            static const NeedCodeTableView needTable;
            AppGameObject::Services services = AppGameObject::GetServices();
            services.needs = &needTable;
            services.ticksPerDay = AIInstaller::kTicksPerDay;
            AppGameObject::SetServices(services);
            return true;
        },
        [] {
            AppGameObject::Services services = AppGameObject::GetServices();
            services.needs = nullptr;
            AppGameObject::SetServices(services);
        });
}
