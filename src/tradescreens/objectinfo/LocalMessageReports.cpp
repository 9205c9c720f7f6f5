/*
 * Has an object's status evaluated afresh, by the plant decay rules for a plant and otherwise by
 * the actor controller whose name the object carries.
 */
#include "tradescreens/objectinfo/LocalMessageReports.h"

#include "actors/actor/ActorController.h"
#include "ai/AISystemImpl.h"
#include "controllers/PlantDecayController.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

namespace {

ActorController* ActorControllerNamed(std::string_view name)
{
    // A controller of another class becomes null in the cast, and ReportToActorController then
    // posts nothing.
    return dynamic_cast<ActorController*>(AISYSTEM().GetController(name));
}

} // namespace

void ReportToActorController(std::string_view controllerName, const GameObjectPtr& object)
{
    if (ActorController* controller = object ? ActorControllerNamed(controllerName) : nullptr)
    {
        controller->ReportStatus(object, kPanelLocalMessages);
    }
}

void RegenerateLocalMessages(const GameObjectPtr& object)
{
    if (!object)
    {
        return;
    }
    if (object->GetFlag(PLANT))
    {
        PlantDecayController::ReportPlantProblems(object, kPanelLocalMessages);
        return;
    }
    ReportToActorController(object->controllerName, object);
}
