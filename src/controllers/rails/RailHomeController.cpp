/*
 * Update first runs CheckRailHome, then collects which vehicles hold pieces of the track and goes
 * through the station's vehicles with that list. For one vehicle it applies the breakdown state,
 * tries LaunchVehicle, and falls back to ReturnVehicleToHome where the vehicle no longer belongs
 * on the track. CheckRailHome gathers its findings in a RailHomeReport, whose first entry also
 * becomes the indication.
 */
#include "controllers/rails/RailHomeController.h"

#include "actors/actor/ObjectEvaluations.h"
#include "controllers/rails/RailHomeVehicles.h"
#include "controllers/rails/RailMeasure.h"
#include "controllers/rails/RailMoveState.h"
#include "controllers/rails/RailStations.h"
#include "controllers/vehicles/HomeVehicles.h"
#include "controllers/vehicles/MountedMaxima.h"
#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<const char*, 4> kRailHomeLabels = {"norailtrack", "brokenrailtrack",
                                                        "novehicle", "railtracktooshort"};

// The first problem found goes into the indication; every one into the blog.
class RailHomeReport
{
public:
    explicit RailHomeReport(GameObjectPtr station) : m_station(std::move(station)) {}

    void Add(const char* label)
    {
        const WString text = NarrowToWide(label);
        AddBlogEntryOnce(m_station, label, WString(), text);
        if (!m_shown)
        {
            SetIndicationVisualisation(m_station, text);
            m_shown = true;
        }
    }
    bool Shown() const { return m_shown; }

private:
    GameObjectPtr m_station;
    bool m_shown = false;
};
} // namespace

void CheckRailHome(GameObjectPtr station)
{
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    const GameObjectPtr start = manager.FindObject(StartPieceOfHome(station));
    if (!start)
    {
        return;
    }
    // Old entries go first, so a problem that no longer applies drops out of the blog; the last
    // two labels are cleared here but not added.
    for (const char* label : {"norailtrack", "brokenrailtrack", "novehicle", "railtracktooshort",
                              "overcrowded", "raildecorationattractiveness"})
    {
        RemoveBlogEntry(station, label);
    }
    RailHomeReport report(station);
    if (const uint32_t gap = FindTrackGap(start, true))
    {
        // FindTrackGap returns the piece where the track ends: the start piece itself means
        // nothing follows it, a later one means a break.
        report.Add(gap == start->id ? "norailtrack" : "brokenrailtrack");
    }
    if (station->GetFlag(OPEN))
    {
        bool anyOpen = false;
        ForEachHomeVehicle(station, [&](const GameObjectPtr& vehicle) {
            anyOpen = anyOpen || vehicle->GetFlag(OPEN);
        });
        if (!anyOpen)
        {
            report.Add("novehicle");
        }
        float required = 0.0f;
        if (!IsTrackLongEnough(station, 0, required))
        {
            report.Add("railtracktooshort");
        }
    }
    if (report.Shown())
    {
        return;
    }
    WString shown;
    // Comparing the text leaves indications with other texts in place.
    if (GetIndicationVisualisation(station, shown) &&
        std::any_of(kRailHomeLabels.begin(), kRailHomeLabels.end(),
                    [&](const char* label) { return shown == NarrowToWide(label); }))
    {
        SetIndicationVisualisation(station, WString());
    }
}

void RailHomeController::Update(GameObjectPtr station)
{
    if (!station)
    {
        return;
    }
    CheckRailHome(station);
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    const GameObjectPtr start = manager.FindObject(StartPieceOfHome(station));
    std::vector<uint32_t> reserving;
    // Taken once before the loop, so the list shows the holders from before this update's
    // launches.
    CollectReservingVehicles(start, reserving);
    ForEachHomeVehicle(station, [&](const GameObjectPtr& vehicle) {
        bool stopped = false;
        if (const float* decay = station->FindVariableQuiet<float>(DECAY))
        {
            // A DECAY of exactly 1 halts the vehicle; with another value an open station resumes
            // it and a closed one does not.
            if (*decay == 1.0f)
            {
                StopMoveState(vehicle);
                stopped = true;
            }
            else if (station->GetFlag(OPEN))
            {
                ResumeMoveState(vehicle);
            }
        }
        if (vehicle->GetFlag(OPEN) && station->GetFlag(OPEN))
        {
            if (AppGameObject::IsObjectActive(vehicle))
            {
                RecordMountedMaxima(vehicle, station);
            }
            if (LaunchVehicle(station, vehicle, start))
            {
                ResetHomeMountedMaxima(station);
                ResetMountedMotion(vehicle);
            }
            else if (std::find(reserving.begin(), reserving.end(), vehicle->id) == reserving.end())
            {
                // Not launched and holding no piece found from the start piece on, so the vehicle
                // is put back.
                ReturnVehicleToHome(station, vehicle);
                // Leaves the lambda for this vehicle, skipping the check of its front piece below.
                return;
            }
        }
        else if (!stopped && AppGameObject::IsObjectActive(vehicle) && !IsVehicleOccupied(vehicle))
        {
            // A closed vehicle, or one of a closed station, stays out while it is occupied or was
            // halted just above.
            ReturnVehicleToHome(station, vehicle);
        }
        uint32_t& front = vehicle->GetVariable<uint32_t>(FRONTINTERACTOR);
        if (AppGameObject::IsObjectActive(vehicle) && front != 0 && !manager.FindObject(front))
        {
            // The piece under the front no longer exists, so the vehicle has no track to stand on.
            front = 0;
            ReturnVehicleToHome(station, vehicle);
        }
    });
}
