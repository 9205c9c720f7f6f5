#pragma once
// The mode of each build tool by the tool's name; a name of no family (and no tool) is a
// placing tool.

#include <string_view>

class ToolMode;

const ToolMode& ToolModeOf(std::u16string_view tool);
