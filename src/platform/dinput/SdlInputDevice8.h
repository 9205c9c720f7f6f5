#pragma once
// What the host's mouse, keyboard and game controllers share as DirectInput
// devices: the reference count, the data format and cooperative level, the
// acquired state (lost when a foreground device's window loses the focus),
// the buffer of 20-byte items with its size property and overflow, and the
// list of objects.

#include "platform/dinput/DInput8.h"

#include <deque>
#include <vector>

union SDL_Event;

class SdlInputDevice8 : public IDirectInputDevice8A
{
public:
    explicit SdlInputDevice8(const DIDEVICEINSTANCEA& instance);

    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override;
    HRESULT GetDeviceInfo(DIDEVICEINSTANCEA* instance) override;
    HRESULT SetDataFormat(const DIDATAFORMAT* format) override;
    HRESULT SetCooperativeLevel(HWND window, DWORD flags) override;
    HRESULT SetProperty(DIPROPID property, const DIPROPHEADER* header) override;
    HRESULT Acquire() override;
    HRESULT Unacquire() override;
    HRESULT Poll() override;
    HRESULT GetDeviceState(DWORD size, void* data) override;
    HRESULT GetDeviceData(DWORD itemSize, DIDEVICEOBJECTDATA* data, DWORD* count,
                          DWORD flags) override;
    HRESULT EnumObjects(EnumObjectsCallback callback, void* context, DWORD types) override;
    HRESULT BuildActionMap(DIACTIONFORMATA* format, const char* user, DWORD flags) override;
    HRESULT SetActionMap(DIACTIONFORMATA* format, const char* user, DWORD flags) override;

    virtual void OnHostEvent(const SDL_Event& event) = 0;
    void OnFocus(uint32_t windowId, bool gained);

protected:
    template <typename T> friend ULONG ReleaseComObject(T* object, ULONG& references);
    ~SdlInputDevice8() override;

    virtual bool AcceptsFormat(const DIDATAFORMAT* format) const = 0;
    // Properties beyond the buffer size; unsupported unless a device takes them.
    virtual HRESULT SetOtherProperty(DIPROPID property, const DIPROPHEADER* header);
    virtual HRESULT AcquireState() const { return DI_OK; }
    // Forgets held input when the device stops being acquired.
    virtual void OnUnacquired() {}

    void AddObject(const GUID& type, DWORD offset, DWORD objectType, const char* name);
    // Appends an item while acquired; a full buffer drops it and reports an overflow.
    void Buffer(DWORD offset, DWORD value, DWORD appData = 0);
    bool IsAcquired() const { return m_acquired; }
    void SetFormatTaken() { m_formatSet = true; }
    void SetBufferSize(DWORD size) { m_bufferSize = size; }

private:
    void Drop();

    DIDEVICEINSTANCEA m_instance;
    ULONG m_references = 1;
    bool m_formatSet = false;
    bool m_acquired = false;
    // A foreground device whose window lost the focus reports that once.
    bool m_lost = false;
    bool m_overflow = false;
    DWORD m_level = 0;
    uint32_t m_windowId = 0;
    DWORD m_bufferSize = 0;
    DWORD m_sequence = 0;
    std::deque<DIDEVICEOBJECTDATA> m_buffer;
    std::vector<DIDEVICEOBJECTINSTANCEA> m_objects;
};
