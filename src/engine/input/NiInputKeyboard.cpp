/*
 * Tracks which keys are down, the modifier word and the caps lock state, and reports mapped keys.
 * A device feeds PressKey and ReleaseKey after the previous state was kept; comparing the two
 * states then gives the presses and releases.
 */
#include "engine/input/NiInputKeyboard.h"

NI_IMPLEMENT_CLASS(NiInputKeyboard, NiInputDevice);

namespace {
constexpr uint32_t kCapsLockKey = 58;
} // namespace

// Takes dense key codes, not scan codes. Other keys give 0, so callers can set or clear the result
// without a test.
uint32_t NiInputKeyboard::ModifierBit(uint32_t key)
{
    switch (key)
    {
    case 29: // left control
        return 1;
    case 107: // right control
        return 2;
    case 56: // left alt
        return 4;
    case 118: // right alt
        return 8;
    case 130: // left Windows key
        return 16;
    case 131: // right Windows key
        return 32;
    case 42: // left shift
        return 64;
    case 54: // right shift
        return 128;
    case kCapsLockKey:
        return 256;
    default:
        return 0;
    }
}

uint32_t NiInputKeyboard::UpdateDevice()
{
    KeepPreviousState();
    return 0;
}

bool NiInputKeyboard::KeyWasPressed(uint32_t key) const
{
    return KeyIsDown(key) && !WasDown(key);
}

bool NiInputKeyboard::KeyWasReleased(uint32_t key) const
{
    return !KeyIsDown(key) && WasDown(key);
}

void NiInputKeyboard::PressKey(uint32_t key)
{
    // Key 0 means no key. Ignoring a key that is already down lets a device repeat its full state
    // each poll, and keeps a held caps lock from toggling again and again.
    if (key == 0 || key >= KEY_COUNT || m_kKeys[key])
    {
        return;
    }
    m_kKeys[key] = true;
    m_uiModifiers |= ModifierBit(key);
    if (key == kCapsLockKey)
    {
        // This state outlasts the key press, while bit 256 of the modifier word is set only while
        // the key is down.
        m_bCapsLock = !m_bCapsLock;
    }
}

void NiInputKeyboard::ReleaseKey(uint32_t key)
{
    if (key == 0 || key >= KEY_COUNT || !m_kKeys[key])
    {
        return;
    }
    m_kKeys[key] = false;
    m_uiModifiers &= ~ModifierBit(key);
}

bool NiInputKeyboard::IsControlMapped(uint32_t control, uint32_t semantic, bool useModifiers,
                                      uint32_t modifiers, bool, int32_t, int32_t) const
{
    // Modifiers are not compared, so a key already mapped in the group conflicts even under
    // another modifier.
    return IsGroupMapped(control, semantic, useModifiers, modifiers, false);
}

bool NiInputKeyboard::ReportMappedActions(NiInputSystem* system)
{
    for (const NiActionPtr& action : *m_pkActions)
    {
        const uint32_t key = action->m_uiControl;
        if (key >= KEY_TOTAL_COUNT ||
            !PassesActionTests(*action, action->m_uiKeyModifiers, ModifierBit(key)))
        {
            continue;
        }
        // Keys have just two values, so the range rule is switched off in the call below; a
        // pressed key reports 255, or 1 with RETURN_BOOLEAN.
        const int32_t value = KeyIsDown(key) ? 255 : 0;
        const int32_t previous = WasDown(key) ? 255 : 0;
        if (!ReportValue(system, *action, value != previous, value, previous, false))
        {
            return false;
        }
    }
    return true;
}
