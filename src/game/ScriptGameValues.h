#pragma once
// The game's values an input script checks, by name, and where a ground
// point shows in the window:
//
//   money            the park's deposit
//   date             days since the calendar's start: (year - 1) * 360 +
//                    (month - 1) * 30 + day
//   visitors         the visitors counted by the statistics
//   visitors.left    the visitors that left the park since the visitors'
//                    controller started: those whose leaving evaluation sent
//                    them home
//   income:ACCOUNT   the money booked into the economy's account ("shop",
//                    "ride") in the statistics' record of the current month,
//                    as the day's update last wrote it; a name the economy
//                    has no account of is logged and unknown
//   objects          how many game objects exist
//   objects:FOLDER   how many objects of that folder exist ("service")
//   state:FOLDER:N   how many objects of that folder are in the actor state
//                    N ("state:visitor:5" counts the visitors on their way)
//   value:RECORD.VARIABLE
//                    a variable of the first object (by id) of that record:
//                    a number (an animation by its code), 1 or 0 for a
//                    flag, "x y z" for a point
//   sum:FOLDER:NAME  the sum, over the objects of that folder, of their
//                    number variable NAME (float, long, ulong or animation code), of the three
//                    components of their point variable NAME
//                    ("sum:animal:translation" changes when an animal moves),
//                    of the lengths of their id list NAME, or of the entries
//                    of their long list NAME ("sum:vehicle:mountnodecountlist"
//                    counts the passengers on the vehicles' seats); 0 when
//                    none has it
//   placed:FOLDER    how many of them are active in the park: not one the
//                    build mode holds in hand nor one a panel shows
//   controller:KIND  how many object steps the AI controller of that kind
//                    ("visitorai") made since the last profile reset: its
//                    updates and timer messages; unknown for an unknown kind
//   controllers.unstepped  the kinds, by name and comma-separated, whose
//                    controllers hold objects but have made no step; "none"
//                    when every controller that holds objects has stepped
//   ground:SURFACE   how many ground cells carry that ground surface
//                    ("ground:waygravel" grows as gravel ways are laid)
//   height:X,Y       the ground's height at the world point X, Y (whole
//                    numbers); unknown off the terrain or for a malformed point
//   shader:RECORD    the name of the shader that draws the first object (by
//                    id) of that record ("StandardNBTParallax"); unknown
//                    when it has no model in the scene
//   radarmap.vertices
//                    the terrain vertices a side the radar map was last made for
//   terrain.vertices the game terrain's vertices a side
//   grass.shadowmap  1 when the grass last drew with the shadow pass's map,
//                    else 0; unknown without grass
//   pathoverlays     how many graphics' path overlays show a path (the
//                    debug view draws them)
//   selected         the id of the selected object, 0 when none is
//   brush            the terrain brush's extents, "x y", which the build
//                    menu's brush size buttons change
//   buildmenu.items  the records of the build menu's shown items in name
//                    order, comma-separated, each marked "!noicon" when it
//                    shows no icon of its own and "!notext" when its tooltip
//                    names no text; "none" without items, empty while
//                    the menu is hidden
//   camera.x, camera.y, camera.z, camera.heading, camera.pitch,
//   camera.distance  the master camera's point, heading (radians), pitch
//                    and distance of the eye behind its point
//   camera.flying    1 when the camera flies, else 0
//   digest           the state digest of the running world (40 hex digits)
//   objectsdigest    the digest of the world's objects alone
//   storedobjectsdigest
//                    that digest as the last save wrote the world or the
//                    last load left it, before the park ran on

#include "app/script/ScriptGameLink.h"

class ScriptGameValues final : public ScriptGameLink
{
public:
    bool GroundToWindow(float x, float y, int32_t& windowX, int32_t& windowY) const override;
    bool ReadValue(std::string_view name, std::string& value) const override;

private:
    static bool ReadObjectValue(std::string_view name, std::string& value);
    static bool ReadCameraValue(std::string_view name, std::string& value);
    static bool ReadIncome(std::string_view account, std::string& value);
    static bool ReadLeftVisitors(std::string& value);
    // FOLDER:NAME of a "sum:" value; false when it has no colon.
    static bool ReadSumValue(std::string_view folderAndName, std::string& value);
    static std::string UnsteppedControllers();
};
