#pragma once
// The tools that edit the ground (terraform, ground painting, bulldozer): a press takes the
// height under the cursor as the reference and starts the edit; a held press never turns.

#include "game/input/tools/TurnlessToolMode.h"

class TerraformToolMode : public TurnlessToolMode
{
public:
    void Press(BuildToolsLink& build, const NiPoint3* ground) const override;
};
