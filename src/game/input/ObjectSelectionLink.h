#pragma once
// What the input actions need of the object actions: selecting an object or a
// ground cell, clearing the selection, and what an actor does with a target.

#include <cstdint>

class GameObject;
class NiPoint3;

class ObjectSelectionLink
{
public:
    // The controller action that sends an actor to a ground point.
    static constexpr int32_t kGoToPoint = 110;

    virtual ~ObjectSelectionLink() = default;

    // True when the object became selected.
    virtual bool SelectObject(uint32_t id, bool quiet) = 0;
    virtual void Deselect(bool quiet) = 0;
    // Shows the ground cell in the object information panel.
    virtual void SelectCell(float x, float y) = 0;
    // The actor controller's best action on the target; 0 for none.
    virtual int32_t ControllerValue(GameObject& actor, GameObject& target, float& score) = 0;
    // Carries the action out through the actor's controller; true on success.
    virtual bool CanServe(GameObject& actor, GameObject& target, int32_t action) = 0;
    // Asks the actor's controller for the action at the point.
    virtual void ControllerAction(GameObject& actor, const NiPoint3& point, int32_t action,
                                  float value) = 0;
};
