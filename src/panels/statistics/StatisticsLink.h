#pragma once
// The statistics screen as the in-game panels open it.

class StatisticsLink
{
public:
    virtual ~StatisticsLink() = default;

    // Shows the statistics on their finance page.
    virtual void SelectFinancesTab() = 0;
};
