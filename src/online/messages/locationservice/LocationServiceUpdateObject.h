#pragma once
// A client's changed variables of a game object. The body starts with the sender's location
// id, the same field as the header's role id. The location service checks the sender's right
// to the object before it applies the values, so the read keeps them unapplied.

#include "online/messages/FieldListMessage.h"
#include "online/messages/ObjectUpdateData.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceUpdateObject
    : public FieldListMessage<LocationServiceUpdateObject, LocationServiceNetMessage>
{
public:
    LocationServiceUpdateObject() : LocationServiceUpdateObject(0) {}
    explicit LocationServiceUpdateObject(uint32_t objectId);

    void AddEntry(uint8_t dataType, HashKey key) { update.AddEntry(dataType, key); }

    auto Fields() { return std::tie(roleId, update); }
    String& Dump(String& text) override;

    ObjectUpdateData update;
};
