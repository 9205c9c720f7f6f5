#pragma once
// A device read through DirectInput, reporting as the device kind Base: it
// holds the DirectInput device, and acquiring and releasing that is the same
// for every kind.

#include "engine/input/NiDI8Device.h"

#include <cstdint>
#include <utility>

template <class Base> class NiDI8InputDevice : public Base
{
public:
    uint32_t AcquireDevice() override { return this->SetLastError(m_kDevice.Acquire()); }
    uint32_t ReleaseDevice() override
    {
        m_kDevice.Unacquire();
        return 0;
    }

protected:
    // Base is built from the arguments; takes a reference to the device.
    template <class... Args>
    explicit NiDI8InputDevice(IDirectInputDevice8A* device, Args&&... args)
        : Base(std::forward<Args>(args)...), m_kDevice(device)
    {
    }

    NiDI8Device m_kDevice;
};
