#pragma once
// The controller kind "visitorhome" of the park entrance: each update either
// notes in the entrance's blog that the park is full, or creates at most one
// visitor of the current marketing action, gives it its visit length, looks,
// weather items and entrance fee and sends it out through the entrance's door.
// How many visitors come follows the park value and the marketing actions.

#include "ai/controllers/AIController.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class VisitorHomeController : public AIController
{
public:
    void Update(GameObjectPtr home) override;

    // How many visitors the park may hold now: the marketing action's range,
    // faded by its age (progress 0 to 1), plus the park value's share of
    // MAXVISITOR; at least 1.
    static int64_t GetSpawnTarget(float progress, uint32_t range, int32_t maxVisitors,
                                  int32_t parkValue);
    // MINDURATIONVISIT plus 4 days per visitor in the park, at most
    // MAXDURATIONVISIT, cut to 80 to 100 percent by the visitor's id.
    static int32_t GetVisitDuration(int32_t minDuration, int32_t maxDuration, uint32_t visitorCount,
                                    uint32_t visitorId);

private:
    // The marketing action of this update and the visitor record it brings.
    GameObjectPtr ChooseMarketingAction() const;
};
