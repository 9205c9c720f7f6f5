#pragma once
// The client's side of the online mode as park objects use it.

struct LocationObjectMessage;

class ClientLocationManager
{
public:
    virtual ~ClientLocationManager() = default;

    // Stamps the message with the current location and sends it to the
    // location service.
    virtual void SendMessage(const LocationObjectMessage& message) = 0;
};
