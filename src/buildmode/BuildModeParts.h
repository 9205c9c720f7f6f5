#pragma once
// The build-mode services that the composition root owns: made before the
// installer puts them in their slots, freed once the services have stopped.

#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CUndoSystemImpl.h"
#include "buildmode/TerraformSystem.h"
#include "buildmode/tools/CBuildToolsImpl.h"

struct BuildModeParts
{
    CUndoSystemImpl undo;
    TerraformSystem terraform;
    CBuildToolsImpl tools;
    BuildSystemImpl build;
};
