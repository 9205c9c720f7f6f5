#pragma once
// The controller kind "lastwaycelllist": for an actor that keeps to the ways
// it remembers the way cells it stood on recently and the way cells beside
// it, oldest first, at most "maxlistsize" of them, so that its strolls avoid
// going back. Indoors, off the ways or with WAYMODE off nothing changes.

#include "ai/controllers/AIController.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class LastWayCellListController : public AIController
{
public:
    // Reads "maxlistsize" (0 when missing); always true.
    bool Initialize() override;
    void Update(GameObjectPtr object) override;

    uint32_t GetMaxListSize() const { return m_maxListSize; }

private:
    void Remember(GameObject& object, int32_t cell) const;

    uint32_t m_maxListSize = 0;
};
