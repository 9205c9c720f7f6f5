#pragma once
// How a save through the save dialog ended: a cancelled dialog leaves the
// player's choice open, a failed save means the park was not written.

enum class SaveOutcome
{
    Saved,
    Cancelled,
    Failed,
};
