#pragma once
// The client's side of the online mode as park objects use it.

#include "core/Strings.h"

struct LocationObjectMessage;

class ClientLocationManagerLink
{
public:
    virtual ~ClientLocationManagerLink() = default;

    // Stamps the message with the current location and sends it to the
    // location service.
    virtual void SendMessage(const LocationObjectMessage& message) = 0;
    // Asks the location service to create an object of the record for the
    // user id the client received at login (LocationServiceCreateUserObject);
    // sent only while the client has a current location.
    virtual void SendCreateUserObject(const WString& recordName, const WString& folderName,
                                      uint8_t flag) = 0;
    // The name of the client's current location.
    virtual String GetCurrentLocation() const = 0;
    // Whether the location list the client received holds the name.
    virtual bool FindLocation(const String& name) const = 0;
};
