/*
 * Keeps the acquisition state and the item buffer that the concrete devices build on. A format
 * must be taken before Acquire succeeds; from then on events delivered by the feed can add items
 * through Buffer, and GetDeviceData drains them. Losing the acquisition, by Unacquire or by a
 * focus loss, empties the buffer. With a buffer size of zero, the initial value, no items are
 * kept.
 */
#include "platform/dinput/SdlInputDevice8.h"

#include "platform/dinput/HostInputFeed.h"
#include "platform/win32/ComRelease.h"
#include "platform/window/HostWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

SdlInputDevice8::SdlInputDevice8(const DIDEVICEINSTANCEA& instance) : m_instance(instance)
{
    // The feed keeps a bare pointer until the destructor removes it; a missed removal would send
    // events to a destroyed object.
    HostInputFeed::Get().Add(this);
}

SdlInputDevice8::~SdlInputDevice8()
{
    HostInputFeed::Get().Remove(this);
}

ULONG SdlInputDevice8::Release()
{
    return ReleaseComObject(this, m_references);
}

HRESULT SdlInputDevice8::GetDeviceInfo(DIDEVICEINSTANCEA* instance)
{
    if (!instance)
    {
        return DIERR_INVALIDPARAM;
    }
    *instance = m_instance;
    return DI_OK;
}

HRESULT SdlInputDevice8::SetDataFormat(const DIDATAFORMAT* format)
{
    if (m_acquired)
    {
        return DIERR_ACQUIRED;
    }
    if (!format || !AcceptsFormat(format))
    {
        return DIERR_INVALIDPARAM;
    }
    m_formatSet = true;
    return DI_OK;
}

HRESULT SdlInputDevice8::SetCooperativeLevel(HWND window, DWORD flags)
{
    const bool exclusive = (flags & DISCL_EXCLUSIVE) != 0;
    const bool shared = (flags & DISCL_NONEXCLUSIVE) != 0;
    const bool foreground = (flags & DISCL_FOREGROUND) != 0;
    const bool background = (flags & DISCL_BACKGROUND) != 0;
    SDL_Window* host = platform::HostSdlWindow(window);
    // Equality means that both flags of a pair or neither were given, so exactly one of each is
    // required. On failure the previous level and window stay.
    if (exclusive == shared || foreground == background || !host)
    {
        return DIERR_INVALIDPARAM;
    }
    m_level = flags;
    m_windowId = SDL_GetWindowID(host);
    return DI_OK;
}

HRESULT SdlInputDevice8::SetProperty(DIPROPID property, const DIPROPHEADER* header)
{
    if (!header)
    {
        return DIERR_INVALIDPARAM;
    }
    if (property != DIPROP_BUFFERSIZE)
    {
        return SetOtherProperty(property, header);
    }
    if (m_acquired)
    {
        return DIERR_ACQUIRED;
    }
    if (header->dwSize != sizeof(DIPROPDWORD) || header->dwHow != DIPH_DEVICE)
    {
        return DIERR_INVALIDPARAM;
    }
    m_bufferSize = reinterpret_cast<const DIPROPDWORD*>(header)->dwData;
    return DI_OK;
}

HRESULT SdlInputDevice8::SetOtherProperty(DIPROPID, const DIPROPHEADER*)
{
    return DIERR_UNSUPPORTED;
}

HRESULT SdlInputDevice8::Acquire()
{
    if (!m_formatSet)
    {
        return DIERR_INVALIDPARAM;
    }
    const HRESULT state = AcquireState();
    if (FAILED(state))
    {
        return state;
    }
    // Until a cooperative level is set m_level is 0, so the focus is not checked.
    if ((m_level & DISCL_FOREGROUND) && !HostInputFeed::Get().HasFocus(m_windowId))
    {
        return DIERR_OTHERAPPHASPRIO;
    }
    if (m_acquired)
    {
        return DI_NOEFFECT;
    }
    m_acquired = true;
    // A loss that was not reported yet is forgotten once the device is acquired again.
    m_lost = false;
    return DI_OK;
}

HRESULT SdlInputDevice8::Unacquire()
{
    if (!m_acquired)
    {
        return DI_NOEFFECT;
    }
    Drop();
    return DI_OK;
}

