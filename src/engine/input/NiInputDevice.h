#pragma once
// The base of every input device: its description, status, button word,
// last error and the actions mapped onto it, with the button and axis records
// the mouse and the game pad keep and the reporting rules of an
// action-mapped update.

#include "engine/input/NiAction.h"
#include "engine/input/NiInputDeviceDesc.h"

#include <memory>
#include <span>
#include <vector>

class NiInputSystem;

class NiInputDevice : public NiObject
{
    NI_DECLARE_CLASS;

public:
    static constexpr uint32_t STATUS_READY = 0;
    static constexpr uint32_t STATUS_LOST = 2;
    static constexpr uint32_t STATUS_UNINITIALIZED = 0xFFFFFFFF;

    struct Button
    {
        uint8_t m_ucValue = 0;
        bool m_bPressed = false;
        uint8_t m_ucPrevValue = 0;
        bool m_bPrevPressed = false;
        uint32_t m_uiModifiers = 0;
        uint32_t m_uiPrevModifiers = 0;

        bool WasPressed() const { return m_bPressed && !m_bPrevPressed; }
        bool WasReleased() const { return !m_bPressed && m_bPrevPressed; }
        void KeepPrevious();
        // Keeps the previous value and modifiers, then takes these; the
        // pressed flag is the caller's to set.
        void Record(uint8_t value, uint32_t modifiers);
    };
    struct Axis
    {
        int32_t m_iRawValue = 0;
        int32_t m_iValue = 0;
        int32_t m_iPrevRawValue = 0;
        int32_t m_iPrevValue = 0;
        int32_t m_iRawLow = 0;
        int32_t m_iRawHigh = 255;
        int32_t m_iLow = -1;
        int32_t m_iHigh = 1;

        void KeepPrevious();
    };

    explicit NiInputDevice(NiInputDeviceDesc* desc);
    ~NiInputDevice() override;

    virtual uint32_t UpdateDevice() { return 0; }
    // The device's own update, then, when it succeeded and actions are
    // mapped, their reports; a refused report is NIIERR_MAPPEDUPDATE.
    virtual uint32_t UpdateMappedDevice(NiInputSystem* system);
    virtual uint32_t ReleaseDevice() { return 0; }
    virtual uint32_t AcquireDevice() { return 0; }
    virtual void KeepPreviousState() {}
    virtual bool IsControlMapped(uint32_t control, uint32_t semantic, bool useModifiers,
                                 uint32_t modifiers, bool useRange, int32_t low,
                                 int32_t high) const;
    virtual uint32_t AddMapping(NiAction* action);
    uint32_t RemoveAllMappings();

    NiInputDeviceDesc* GetDesc() const { return m_spDesc; }
    uint32_t GetStatus() const { return m_uiStatus; }
    void SetStatus(uint32_t status) { m_uiStatus = status; }
    uint32_t GetModifiers() const { return m_uiModifiers; }
    void SetModifiers(uint32_t modifiers) { m_uiModifiers = modifiers; }
    bool IsActionMapped() const { return m_bActionMapped; }
    void SetActionMapped(bool mapped) { m_bActionMapped = mapped; }
    uint32_t GetLastError() const { return m_uiLastError; }
    const std::vector<NiActionPtr>* GetActions() const { return m_pkActions.get(); }

protected:
    // Reports the mapped actions of an update; false when the system refused
    // a report.
    virtual bool ReportMappedActions(NiInputSystem*) { return true; }
    // Keeps the previous state of every button and axis.
    static void KeepPrevious(std::span<Button> buttons, std::span<Axis> axes);
    // A mapped action's device and modifier tests, with the modifier mask that
    // this kind of device compares (step 1 of a mapped update).
    bool PassesActionTests(const NiAction& action, uint32_t actionModifiers,
                           uint32_t controlBit) const;
    // Steps 3 to 6 for one action: due says whether it changed in this
    // update; false when the system refused the report.
    bool ReportValue(NiInputSystem* system, const NiAction& action, bool due, int32_t value,
                     int32_t previous, bool rangeApplies);
    // Whether the mapped action is of the control and of the semantic's
    // group (the semantic without its low twelve bits).
    static bool MapsInGroup(const NiAction& mapped, uint32_t control, uint32_t semantic)
    {
        return (mapped.m_uiSemantic & ~0xFFFu) == (semantic & ~0xFFFu) &&
               mapped.m_uiControl == control;
    }
    // The conflict test shared by keyboard and mouse.
    bool IsGroupMapped(uint32_t control, uint32_t semantic, bool useModifiers, uint32_t modifiers,
                       bool compareModifiers) const;
    uint32_t SetLastError(uint32_t code) { return m_uiLastError = code; }

    NiInputDeviceDescPtr m_spDesc;
    uint32_t m_uiStatus = STATUS_UNINITIALIZED;
    uint32_t m_uiModifiers = 0;
    bool m_bActionMapped = false;
    std::unique_ptr<std::vector<NiActionPtr>> m_pkActions;
    uint32_t m_uiLastError = 0;
};
using NiInputDevicePtr = NiRefPtr<NiInputDevice>;
