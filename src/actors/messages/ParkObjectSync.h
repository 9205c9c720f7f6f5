#pragma once
// The park's object starts and stops as the lower layers reach them
// (PARKSERVICES().objectSync): StartObject and StopStartedObject.

#include "park/ObjectSync.h"

class ParkObjectSync : public ObjectSync
{
public:
    void StartObjectSynced(GameObject& object) override;
    void StopObjectSynced(GameObject& object) override;
    void StartObjectSyncedById(uint32_t id) override;
    void StopObjectSyncedById(uint32_t id) override;
};
