#pragma once
// What quest commands need of the in-game panels above the quest system.

class QuestPanelsLink
{
public:
    virtual ~QuestPanelsLink() = default;

    // Makes the radar map panel if it does not exist yet.
    virtual void EnsureRadarMap() = 0;
};