void SdlInputDevice8::Drop()
{
    // m_sequence is left alone, so item numbers go on rising across acquisitions.
    m_acquired = false;
    m_buffer.clear();
    m_overflow = false;
    OnUnacquired();
}

HRESULT SdlInputDevice8::Poll()
{
    return m_acquired ? DI_NOEFFECT : DIERR_NOTACQUIRED;
}

HRESULT SdlInputDevice8::GetDeviceState(DWORD, void*)
{
    // Devices with an immediate state override this; the game pad does not and delivers buffered
    // items only.
    return DIERR_UNSUPPORTED;
}

HRESULT SdlInputDevice8::GetDeviceData(DWORD itemSize, DIDEVICEOBJECTDATA* data, DWORD* count,
                                       DWORD)
{
    // Tested before m_acquired, which Drop has already cleared: the first read after a focus loss
    // returns DIERR_INPUTLOST, the following ones DIERR_NOTACQUIRED until Acquire succeeds.
    if (m_lost)
    {
        m_lost = false;
        return DIERR_INPUTLOST;
    }
    if (!m_acquired)
    {
        return DIERR_NOTACQUIRED;
    }
    if (!count || itemSize != sizeof(DIDEVICEOBJECTDATA) || m_bufferSize == 0)
    {
        return DIERR_INVALIDPARAM;
    }
    // The count is the capacity on entry and the number removed on return: a capacity of 10 with 3
    // items waiting gives 3. With a null data pointer those items are discarded uncopied.
    const DWORD taken = std::min<DWORD>(*count, static_cast<DWORD>(m_buffer.size()));
    if (data)
    {
        std::copy_n(m_buffer.begin(), taken, data);
    }
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + taken);
    *count = taken;
    const bool overflow = m_overflow;
    m_overflow = false;
    return overflow ? DI_BUFFEROVERFLOW : DI_OK;
}

HRESULT SdlInputDevice8::EnumObjects(EnumObjectsCallback callback, void* context, DWORD types)
{
    if (!callback)
    {
        return DIERR_INVALIDPARAM;
    }
    for (const DIDEVICEOBJECTINSTANCEA& object : m_objects)
    {
        // DIDFT_ALL is zero and would share no bit with an object's type, so it needs its own
        // test.
        if (types != DIDFT_ALL && (object.dwType & types) == 0)
        {
            continue;
        }
        if (callback(&object, context) == DIENUM_STOP)
        {
            break;
        }
    }
    return DI_OK;
}

HRESULT SdlInputDevice8::BuildActionMap(DIACTIONFORMATA*, const char*, DWORD)
{
    return DIERR_UNSUPPORTED;
}

HRESULT SdlInputDevice8::SetActionMap(DIACTIONFORMATA*, const char*, DWORD)
{
    return DIERR_UNSUPPORTED;
}

void SdlInputDevice8::OnFocus(uint32_t windowId, bool gained)
{
    if (gained || windowId != m_windowId || !(m_level & DISCL_FOREGROUND) || !m_acquired)
    {
        return;
    }
    Drop();
    // Set only here, after Drop, so a deliberate Unacquire reports no loss.
    m_lost = true;
}

void SdlInputDevice8::AddObject(const GUID& type, DWORD offset, DWORD objectType, const char* name)
{
    DIDEVICEOBJECTINSTANCEA object;
    object.guidType = type;
    object.dwOfs = offset;
    object.dwType = objectType;
    std::strncpy(object.tszName, name, kDiNameLength - 1);
    m_objects.push_back(object);
}

void SdlInputDevice8::Buffer(DWORD offset, DWORD value, DWORD appData)
{
    if (!m_acquired || m_bufferSize == 0)
    {
        return;
    }
    // The newest item is the one lost: with a size of 16 the seventeenth is dropped, and the next
    // successful read returns DI_BUFFEROVERFLOW along with the older items.
    if (m_buffer.size() >= m_bufferSize)
    {
        m_overflow = true;
        return;
    }
    DIDEVICEOBJECTDATA item;
    item.dwOfs = offset;
    item.dwData = value;
    item.dwTimeStamp = SDL_GetTicks();
    // Dropped items take no number, so an overflow leaves no gap in the sequence.
    item.dwSequence = ++m_sequence;
    item.uAppData = appData;
    m_buffer.push_back(item);
}
