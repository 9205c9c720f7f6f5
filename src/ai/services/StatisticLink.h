#pragma once
// What the game terrain needs of the park statistics when a level is created
// or loaded.

class StatisticLink
{
public:
    virtual ~StatisticLink() = default;

    // Clears the counters and lists and starts them at the current date.
    virtual void Reset() = 0;
    // The two operations for a newly created level.
    virtual void StartLevel() = 0;
    virtual void StartLevelLists() = 0;
};
