#pragma once
// The client's side of the online mode as park objects use it.

#include "core/Strings.h"

struct LocationObjectMessage;

class ClientLocationManager
{
public:
    virtual ~ClientLocationManager() = default;

    // Stamps the message with the current location and sends it to the
    // location service.
    virtual void SendMessage(const LocationObjectMessage& message) = 0;
    // The name of the client's current location.
    virtual String GetCurrentLocation() const = 0;
};
