/*
 * Turns dry ground under a plant into a gardener's job and carries it out step by step.
 * GetNeedOffer rates a plant, IsJobFor accepts it by the same dryness test, and DoWorkStep raises
 * the moisture of the ground. The state they share is surfaceProperty in the terrain's ground
 * grid, not a value of the plant, so watering one plant also serves others on the same or
 * neighbouring cells.
 */
#include "actors/staff/GardenerAIController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/staff/StaffTools.h"
#include "actors/staff/StaffWorkReport.h"
#include "ai/codes/NeedCodes.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
constexpr std::array<StaffTool, 1> kGardenerTools = {{
    {ANIM_IRRIGATE, u"wateringcan", nullptr},
}};

const std::array<WorkReportPass, 1>& GardenerReportPasses()
{
    static const std::array<WorkReportPass, 1> passes = {{
        {{nullptr, nullptr}, 0.75f, u"blockedplant", nullptr, u"badplantcare"},
    }};
    return passes;
}

Grid<SurfaceData>& GroundSurfaces()
{
    return TERRAIN().GetGroundGrid().Surfaces();
}

bool IsSurfaceCell(int32_t cell)
{
    // The sign is tested first, since a negative cell cast to size_t would become a huge number.
    return cell >= 0 && static_cast<size_t>(cell) < GroundSurfaces().GetSize();
}

// The plant's ground cell, -1 when it has none the terrain knows.
int32_t PlantCell(const GameObject& plant)
{
    const int32_t cell = VariableOr<GameInt>(plant, CELL, GameInt{-1}).value;
    return IsSurfaceCell(cell) ? cell : -1;
}

// An active plant on a valid cell whose ground has dried out.
bool IsDryPlant(const GameObject& plant)
{
    const int32_t cell = PlantCell(plant);
    return FlagOf(plant, PLANT) && cell >= 0 &&
           GroundSurfaces().GetCell(cell).surfaceProperty <= 0.0f;
}
} // namespace

GardenerAIController::GardenerAIController()
    : StaffJobController(kGardenerTools, GardenerReportPasses(), u"GardenerAI")
{
}

AnimCode GardenerAIController::GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode,
                                            float& value)
{
    value = 0.0f;
    if (!object || !target || !FlagOf(*target, ACTIVE) || !FlagOf(*target, PLANT))
    {
        return ANIM_NONE;
    }
    // A plant that is not dry still gets ANIM_IRRIGATE as its answer, but with value 0.
    if (IsDryPlant(*target))
    {
        value = VariableOr<float>(*target, DEHYDRATION, 0.0f);
    }
    return ANIM_IRRIGATE;
}

bool GardenerAIController::IsJobFor(const GameObjectPtr& /*object*/, const GameObjectPtr& other,
                                    AnimCode code)
{
    return code == ANIM_IRRIGATE && IsDryPlant(*other);
}

// Returns true while a cell it has just watered is below 1, so work goes on well after the plant
// stops counting as dry. With an amount of 0.4 a cell at 0 goes to 0.4, 0.8 and 1.0, and the third
// step returns false.
bool GardenerAIController::DoWorkStep(GameObjectPtr object, GameObjectPtr target)
{
    if (!object || !target ||
        VariableOr<AnimCode>(*object, ANIMATION, ANIM_NONE) != ANIM_IRRIGATE ||
        !FlagOf(*target, PLANT))
    {
        return false;
    }
    const int32_t centre = PlantCell(*target);
    if (centre < 0)
    {
        return false;
    }
    std::vector<int32_t> cells;
    GroundSurfaces().GetGeometry().GetNeighbours(centre, cells);
    cells.push_back(centre);
    const float amount = VariableOr<float>(*object, NeedCodes::SpeedKey[NEED_WATER], 0.0f) *
                         EVENTSYSTEM().GetTimerInterval() * static_cast<float>(GetUpdateInterval());
    // Without a watering speed the job would never end.
    if (!(amount > 0.0f))
    {
        return false;
    }
    bool dryLeft = false;
    for (const int32_t cell : cells)
    {
        // Keeps indexes outside the ground grid away from GetCell.
        if (!IsSurfaceCell(cell))
        {
            continue;
        }
        float& irrigation = GroundSurfaces().GetCell(cell).surfaceProperty;
        if (irrigation < 1.0f)
        {
            irrigation = std::min(irrigation + amount, 1.0f);
            dryLeft = dryLeft || irrigation < 1.0f;
        }
    }
    return dryLeft;
}
