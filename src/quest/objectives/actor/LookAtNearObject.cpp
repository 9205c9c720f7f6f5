/*
 * Measures an object's distance to the spot the camera looks at and keeps the last known object
 * name for the quest text.
 */
#include "quest/objectives/actor/LookAtNearObject.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"
#include "parkdata/AppGameObject.h"
#include "quest/ObjectiveText.h"

WString LookAtNearObject::GetDisplayString() const
{
    return ObjectiveText::FormatInObjectiveSection(m_sText, {m_sLookedAtName});
}

bool LookAtNearObject::ReferencePoint(const GameObjectPtr& object, float& distance) const
{
    const CameraControllerLink* camera = PARKSERVICES().cameraController;
    NiPoint3 point;
    // Without a camera controller or a look-at point the result is false and distance stays
    // unwritten.
    if (!camera || !camera->GetLookAtPoint(point))
    {
        return false;
    }
    distance = AppGameObject::PlanarDistanceToPoint(object, point);
    return true;
}

void LookAtNearObject::OnObjectExamined(const GameObject& object)
{
    // An object without a name variable leaves the earlier name in place.
    if (const WString* name = object.FindVariableQuiet<WString>(OBJECTNAME))
    {
        m_sLookedAtName = *name;
    }
}
