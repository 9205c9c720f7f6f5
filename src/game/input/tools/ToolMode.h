#pragma once
// How the input actions treat the build tool in hand: what a press of the left button does
// with it, where the object in hand follows the pointer, and what a held press that moves
// far and long enough becomes. One mode serves each family of tools (see ToolModes.h).

class NiPoint3;
class BuildToolsLink;

class ToolMode
{
public:
    virtual ~ToolMode() = default;

    // The press of the left button; ground is the point under the cursor, null without one.
    virtual void Press(BuildToolsLink& build, const NiPoint3* ground) const = 0;
    // Whether the object in hand follows the ground at its grip height while build mode idles.
    virtual bool HoldsObjectAtGrip() const = 0;
    // Whether a held press with this tool may become a drag at all.
    virtual bool MayDrag(const BuildToolsLink& build) const = 0;
    // Turns a held press that passed the drag thresholds into this tool's drag.
    virtual void StartDrag(BuildToolsLink& build) const = 0;
};
