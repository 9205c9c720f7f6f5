#pragma once
// The animation and need code tables, which the AI's controllers read; the
// variable schema reads the need table to give actors their need variables
// (satisfactions, candidate lists), without which no actor has a need.
class ParkDataInstaller
{
public:
    static void Install();
};
