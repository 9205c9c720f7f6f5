#pragma once
// Fulfilled when, at one of its periodic checks, an active selected object
// lies within the distance of the point the camera looks at. Shows the name
// of the last object it examined.

#include "quest/objectives/actor/ActorNearObject.h"

class LookAtNearObject : public ActorNearObject
{
public:
    LookAtNearObject() : ActorNearObject(410, "LookAtNearObject") {}

    WString GetDisplayString() const override;

protected:
    bool ReferencePoint(const GameObjectPtr& object, float& distance) const override;
    void OnObjectExamined(const GameObject& object) override;

private:
    WString m_sLookedAtName;
};
