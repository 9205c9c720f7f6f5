#pragma once
// The DirectInput device a device class reads: held with a reference of its
// own, unacquired and released when the holder goes.

#include "platform/dinput/DInput8.h"

#include <cstdint>

class NiDI8Device
{
public:
    // Takes a reference to the device, when there is one.
    explicit NiDI8Device(IDirectInputDevice8A* device);
    ~NiDI8Device();
    NiDI8Device(const NiDI8Device&) = delete;
    NiDI8Device& operator=(const NiDI8Device&) = delete;

    IDirectInputDevice8A* Get() const { return m_pkDevice; }
    IDirectInputDevice8A* operator->() const { return m_pkDevice; }
    explicit operator bool() const { return m_pkDevice != nullptr; }

    // Sets the data format, then the cooperative level of the access flags;
    // false when either fails.
    bool SetFormat(const DIDATAFORMAT& format, uint32_t accessFlags) const;
    // As NiDI8Acquire; NIIERR_INVALIDDEVICE without a device.
    uint32_t Acquire() const;
    void Unacquire() const;

private:
    IDirectInputDevice8A* m_pkDevice;
};
