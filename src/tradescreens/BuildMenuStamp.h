#pragma once
// Build mode's way into the build menu when it stamps an existing object: a
// provider of the object's folder picks the item of its record as the player
// would, which starts the build, and the menu, when shown, drops its own
// choice so that it shows what is being built.

#include "buildmode/BuildModeServices.h"

class BuildMenuStamp final : public BuildStampMenuLink
{
public:
    bool SelectBuildItem(const WString& folder, const WString& record) override;
};
