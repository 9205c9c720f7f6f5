// Reads the records of a fence tool (its step lengths and turn limits, the sizes and
// connection distance of its pieces and posts) and of a way tool from arbitrary bytes, and
// lays a stroke of each on a fixed path across a small park: started, followed to the
// cursor, clicked to commit and ended. No value a record can hold may crash, hang or
// allocate without bound.
#include "FuzzPark.h"

#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/CUndoSystemImpl.h"
#include "buildmode/TerraformSystem.h"
#include "buildmode/controllers/CFenceBuildController.h"
#include "buildmode/controllers/CWayBuildController.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "parkdata/AppGameObject.h"
#include "support/FakeBuildModeServices.h"
#include "support/PathToolRecords.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// The record values of one input.
struct StrokeRecords
{
    float stepLength = 0.0f;
    float maxDistance = 0.0f;
    float maxAngle = 0.0f;
    float maxZAngle = 0.0f;
    float maxHeightChange = 0.0f;
    float maxLength = 0.0f;
    STDvector<float> fenceSteps;
    NiPoint3 pieceSize;
    NiPoint3 postSize;
    float connectionDistance = 0.0f;
    bool smoothPath = false;
};

StrokeRecords& CurrentStrokeRecords()
{
    static StrokeRecords records;
    return records;
}

// The variables of the two tools and the fence's pieces, by record name.
bool StrokeRecordHook(GameObject& o)
{
    const StrokeRecords& records = CurrentStrokeRecords();
    const std::u16string name(o.recordName);
    if (name == u"paling" || name == u"lane")
    {
        PathToolAgentVariables(o);
        o.AddVariable<float>("steplength", records.stepLength);
        o.AddVariable<float>("maxdistance", records.maxDistance);
        o.AddVariable<float>("maxangle", records.maxAngle);
        o.AddVariable<float>("maxzangle", records.maxZAngle);
        o.AddVariable<float>("maxlength", records.maxLength);
        o.AddVariable<bool>("smoothpath", records.smoothPath);
        if (name == u"paling")
        {
            o.AddVariable<float>("maxheightchange", records.maxHeightChange);
            o.AddVariable<STDvector<float>>("fencestepsizelist", records.fenceSteps);
        }
    }
    else if (name == u"paling_j")
    {
        PathPieceVariables(o, records.postSize);
        o.AddVariable<bool>("jamb", true);
    }
    else if (name == u"paling_f")
    {
        PathPieceVariables(o, records.pieceSize);
        o.AddVariable<bool>("fence", true);
        o.AddVariable<float>("connectiondistance", records.connectionDistance);
    }
    AppGameObject::AddApplicationVariables(&o);
    return true;
}

// A size that keeps the collision shapes of the pieces within what the park can hold.
NiPoint3 StrokeSize(fuzzing::ByteReader& reader)
{
    NiPoint3 size = reader.Point();
    for (float* axis : {&size.x, &size.y, &size.z})
    {
        *axis = std::isfinite(*axis) ? std::fmod(std::fabs(*axis), 400.0f) : 0.0f;
    }
    return size;
}

void LayStroke(CPathBuildController& controller, const char* tool, const std::u16string& record,
               FakeBuildPicks& picks)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"fuzz", WString(record), 0);
    object->AddVariable<String>("buildtool", String(tool));
    COLLISIONSYSTEM().PlaceObjectAt(object, 300.0f, 300.0f, 0.0f);
    COLLISIONSYSTEM().AddObject(object);
    picks.ground = NiPoint3(300.0f, 300.0f, 0.0f);
    controller.StartStroke(object);
    for (const NiPoint3& cursor :
         {NiPoint3(900.0f, 500.0f, 0.0f), NiPoint3(1300.0f, 1100.0f, 0.0f)})
    {
        picks.ground = cursor;
        controller.MoveStroke(object);
    }
    controller.ClickStroke(object);
    controller.EndStroke();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool loaded =
        fuzzing::LoadFlatPark<BuildModeServices, CSnapSystemImpl, ObjectSubordinator>();
    if (!loaded)
    {
        return 0;
    }
    static FakeBuildPicks picks;
    BUILDMODESERVICES().picks = &picks;
    static CUndoSystemImpl undo;
    static TerraformSystem terraform;
    static BuildSystemImpl build;
    PARKSERVICES().undo = &undo;
    PARKSERVICES().terraform = &terraform;
    PARKSERVICES().build = &build;
    GameObject::SetVariableHook(&StrokeRecordHook);

    fuzzing::ByteReader reader(data, size);
    StrokeRecords& records = CurrentStrokeRecords();
    records = StrokeRecords();
    records.stepLength = reader.Raw<float>();
    records.maxDistance = reader.Raw<float>();
    records.maxAngle = reader.Raw<float>();
    records.maxZAngle = reader.Raw<float>();
    records.maxHeightChange = reader.Raw<float>();
    records.maxLength = reader.Raw<float>();
    records.smoothPath = reader.Flag();
    const uint8_t steps = reader.Raw<uint8_t>() % 5;
    for (uint8_t i = 0; i < steps; ++i)
    {
        records.fenceSteps.push_back(reader.Raw<float>());
    }
    records.pieceSize = StrokeSize(reader);
    records.postSize = StrokeSize(reader);
    records.connectionDistance = reader.Raw<float>();

    {
        CFenceBuildController fence;
        LayStroke(fence, "fencetool", u"paling", picks);
    }
    {
        CWayBuildController way;
        LayStroke(way, "waytool", u"lane", picks);
    }
    // The undo steps hold the committed pieces, whose collision agents must go while the
    // park's ground still exists.
    undo.Commit();
    undo.Clear();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    GameObject::SetVariableHook(nullptr);
    return 0;
}
