#pragma once
// The build tools as the build system, the player's input and the build menu
// reach them: choosing and clearing the tool, its brush, the cursor object of
// the way and path tools and its placement, the running stroke's controllers
// and the bulldozer.

#include "buildmode/BuildModeServices.h"
#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <string_view>

class CPathControllerSet;

class BuildModeToolsLink : public BuildFenceToolsLink
{
public:
    // Makes the tool current; the id of the object the build system keeps in hand (0 for
    // terrain tools and on failure).
    virtual uint32_t SelectTool(const WString& name, const WString& kind,
                                const WString& folder) = 0;
    virtual void ClearTool() = 0;
    virtual void ResizeBrush(bool grow) = 0;
    virtual void SetBrushSquare(const WString* toolName, bool square) = 0;
    virtual bool IsPathBuildActive(std::u16string_view kind) const = 0;
    virtual bool QueryPathController() const = 0;
    virtual bool Bulldoze() = 0;
    virtual void SetBulldozing(bool on) = 0;
    // The brush or the cursor object follows the ground point under the pointer, with grid
    // snap and snapping, and shows whether it may be placed; a running stroke takes the move.
    virtual void MoveCursorObject(uint32_t buildObjectId, NiPoint3 point,
                                  const GameObjectPtr& hovered) = 0;
    // The left release with a way or path tool: hands the click to the running stroke, or
    // places the cursor object. A placed gate arms the tool again and buildObjectId becomes
    // the next gate's. True when the click was used.
    virtual bool PlaceWithPathTool(uint32_t& buildObjectId, const GameObjectPtr& hovered) = 0;
    // The path build controllers of the stroke tools; null before the tools are started.
    virtual CPathControllerSet* GetControllerSet() const = 0;
};
