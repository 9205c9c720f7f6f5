#pragma once
// The game's values an input script checks, by name, and where a ground
// point shows in the window:
//
//   money            the park's deposit
//   date             days since the calendar's start: (year - 1) * 360 +
//                    (month - 1) * 30 + day
//   visitors         the visitors counted by the statistics
//   objects:FOLDER   how many objects of that folder exist ("service")
//   placed:FOLDER    how many of them are active in the park: not one the
//                    build mode holds in hand nor one a panel shows
//   controller:KIND  how many object steps the AI controller of that kind
//                    ("visitorai") made since the last profile reset: its
//                    updates and timer messages; unknown for an unknown kind
//   controllers.unstepped  the kinds, by name and comma-separated, whose
//                    controllers hold objects but have made no step; "none"
//                    when every controller that holds objects has stepped
//   selected         the id of the selected object, 0 when none is
//   camera.x, camera.y, camera.z, camera.heading, camera.pitch,
//   camera.distance  the master camera's point, heading (radians), pitch
//                    and distance of the eye behind its point
//   camera.flying    1 when the camera flies, else 0
//   digest           the state digest of the running world (40 hex digits)
//   objectsdigest    the digest of the world's objects alone

#include "app/ScriptGameLink.h"

class ScriptGameValues final : public ScriptGameLink
{
public:
    bool GroundToWindow(float x, float y, int32_t& windowX, int32_t& windowY) const override;
    bool ReadValue(std::string_view name, std::string& value) const override;

private:
    static bool ReadCameraValue(std::string_view name, std::string& value);
    static std::string UnsteppedControllers();
    // The objects of the folder, or its active ones only.
    static std::string CountObjects(std::string_view folder, bool activeOnly);
};
