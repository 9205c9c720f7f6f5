/*
 * Builds a device description and its list of controls, keeping the counts by kind in step with
 * the list.
 */
#include "engine/input/NiInputDeviceDesc.h"

NI_IMPLEMENT_CLASS(NiInputDeviceDesc, NiObject);

// Null names become empty strings, since a std::string cannot be built from a null pointer.
NiInputDeviceDesc::NiInputDeviceDesc(Type type, uint32_t port, const char* productName,
                                     const char* instanceName, const GUID& instance)
    : m_eType(type), m_uiPort(port), m_kProductName(productName ? productName : ""),
      m_kInstanceName(instanceName ? instanceName : ""), m_kInstance(instance)
{
}

void NiInputDeviceDesc::AddControl(const std::string& name, ControlKind kind, uint32_t diType)
{
    const uint32_t flags = kind == AXIS ? 0x12 : 0x11;
    for (const Control& control : m_kControls)
    {
        // The DirectInput type is not compared: a repeat that differs only there is dropped, and
        // the first one's type stays.
        if (control.m_kName == name && control.m_eKind == kind && control.m_uiFlags == flags)
        {
            return;
        }
    }
    // The index is the list size before the push, so the third control gets 2.
    m_kControls.push_back({static_cast<uint32_t>(m_kControls.size()), name, kind, flags, diType});
    switch (kind)
    {
    case BUTTON:
        ++m_uiButtons;
        break;
    case AXIS:
        ++m_uiAxes;
        break;
    case POV:
        ++m_uiPovs;
        break;
    }
}
