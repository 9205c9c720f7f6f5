#include "game/input/tools/TerraformToolMode.h"

#include "engine/main/math/NiPoint3.h"
#include "game/input/BuildToolsLink.h"

void TerraformToolMode::Press(BuildToolsLink& build, const NiPoint3* ground) const
{
    // The reference height counts in cells; without a cell size there is none to take.
    if (ground && build.GetCellSize() != 0.0f)
    {
        build.SetTerraformReferenceHeight(ground->z / build.GetCellSize());
    }
    build.StartTerraformPress();
}
