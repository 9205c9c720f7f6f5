/*
 * Answers no to a drag whatever the build state is.
 */
#include "game/input/tools/TurnlessToolMode.h"

bool TurnlessToolMode::MayDrag(const BuildToolsLink& /*build*/) const
{
    return false;
}
