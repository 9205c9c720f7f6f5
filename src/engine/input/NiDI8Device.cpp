/*
 * Wraps one DirectInput device pointer, pairing the AddRef of the constructor with the Release of
 * the destructor.
 */
#include "engine/input/NiDI8Device.h"

#include "engine/input/NiDI8Access.h"
#include "engine/input/NiInputErrors.h"

NiDI8Device::NiDI8Device(IDirectInputDevice8A* device) : m_pkDevice(device)
{
    if (m_pkDevice)
    {
        m_pkDevice->AddRef();
    }
}

NiDI8Device::~NiDI8Device()
{
    if (m_pkDevice)
    {
        // Input is given up while the reference still keeps the device alive.
        m_pkDevice->Unacquire();
        m_pkDevice->Release();
    }
}

// Needs a device, unlike Acquire and Unacquire, which accept a null one.
bool NiDI8Device::SetFormat(const DIDATAFORMAT& format, uint32_t accessFlags) const
{
    return SUCCEEDED(m_pkDevice->SetDataFormat(&format)) &&
           SUCCEEDED(m_pkDevice->SetCooperativeLevel(NiDI8GetWindow(),
                                                     NiDI8CooperativeLevel(accessFlags)));
}

uint32_t NiDI8Device::Acquire() const
{
    return m_pkDevice ? NiDI8Acquire(m_pkDevice) : NIIERR_INVALIDDEVICE;
}

void NiDI8Device::Unacquire() const
{
    if (m_pkDevice)
    {
        m_pkDevice->Unacquire();
    }
}
