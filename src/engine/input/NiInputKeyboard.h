#pragma once
// A keyboard: the keys down now and in the previous update by key code, the
// modifier bits of the held modifier keys in the button word, and caps lock.

#include "engine/input/NiInputDevice.h"

#include <bitset>

class NiInputKeyboard : public NiInputDevice
{
    NI_DECLARE_CLASS;

public:
    static constexpr uint32_t KEY_COUNT = 256;
    // Key codes above the last one are never mapped.
    static constexpr uint32_t KEY_TOTAL_COUNT = 145;

    explicit NiInputKeyboard(NiInputDeviceDesc* desc) : NiInputDevice(desc) {}

    uint32_t UpdateDevice() override;
    void KeepPreviousState() override { m_kPrevKeys = m_kKeys; }
    bool IsControlMapped(uint32_t control, uint32_t semantic, bool useModifiers, uint32_t modifiers,
                         bool useRange, int32_t low, int32_t high) const override;

    bool KeyIsDown(uint32_t key) const { return key != 0 && key < KEY_COUNT && m_kKeys[key]; }
    bool KeyWasPressed(uint32_t key) const;
    bool KeyWasReleased(uint32_t key) const;
    bool GetCapsLock() const { return m_bCapsLock; }

    void PressKey(uint32_t key);
    void ReleaseKey(uint32_t key);

    // The modifier bit of a key code; 0 for other keys.
    static uint32_t ModifierBit(uint32_t key);

protected:
    bool ReportMappedActions(NiInputSystem* system) override;

private:
    bool WasDown(uint32_t key) const { return key != 0 && key < KEY_COUNT && m_kPrevKeys[key]; }

    bool m_bCapsLock = false;
    std::bitset<KEY_COUNT> m_kKeys;
    std::bitset<KEY_COUNT> m_kPrevKeys;
};
