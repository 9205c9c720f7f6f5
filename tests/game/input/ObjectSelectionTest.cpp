/*
 * Checks that ObjectSelection passes a click on to the controller named by the clicked-for actor.
 * A recording controller is registered with the AI system under "selectionactor"; an actor gets it
 * by carrying that name in controllerName. The tests then ask for the value of a target, let the
 * actor be served and send it to a point, and compare what the controller was told. An actor whose
 * name leads to no controller must get neutral answers.
 */
#include "game/input/ObjectSelection.h"

#include "actors/actor/ActorController.h"
#include "ai/AISystemImpl.h"
#include "ai/controllers/AIControllerPtr.h"
#include "engine/main/math/NiPoint3.h"
#include "game/ParkFileFixture.h"

#include <bit>
#include <string>
#include <vector>

namespace {

// An actor controller that serves one target with "take" and records what it is asked to do.
class SelectionActorController final : public ActorController
{
public:
    // Serves exactly the object whose id is in `served`, with urgency 0.75; any other target gets
    // ANIM_NONE and -1.
    AnimCode ChooseNeed(GameObjectPtr /*object*/, GameObjectPtr target, float& urgency) override
    {
        urgency = target->id == served ? 0.75f : -1.0f;
        return target->id == served ? ANIM_TAKE : ANIM_NONE;
    }
    bool GoToObject(GameObjectPtr object, GameObjectPtr target, AnimCode code) override
    {
        calls.push_back("go " + std::to_string(object->id) + " to " + std::to_string(target->id) +
                        " for " + std::to_string(code));
        return true;
    }
    void GoToPoint(GameObjectPtr object, const NiPoint3& point, uint32_t first,
                   uint32_t second) override
    {
        // The coordinates are cut to whole numbers to keep the text simple, and z is left out. The
        // second number is stored apart because it carries the bits of a float, which would be
        // unreadable in the text.
        calls.push_back("go " + std::to_string(object->id) + " to (" +
                        std::to_string(int(point.x)) + "," + std::to_string(int(point.y)) + ") " +
                        std::to_string(first));
        lastValueBits = second;
    }

    uint32_t served = 0;
    uint32_t lastValueBits = 0;
    std::vector<std::string> calls;
};

class ObjectSelectionTest : public ParkFileFixture
{
protected:
    ObjectSelectionTest() { AISYSTEM().AddController("selectionactor", controller, 0); }
    // The AI system, and with it the registration, goes before the members, so `held` lets go of
    // the controller last.
    ~ObjectSelectionTest() override { Singleton<AISystemImpl>::Destroy(); }

    // Must stay declared before `held`, which is built from this pointer; members are initialised
    // in the order of their declaration.
    SelectionActorController* controller = new SelectionActorController;
    AIControllerPtr held{controller};
    ObjectSelection selection;
};

TEST_F(ObjectSelectionTest, AClickedTargetOrPointGoesToTheActorsOwnController)
{
    const GameObjectPtr avatar = Make(u"visitor", u"people");
    avatar->controllerName = "selectionactor";
    const GameObjectPtr tree = Make(u"bench", u"deco");
    const GameObjectPtr bench = Make(u"bench", u"deco");
    controller->served = tree->id;

    float score = 0.0f;
    EXPECT_EQ(selection.ControllerValue(*avatar, *bench, score), ANIM_NONE);
    ASSERT_EQ(selection.ControllerValue(*avatar, *tree, score), ANIM_TAKE);
    EXPECT_FLOAT_EQ(score, 0.75f);
    // This is more than a question: by the time the calls are compared, the actor has been sent to
    // the tree with ANIM_TAKE.
    EXPECT_TRUE(selection.CanServe(*avatar, *tree, ANIM_TAKE));
    selection.ControllerAction(*avatar, NiPoint3(120.0f, 80.0f, 3.0f),
                               ObjectSelectionLink::kGoToPoint, -1.0f);
    const std::string id = std::to_string(avatar->id);
    EXPECT_EQ(controller->calls,
              (std::vector<std::string>{"go " + id + " to " + std::to_string(tree->id) + " for " +
                                            std::to_string(ANIM_TAKE),
                                        "go " + id + " to (120,80) 110"}));
    // The float travels through a uint32_t as its bit pattern, 0xBF800000 for -1.0f. A numeric
    // conversion could not carry a negative value, so the receiver has to turn the bits back.
    EXPECT_EQ(controller->lastValueBits, std::bit_cast<uint32_t>(-1.0f)) << "the value is kept";
}

TEST_F(ObjectSelectionTest, AnActorWithoutAControllerDoesNothing)
{
    const GameObjectPtr statue = Make(u"bench", u"deco");
    const GameObjectPtr bench = Make(u"bench", u"deco");
    for (const char* name : {"", "nosuchcontroller"})
    {
        statue->controllerName = name;
        // Starts at 5 so that the expected 0 proves the score was written and not merely left
        // alone.
        float score = 5.0f;
        EXPECT_EQ(selection.ControllerValue(*statue, *bench, score), ANIM_NONE) << name;
        EXPECT_EQ(score, 0.0f) << name;
        EXPECT_FALSE(selection.CanServe(*statue, *bench, ANIM_TAKE)) << name;
        selection.ControllerAction(*statue, NiPoint3(1.0f, 2.0f, 0.0f), 110, -1.0f);
    }
    // The registered controller must not step in for an actor that does not name it.
    EXPECT_TRUE(controller->calls.empty());
}

} // namespace
