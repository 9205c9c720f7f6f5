#pragma once
// Build mode's way into the build menu when it stamps an existing object: the
// record is looked up among its folder's build items, a locked one is refused,
// and an offered one starts placing; the menu, when shown, drops its own
// choice so that it shows what is being built. Answers whether placing began.

#include "buildmode/BuildModeServices.h"

class BuildMenuStamp final : public BuildStampMenuLink
{
public:
    bool SelectBuildItem(const WString& folder, const WString& record) override;
    void RefreshItems() override;
};
