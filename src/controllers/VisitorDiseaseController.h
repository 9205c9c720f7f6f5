#pragma once
// The controller kind "visitordisease": a visitor riding a vehicle that
// accelerates more than the visitor tolerates may fall ill, lightly above
// MAXACCELERATION, severely above 1.25 times it. The ride's guest book notes
// each disease once.

#include "ai/controllers/AIController.h"

class VisitorDiseaseController : public AIController
{
public:
    void Update(GameObjectPtr object) override;
};

// Tells the player that the object is ill ("disease", with its OBJECTNAME and
// the disease's text); nothing for a healthy object.
void PostDiseaseMessage(GameObjectPtr object);
