#pragma once
// The settings of the current level that the park economy reads.

class LevelSettingsLink
{
public:
    virtual ~LevelSettingsLink() = default;

    // While set, no account blocks and bookings run no blocking pass.
    virtual bool IsUnlimitedCreditLine() const = 0;
};
