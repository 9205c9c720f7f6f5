/*
 * Finds the mode for a tool's name by searching a small table of shared mode objects.
 */
#include "game/input/tools/ToolModes.h"

#include "game/input/tools/FenceToolMode.h"
#include "game/input/tools/PlacingToolMode.h"
#include "game/input/tools/TerraformToolMode.h"
#include "game/input/tools/TrackToolMode.h"
#include "game/input/tools/TurnlessToolMode.h"

namespace {
// The modes have no fields, so one constant object of each serves all callers, and the references
// handed out stay valid while the program runs.
const PlacingToolMode kPlacingMode;
const TurnlessToolMode kTurnlessMode;
const TerraformToolMode kTerraformMode;
const FenceToolMode kFenceMode;
const TrackToolMode kTrackMode;

struct NamedToolMode
{
    std::u16string_view tool;
    const ToolMode& mode;
};

const NamedToolMode kToolModes[] = {
    {u"terraformtool", kTerraformMode}, {u"groundtool", kTerraformMode},
    {u"bulldozertool", kTerraformMode}, {u"bridgetool", kTurnlessMode},
    {u"waytool", kTurnlessMode},        {u"catwalktool", kTurnlessMode},
    {u"fencetool", kFenceMode},         {u"railtool", kTrackMode},
    {u"bridgewaytool", kTrackMode},
};
} // namespace

const ToolMode& ToolModeOf(std::u16string_view tool)
{
    for (const NamedToolMode& entry : kToolModes)
    {
        // Names are compared whole and by case, so "RailTool" would not match and would get the
        // placing mode.
        if (entry.tool == tool)
        {
            return entry.mode;
        }
    }
    return kPlacingMode;
}
