#pragma once
// The controller kind "staffenvironment": rates the cleanness around the
// object it runs on (a staff post) into SATCLEANNESS, the way visitors rate
// it: 1 without a MINCLEANNESS, else by the litter and dung in range against
// that minimum. An object without SATCLEANNESS is left alone.

#include "ai/controllers/AIController.h"
#include "objects/GameObjectPtr.h"

class StaffEnvironmentController : public AIController
{
public:
    // Reads "weightcleanness" and "rangecleanness" (each 1 when missing); always true.
    bool Initialize() override;
    void Update(GameObjectPtr object) override;

    float GetWeightCleanness() const { return m_weightCleanness; }
    float GetRangeCleanness() const { return m_rangeCleanness; }

private:
    float m_weightCleanness = 1.0f;
    float m_rangeCleanness = 1.0f;
};
