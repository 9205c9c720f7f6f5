// What park objects ask of build mode: links of fences and rails, the layout of
// a wall between its ends, the placement test and the influence display.

#include "buildmode/BuildSystemImpl.h"

#include "app/Application.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/ObjectPoint.h"
#include "buildmode/WallLayout.h"
#include "buildmode/rails/RailEnds.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "park/ParkServices.h"
#include "park/world/AppTerrainLink.h"

// Answers what park objects ask of build mode, mostly by turning the object passed in into the
// handle that the link, wall and placement code works on. Links and walls are handed on to the
// snapping, rail and wall layout code, and the placement test to the overload that sets the
// refusal code. The influence display alone uses build mode's own state: the object in hand
// decides whether something without an area is handled and whether an area counts as a preview.
bool BuildSystemImpl::HasFreeLink(const GameObject& object) const
{
    return CSnapSystemImpl::HasFreeLink(object);
}

void BuildSystemImpl::DetachRailSegment(GameObject& rail)
{
    ::DetachRailSegment(GAMEOBJECTMANAGER().FindObject(rail.id));
}

void BuildSystemImpl::PlaceWall(GameObject& fence)
{
    // The ends are already where the wall joins its neighbours: no connection distance.
    LayOutWall(ObjectPoint::Get(fence, BACKTRANSLATION), GAMEOBJECTMANAGER().FindObject(fence.id),
               ObjectPoint::Get(fence, FRONTTRANSLATION), false, false);
}

// Passes no set for the colliders, as the caller wants only the verdict. An id that finds no
// object gives a null handle, which is refused without a new refusal code.
bool BuildSystemImpl::CheckPlacement(GameObject& object)
{
    return CheckPlacement(GAMEOBJECTMANAGER().FindObject(object.id), nullptr);
}

bool BuildSystemImpl::HasInfluenceArea(const GameObject& object) const
{
    const GameObjectPtr handle = GAMEOBJECTMANAGER().FindObject(object.id);
    if (!handle || !GameObject::HasInfluenceRadius(handle))
    {
        return false;
    }
    // Staff, climate units and objects linked to a staff object have an area at all times; others
    // with a radius have one only while the editor dialog is open.
    if (object.GetFlag(STAFF) || object.GetFlag(HEATRADIATOR) || object.GetFlag(COOLINGUNIT) ||
        FindLinkedObjectWithFlag(handle, STAFF, 0) != 0)
    {
        return true;
    }
    const Application* application = GetApplication();
    return application && application->IsEditorDialogOpen();
}

void BuildSystemImpl::ShowInfluence(const GameObjectPtr& object)
{
    if (!object)
    {
        return;
    }
    const bool hasArea = HasInfluenceArea(*object);
    // With something in hand the overlay is reset even for an object without an area, so that an
    // area drawn earlier does not stay behind.
    if (m_objectInHand == 0 && !hasArea)
    {
        return;
    }
    AppTerrainLink* terrain = PARKSERVICES().appTerrain;
    if (terrain)
    {
        terrain->ResetInfluenceOverlay(object.Get());
    }
    if (hasArea)
    {
        if (terrain)
        {
            terrain->UpdateInfluenceArea(*object, object->id == m_objectInHand);
        }
        BuildFocusLink* focus = BUILDMODESERVICES().focus;
        if (focus && !object->GetFlag(ANIMAL) && !object->GetFlag(VISITOR))
        {
            focus->StartAreaVisualisation();
        }
    }
    const Application* application = GetApplication();
    if (application && application->IsEditorDialogOpen())
    {
        ShowGroundLayer(BuildGroundViewLink::kInfluenceLayer);
    }
}

void BuildSystemImpl::ShowGroundLayer(int32_t layer)
{
    if (BuildGroundViewLink* ground = BUILDMODESERVICES().groundView)
    {
        ground->ShowLayer(layer);
    }
}

void BuildSystemImpl::StopAreaVisualisation()
{
    if (BuildFocusLink* focus = BUILDMODESERVICES().focus)
    {
        focus->StopAreaVisualisation();
    }
}
