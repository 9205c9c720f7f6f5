#pragma once
// The description of one available input device: its kind, where it sits in
// the system's list, its names, whether a device object uses it, and its
// controls with counts by kind. DirectInput devices also keep their instance.

#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "platform/dinput/DInput8.h"

#include <string>
#include <vector>

class NiInputDeviceDesc : public NiObject
{
    NI_DECLARE_CLASS;

public:
    enum Type : uint32_t
    {
        NIID_NONE = 0,
        NIID_KEYBOARD = 1,
        NIID_MOUSE = 2,
        NIID_GAMEPAD = 3,
    };
    enum ControlKind : uint32_t
    {
        BUTTON = 0,
        AXIS = 1,
        POV = 2,
    };
    struct Control
    {
        uint32_t m_uiIndex = 0;
        std::string m_kName;
        ControlKind m_eKind = BUTTON;
        uint32_t m_uiFlags = 0;
        uint32_t m_uiDIType = 0;
    };

    NiInputDeviceDesc(Type type, uint32_t port, const char* productName, const char* instanceName,
                      const GUID& instance);

    // A control equal in name, kind and flags to a listed one is not listed again.
    void AddControl(const std::string& name, ControlKind kind, uint32_t diType);

    Type GetType() const { return m_eType; }
    uint32_t GetPort() const { return m_uiPort; }
    uint32_t GetSlot() const { return m_uiSlot; }
    // Port in the low 16 bits, slot in the high 16 bits.
    uint32_t GetDeviceId() const { return m_uiPort | (m_uiSlot << 16); }
    const std::string& GetProductName() const { return m_kProductName; }
    const std::string& GetInstanceName() const { return m_kInstanceName; }
    const GUID& GetInstanceGuid() const { return m_kInstance; }
    bool IsInUse() const { return m_bInUse; }
    void SetInUse(bool inUse) { m_bInUse = inUse; }
    const std::vector<Control>& GetControls() const { return m_kControls; }
    uint32_t GetButtonCount() const { return m_uiButtons; }
    uint32_t GetAxisCount() const { return m_uiAxes; }
    uint32_t GetPovCount() const { return m_uiPovs; }

private:
    Type m_eType;
    uint32_t m_uiPort;
    uint32_t m_uiSlot = 0;
    std::string m_kProductName;
    std::string m_kInstanceName;
    GUID m_kInstance;
    bool m_bInUse = false;
    std::vector<Control> m_kControls;
    uint32_t m_uiButtons = 0;
    uint32_t m_uiAxes = 0;
    uint32_t m_uiPovs = 0;
};
using NiInputDeviceDescPtr = NiRefPtr<NiInputDeviceDesc>;
