/*
 * Forwards scan notifications to the object scan and collider scan controllers, keeping nothing
 * itself.
 */
#include "ai/ScanControllerTarget.h"

#include "ai/ColliderScanController.h"
#include "ai/ObjectScanController.h"

void ScanControllerTarget::PublishObject(GameObjectPtr object)
{
    ObjectScanController::PublishObject(std::move(object));
}

void ScanControllerTarget::WithdrawObject(GameObjectPtr object)
{
    ObjectScanController::WithdrawObject(std::move(object));
}

void ScanControllerTarget::PublishCellObject(GameObjectPtr object)
{
    ObjectScanController::PublishCellObject(std::move(object));
}

void ScanControllerTarget::ResetScanCenter(GameObjectPtr object)
{
    // The scan centre is the collider scan's concern, so this call alone does not go to
    // ObjectScanController.
    ColliderScanController::ResetScanCenter(std::move(object));
}
