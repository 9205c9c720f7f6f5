/*
 * Forwards each call to a static controller function, keeping no state and testing no handle
 * itself; publishing and withdrawing reach the object scan.
 */
#include "ai/controllers/ScanControllerTarget.h"

#include "ai/controllers/ColliderScanController.h"
#include "ai/controllers/ObjectScanController.h"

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
    // Goes to the collider scan; the function of the same name in ObjectScanController is not
    // called here.
    ColliderScanController::ResetScanCenter(std::move(object));
}
