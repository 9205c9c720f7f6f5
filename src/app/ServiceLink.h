#pragma once
// A service of a higher layer that start-up brings up and shutdown takes
// down: the composition root installs one under the service's name in
// FRAMESERVICES().services, and tests install recording fakes.

class ServiceLink
{
public:
    virtual ~ServiceLink() = default;
    // False when the service could not be brought up.
    virtual bool Initialize() = 0;
    // Takes down whatever part of the service exists; safe after a failed start.
    virtual void Shutdown() {}
    // Releases the service's device objects before the device is reset
    // (before true) and restores them after; false when that failed.
    virtual bool OnDeviceReset(bool /*before*/) { return true; }
};
