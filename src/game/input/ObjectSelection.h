#pragma once
// The input actions' selection service over the object actions: selecting an
// object or a ground cell, clearing the selection, and what an actor does with
// a clicked target through its own controller.

#include "game/input/ObjectSelectionLink.h"

class ObjectSelection final : public ObjectSelectionLink
{
public:
    bool SelectObject(uint32_t id, bool quiet) override;
    void Deselect(bool quiet) override;
    void SelectCell(float x, float y) override;
    int32_t ControllerValue(GameObject& actor, GameObject& target, float& score) override;
    bool CanServe(GameObject& actor, GameObject& target, int32_t action) override;
    void ControllerAction(GameObject& actor, const NiPoint3& point, int32_t action,
                          float value) override;
};
