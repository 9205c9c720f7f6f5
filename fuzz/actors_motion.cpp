// Runs motion steps of one walker on a small flat park with real pathfinding, its motion
// variables (placement, targets, animation codes, move and blend times, modes) taken from the
// input as raw values: not finite, huge or out of the code tables. Nothing may crash, hang or
// read outside a table.
#include "FuzzPark.h"

#include "actors/motion/MoveSettings.h"
#include "actors/motion/ObjectMotion.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "app/events/EventSystem.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"

#include <cstdint>

namespace {
using MotionInput = fuzzing::ByteReader;

// Joins the collision system while it still stands at 800, 800, the middle of the 1600-unit park.
// Fill overwrites the placement only afterwards, so raw coordinates reach the motion update but
// never AddObject.
GameObjectPtr MakeWalker()
{
    GameObjectPtr walker = GAMEOBJECTMANAGER().RegisterObject(u"fuzz", u"walker", 0);
    walker->AddVariable<bool>("actor", true);
    walker->AddVariable<String>("collisiontype", String("visitor"));
    walker->AddVariable<STDvector<String>>("collisioncontextadd", {String("visitor")});
    walker->AddVariable<NiPoint3>("size", NiPoint3(20.0f, 20.0f, 180.0f));
    AppGameObject::AddApplicationVariables(walker.Get());
    walker->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(800.0f, 800.0f, 0.0f);
    COLLISIONSYSTEM().AddObject(walker);
    return walker;
}

// The order of the reads is the layout of the input: moving one changes what existing corpus files
// mean. A value that no longer fits reads as 0 and consumes nothing, so with 3 bytes left a float
// gives 0 and the next flags still use those bytes.
void Fill(GameObject& walker, MotionInput& in)
{
    walker.GetVariable<AnimCode>(ANIMATION) = AnimCode(in.Raw<int32_t>());
    walker.GetVariable<AnimCode>(TARGETANIM) = AnimCode(in.Raw<int32_t>());
    for (const HashKey key : {TRANSLATION, ROTATION, MOVETRANSLATION, MOVEROTATION,
                              LASTMOVETRANSLATION, LASTMOVEROTATION, TARGETTRANSLATION})
    {
        walker.GetVariable<NiPoint3>(key) = in.Point();
    }
    for (const HashKey key : {TARGETDIR, MOVETIME, BLENDTIME, ANIMTIME, CURVERADIUS, TIMESCALE})
    {
        walker.GetVariable<float>(key) = in.Raw<float>();
    }
    for (const HashKey key : {GRAVITYMODE, FLYMODE, INDOOR, WATERMODE, WAYMODE, SLIDEMODE})
    {
        walker.GetVariable<bool>(key) = in.Flag();
    }
    walker.GetVariable<int16_t>(MOVEINTERPOLATION) = in.Raw<int16_t>();
    const int32_t x = in.Raw<int32_t>();
    const int32_t y = in.Raw<int32_t>();
    walker.GetVariable<cPosition>(TARGETPOS) = cPosition{x, y, in.Raw<int8_t>()};
    // The signed byte is widened, so ids lie at both ends of the range: 5 stays 5, -1 becomes
    // 4294967295.
    walker.GetVariable<uint32_t>(INTERACTORID) = uint32_t(in.Raw<int8_t>());
    walker.GetVariable<int32_t>(INTERACTORDIFF) = in.Raw<int32_t>();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = fuzzing::LoadFlatPark<>();
    if (!ready)
    {
        return 0;
    }
    MotionInput in(data, size);
    EVENTSYSTEM().SetTimerInterval(0.02f);
    {
        GameObjectPtr walker = MakeWalker();
        Fill(*walker, in);
        // The loop includes its upper bound, so 1 to 64 steps run: a byte of 64 gives one step, 63
        // gives 64. An exhausted input still gets one.
        const uint8_t steps = in.Raw<uint8_t>() % 64;
        for (uint8_t step = 0; step <= steps; ++step)
        {
            walker->GetVariable<float>(MOVETIME) += EVENTSYSTEM().GetTimerInterval();
            UpdateObjectMotion(walker);
        }
        // The walker leaves the collision system while its id is still at hand; the block then
        // drops the local pointer before the manager is emptied.
        COLLISIONSYSTEM().RemoveObject(walker->id);
    }
    GAMEOBJECTMANAGER().RemoveAllObjects();
    return 0;
}
