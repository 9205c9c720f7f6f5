/*
 * Owns the installed services in one list, while the frame's services hold only a bare pointer
 * under each name.
 */
#include "app/services/ServiceInstaller.h"

#include "app/FrameServices.h"
#include "app/services/FunctionService.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

std::vector<std::unique_ptr<ServiceLink>>& InstalledServices()
{
    static std::vector<std::unique_ptr<ServiceLink>> services;
    return services;
}

} // namespace

void ServiceInstaller::Install(const char* name, std::function<bool()> start,
                               std::function<void()> stop, std::function<bool(bool)> reset)
{
    auto& services = InstalledServices();
    services.push_back(
        std::make_unique<FunctionService>(std::move(start), std::move(stop), std::move(reset)));
    // Installing a name again points it at the new service; the earlier one stays in the list
    // until ReleaseAll.
    FRAMESERVICES().services[String(name)] = services.back().get();
}

void ServiceInstaller::ReleaseAll()
{
    InstalledServices().clear();
}
