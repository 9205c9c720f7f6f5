#pragma once
// The running location's level file: where it lies, reloading it and writing
// it. The audio dialog saves through it; while none is installed it uses the
// running game's location state and the load and save service.

#include "core/Strings.h"

class LocationFileLink
{
public:
    virtual ~LocationFileLink() = default;
    // The level folder and file name; false while no location runs.
    virtual bool GetRunningLocation(WString& folder, WString& name) const = 0;
    virtual bool LoadLocation(const WString& folder, const WString& name) = 0;
    virtual bool SaveLocation(const WString& folder, const WString& name) = 0;
};
