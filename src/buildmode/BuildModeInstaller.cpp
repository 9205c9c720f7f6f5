/*
 * Puts the caller's build-mode objects into the shared park and build-mode slots, then registers
 * their start and stop callbacks, which hold parts by reference, so parts must outlive the
 * installed services.
 */
#include "buildmode/BuildModeInstaller.h"

#include "app/services/ServiceInstaller.h"
#include "buildmode/BuildModeParts.h"
#include "buildmode/BuildModeServices.h"
#include "park/ParkServices.h"

void BuildModeInstaller::Install(BuildModeParts& parts)
{
    ParkServices& park = PARKSERVICES();
    park.undo = &parts.undo;
    park.terraform = &parts.terraform;
    park.build = &parts.build;
    BuildModeServices& buildMode = BUILDMODESERVICES();
    buildMode.fenceTools = &parts.tools;
    buildMode.tools = &parts.tools;
    // The build system registers no stop callback; the tools and the terraforming do.
    ServiceInstaller::Install(
        "BUILDSYSTEM", [&parts] { return parts.build.Initialize(); }, nullptr);
    ServiceInstaller::Install(
        "BUILDTOOLS", [&parts] { return parts.tools.Initialize(); },
        [&parts] { parts.tools.Shutdown(); });
    ServiceInstaller::Install(
        "TERRAFORMSYSTEM", [&parts] { return parts.terraform.Initialize(); },
        [&parts] { parts.terraform.Shutdown(); });
}
