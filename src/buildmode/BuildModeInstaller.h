#pragma once
// Build mode: the undo stack and the terraforming that the terrain, the park
// objects and the economy reach through the park context, the build system and
// the fence tools.

struct BuildModeParts;

class BuildModeInstaller
{
public:
    static void Install(BuildModeParts& parts);
};
