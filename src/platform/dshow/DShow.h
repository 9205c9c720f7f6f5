#pragma once
// The DirectShow filter graph the intro and extro videos play through: a
// source filter per file, rendered by whichever registered video decoder
// takes the file. With no decoder for a file its pin does not render, so a
// player moves on at once; the graph's completion event and notification
// message tell the owner when a decoded video has ended.

#include "platform/win32/ComTypes.h"
#include "platform/window/WinUser.h"

#include <cstdint>

using LONG_PTR = intptr_t;
using OAHWND = LONG_PTR;
using OAEVENT = LONG_PTR;
using REFTIME = double;
constexpr long OATRUE = -1;
constexpr long OAFALSE = 0;

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;

constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004);
constexpr HRESULT VFW_E_NOT_FOUND = static_cast<HRESULT>(0x80040216);
constexpr HRESULT VFW_E_CANNOT_RENDER = static_cast<HRESULT>(0x80040218);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);

// Event codes.
constexpr long EC_COMPLETE = 0x01;
constexpr long EC_USERABORT = 0x02;

// {E436EBB3-524F-11CE-9F53-0020AF0BA770}
inline constexpr GUID CLSID_FilterGraph{
    0xE436EBB3, 0x524F, 0x11CE, {0x9F, 0x53, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};
inline constexpr GUID IID_IGraphBuilder{
    0x56A868A9, 0x0AD4, 0x11CE, {0xB0, 0x3A, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};
inline constexpr GUID IID_IMediaControl{
    0x56A868B1, 0x0AD4, 0x11CE, {0xB0, 0x3A, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};
inline constexpr GUID IID_IMediaEventEx{
    0x56A868C0, 0x0AD4, 0x11CE, {0xB0, 0x3A, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};
inline constexpr GUID IID_IVideoWindow{
    0x56A868B4, 0x0AD4, 0x11CE, {0xB0, 0x3A, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};

// The COM base of the graph's interfaces; the Direct3D stand-in has its own
// counting base under the COM name, so this one carries a name of its own.
class IDShowUnknown
{
public:
    virtual HRESULT QueryInterface(const GUID& iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IDShowUnknown() = default;
};

class IPin : public IDShowUnknown
{
};

class IBaseFilter : public IDShowUnknown
{
public:
    virtual HRESULT FindPin(LPCWSTR id, IPin** pin) = 0;
};

class IEnumFilters : public IDShowUnknown
{
public:
    // Up to count filters from the cursor; S_FALSE when fewer were left.
    virtual HRESULT Next(ULONG count, IBaseFilter** filters, ULONG* fetched) = 0;
    virtual HRESULT Reset() = 0;
};

class IGraphBuilder : public IDShowUnknown
{
public:
    virtual HRESULT AddSourceFilter(LPCWSTR fileName, LPCWSTR filterName, IBaseFilter** filter) = 0;
    virtual HRESULT RemoveFilter(IBaseFilter* filter) = 0;
    virtual HRESULT EnumFilters(IEnumFilters** filters) = 0;
    virtual HRESULT Render(IPin* pin) = 0;
};

class IMediaControl : public IDShowUnknown
{
public:
    virtual HRESULT Run() = 0;
    virtual HRESULT Stop() = 0;
};

class IMediaEventEx : public IDShowUnknown
{
public:
    // E_ABORT when no event is waiting.
    virtual HRESULT GetEvent(long* code, LONG_PTR* param1, LONG_PTR* param2, long timeout) = 0;
    virtual HRESULT FreeEventParams(long code, LONG_PTR param1, LONG_PTR param2) = 0;
    // Each event posts the message to the window; a null window stops that.
    virtual HRESULT SetNotifyWindow(OAHWND window, long message, LONG_PTR instanceData) = 0;
};

class IVideoWindow : public IDShowUnknown
{
public:
    virtual HRESULT put_Owner(OAHWND owner) = 0;
    virtual HRESULT put_WindowStyle(long style) = 0;
    virtual HRESULT put_MessageDrain(OAHWND drain) = 0;
    virtual HRESULT put_Visible(long visible) = 0;
    virtual HRESULT SetWindowPosition(long left, long top, long width, long height) = 0;
    virtual HRESULT SetWindowForeground(long focus) = 0;
};

// Makes the filter graph (CLSID_FilterGraph, in process) and returns the
// interface asked for; REGDB_E_CLASSNOTREG for any other class.
HRESULT CoCreateInstance(const GUID& clsid, void* outer, DWORD context, const GUID& iid,
                         void** object);
