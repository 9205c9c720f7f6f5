#pragma once
// Hands the AI system's scan notifications to the two scan controllers: publishing and
// withdrawing go to the object scan, and a withdrawn object is also forgotten as a collider
// scan centre. Start-up installs it with AISystemImpl::SetScanTarget.

#include "ai/controllers/AIScanTarget.h"

class ScanControllerTarget final : public AIScanTarget
{
public:
    void PublishObject(GameObjectPtr object) override;
    void WithdrawObject(GameObjectPtr object) override;
    void PublishCellObject(GameObjectPtr object) override;
    void ResetScanCenter(GameObjectPtr object) override;
};
