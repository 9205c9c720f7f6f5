#pragma once
// The controller kind "needposition": for each need served at a place rather
// than from candidate lists, the object remembers one place ("pos" + need
// name). Standing on a cell that serves the need makes it the place; a
// remembered place that no longer serves the need, lies outside the object's
// influence or cannot be reached is made invalid (cell -1 at the object's x, y).

#include "ai/controllers/AIController.h"
#include "objects/NeedCode.h"
#include "objects/variables/VariableTypes.h"

class NeedPositionController : public AIController
{
public:
    // The half size of the collision search area around the object during a check.
    static constexpr int32_t kSearchHalfSize = 3000;

    void Update(GameObjectPtr object) override;

private:
    // The storage of an update's copy of the need list, kept for the next update so that the
    // step of thousands of actors does not allocate one copy each.
    STDvector<NeedCode> m_codes;
};
