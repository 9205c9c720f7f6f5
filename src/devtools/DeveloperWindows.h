#pragma once
// The three developer windows as the frame sees them: built together after
// the GUI manager and shown or hidden together by the game's input action.

#include "app/FrameServices.h"

class DeveloperWindows final : public DeveloperToolsLink
{
public:
    void ToggleWindows() override;
};
