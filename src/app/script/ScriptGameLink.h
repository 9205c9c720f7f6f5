#pragma once
// What an input script asks of the game above the frame: where a ground
// point shows in the window, and the game's named values it checks. The
// composition root installs the game's own.

#include <cstdint>
#include <string>
#include <string_view>

class ScriptGameLink
{
public:
    virtual ~ScriptGameLink() = default;
    // The window pixel where the ground at the world point (x, y) shows;
    // false when no camera sees it.
    virtual bool GroundToWindow(float x, float y, int32_t& windowX, int32_t& windowY) const = 0;
    // The named value as text (a number where it is one); false for a name
    // the game does not know.
    virtual bool ReadValue(std::string_view name, std::string& value) const = 0;
};
