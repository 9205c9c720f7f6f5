/*
 * Answers Direct3D queries from a list of scripted adapters and logs the calls on the way. A query
 * records itself first, lets Checked turn the recorded result and the adapter index into one
 * HRESULT, and then looks up its answer in the adapter. CreateDevice goes the same way, tests
 * flags and parameters against the scripted caps, and hands the shared call log to the new
 * RecordingDevice9. Install puts one object behind Direct3D9Module's factory through a global
 * pointer.
 */
#include "platform/d3d9/ScriptedDirect3D9.h"

#include "platform/d3d9/Direct3D9Module.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <atomic>

namespace {

// This pointer owns nothing: Install takes no reference, so an installed object must be replaced
// or uninstalled before its last reference goes.
std::atomic<ScriptedDirect3D9*> g_installedDirect3D{nullptr};

IDirect3D9* HandOutInstalledDirect3D()
{
    // The pointer is read once, so the test and the AddRef concern the same object even when
    // Install stores another one meanwhile.
    ScriptedDirect3D9* object = g_installedDirect3D.load();
    if (object)
    {
        object->AddRef();
    }
    return object;
}

} // namespace

// The log is shared because the devices made by CreateDevice write to it too and may outlive this
// object.
ScriptedDirect3D9::ScriptedDirect3D9() : m_spLog(std::make_shared<D3D9CallLog>())
{
    m_spLog->Register(this, "direct3d");
}

ScriptedDirect3D9::~ScriptedDirect3D9()
{
    // The log can live on in a device or a test, so the entry for this address has to go with the
    // object.
    m_spLog->Unregister(this);
}

void ScriptedDirect3D9::Install(ScriptedDirect3D9* object)
{
    // The pointer is stored before the factory is set, so the factory finds the object in place.
    // When uninstalling, a call between the two steps gets null.
    g_installedDirect3D.store(object);
    Direct3D9Module::SetObjectFactory(object ? &HandOutInstalledDirect3D : nullptr);
}

ScriptedAdapter& ScriptedDirect3D9::AddAdapter(std::string_view description)
{
    // The reference is good until the next AddAdapter, which may move the vector's elements.
    // Finish scripting one adapter before adding another.
    return m_adapters.emplace_back(description);
}

const ScriptedAdapter* ScriptedDirect3D9::Find(UINT adapter) const
{
    return adapter < m_adapters.size() ? &m_adapters[adapter] : nullptr;
}

// A scripted failure wins over a bad index, and a success code comes back as plain D3D_OK. After
// success Find(adapter) is not null, which the callers rely on when they dereference it unchecked.
// With two adapters, index 2 gives D3DERR_INVALIDCALL.
HRESULT ScriptedDirect3D9::Checked(HRESULT recorded, UINT adapter) const
{
    if (FAILED(recorded))
    {
        return recorded;
    }
    return Find(adapter) ? D3D_OK : D3DERR_INVALIDCALL;
}

UINT ScriptedDirect3D9::GetAdapterCount()
{
    // The result of Record is dropped, as a plain count has no way to report a failure.
    m_spLog->Record("GetAdapterCount");
    return static_cast<UINT>(m_adapters.size());
}

HRESULT ScriptedDirect3D9::GetAdapterIdentifier(UINT adapter, DWORD flags,
                                                D3DADAPTER_IDENTIFIER9* identifier)
{
    // Record runs as an argument of Checked, so the call is logged even when the adapter index or
    // the output pointer is then refused.
    const HRESULT result =
        Checked(m_spLog->Record("GetAdapterIdentifier", adapter, flags), adapter);
    if (FAILED(result) || !identifier)
    {
        return FAILED(result) ? result : D3DERR_INVALIDCALL;
    }
    *identifier = Find(adapter)->GetIdentifier();
    return D3D_OK;
}

UINT ScriptedDirect3D9::GetAdapterModeCount(UINT adapter, D3DFORMAT format)
{
    const HRESULT result =
        Checked(m_spLog->Record("GetAdapterModeCount", adapter, format), adapter);
    // A count cannot carry an HRESULT, so a failure reads as no modes.
    return FAILED(result) ? 0 : static_cast<UINT>(Find(adapter)->ModesOf(format).size());
}

HRESULT ScriptedDirect3D9::EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode,
                                            D3DDISPLAYMODE* displayMode)
{
    const HRESULT result =
        Checked(m_spLog->Record("EnumAdapterModes", adapter, format, mode), adapter);
    if (FAILED(result))
    {
        return result;
    }
    // ModesOf builds a new list of the modes with this format, so the mode index counts within the
    // format, not within the adapter's whole list.
    const std::vector<D3DDISPLAYMODE> modes = Find(adapter)->ModesOf(format);
    if (!displayMode || mode >= modes.size())
    {
        return D3DERR_INVALIDCALL;
    }
    *displayMode = modes[mode];
    return D3D_OK;
}

HRESULT ScriptedDirect3D9::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* displayMode)
{
    const HRESULT result = Checked(m_spLog->Record("GetAdapterDisplayMode", adapter), adapter);
    if (FAILED(result) || !displayMode)
    {
        return FAILED(result) ? result : D3DERR_INVALIDCALL;
    }
    *displayMode = Find(adapter)->GetDesktopMode();
    return D3D_OK;
}

HRESULT ScriptedDirect3D9::CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                           D3DFORMAT backBufferFormat, BOOL windowed)
{
    const HRESULT result = Checked(m_spLog->Record("CheckDeviceType", adapter, type, adapterFormat,
                                                   backBufferFormat, windowed),
                                   adapter);
    if (FAILED(result))
    {
        return result;
    }
    // The adapter format is logged but has no part in the answer.
    return Find(adapter)->AcceptsDeviceType(type, backBufferFormat, windowed) ? D3D_OK
                                                                              : D3DERR_NOTAVAILABLE;
}

HRESULT ScriptedDirect3D9::CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                             DWORD usage, D3DRESOURCETYPE resourceType,
                                             D3DFORMAT checkFormat)
{
    const HRESULT result = Checked(m_spLog->Record("CheckDeviceFormat", adapter, type,
                                                   adapterFormat, usage, resourceType, checkFormat),
                                   adapter);
    if (FAILED(result))
    {
        return result;
    }
    return Find(adapter)->AcceptsFormat(type, usage, resourceType, checkFormat)
               ? D3D_OK
               : D3DERR_NOTAVAILABLE;
}

HRESULT ScriptedDirect3D9::CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE type,
                                                      D3DFORMAT surfaceFormat, BOOL windowed,
                                                      D3DMULTISAMPLE_TYPE multiSample,
                                                      DWORD* qualityLevels)
{
    const HRESULT result = Checked(m_spLog->Record("CheckDeviceMultiSampleType", adapter, type,
                                                   surfaceFormat, windowed, multiSample),
                                   adapter);
    if (FAILED(result))
    {
        return result;
    }
    // Single sampling is always there, with one quality level.
    static const DWORD kSingleSampleLevels = 1;
    const DWORD* levels =
        multiSample == D3DMULTISAMPLE_NONE
            ? &kSingleSampleLevels
            : Find(adapter)->FindMultiSample(type, surfaceFormat, windowed, multiSample);
    if (!levels)
    {
        return D3DERR_NOTAVAILABLE;
    }
    // The levels are optional, so a caller may ask just whether the type is accepted.
    if (qualityLevels)
    {
        *qualityLevels = *levels;
    }
    return D3D_OK;
}

HRESULT ScriptedDirect3D9::CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type,
                                                  D3DFORMAT adapterFormat,
                                                  D3DFORMAT renderTargetFormat,
                                                  D3DFORMAT depthStencilFormat)
{
    const HRESULT result =
        Checked(m_spLog->Record("CheckDepthStencilMatch", adapter, type, adapterFormat,
                                renderTargetFormat, depthStencilFormat),
                adapter);
    if (FAILED(result))
    {
        return result;
    }
    return Find(adapter)->AcceptsDepthStencilMatch(type, renderTargetFormat, depthStencilFormat)
               ? D3D_OK
               : D3DERR_NOTAVAILABLE;
}

HRESULT ScriptedDirect3D9::CheckDeviceFormatConversion(UINT adapter, D3DDEVTYPE type,
                                                       D3DFORMAT sourceFormat,
                                                       D3DFORMAT targetFormat)
{
    const HRESULT result = Checked(
        m_spLog->Record("CheckDeviceFormatConversion", adapter, type, sourceFormat, targetFormat),
        adapter);
    if (FAILED(result))
    {
        return result;
    }
    // Only the identity conversion is offered.
    return sourceFormat == targetFormat ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT ScriptedDirect3D9::GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps)
{
    const HRESULT result = Checked(m_spLog->Record("GetDeviceCaps", adapter, type), adapter);
    if (FAILED(result) || !caps)
    {
        return FAILED(result) ? result : D3DERR_INVALIDCALL;
    }
    const D3DCAPS9* found = Find(adapter)->FindCaps(type);
    if (!found)
    {
        return D3DERR_NOTAVAILABLE;
    }
    *caps = *found;
    // The ordinal is the index the caller asked with, whatever the scripted caps hold.
    caps->AdapterOrdinal = adapter;
    return D3D_OK;
}

HRESULT ScriptedDirect3D9::CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow,
                                        DWORD behaviourFlags, D3DPRESENT_PARAMETERS* parameters,
                                        IDirect3DDevice9** device)
{
    const HRESULT result = Checked(
        m_spLog->Record("CreateDevice", adapter, type, focusWindow, behaviourFlags, parameters),
        adapter);
    if (FAILED(result))
    {
        return result;
    }
    const D3DCAPS9* caps = Find(adapter)->FindCaps(type);
    if (!caps)
    {
        return D3DERR_NOTAVAILABLE;
    }
    const DWORD vertexProcessing =
        behaviourFlags & (D3DCREATE_SOFTWARE_VERTEXPROCESSING |
                          D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MIXED_VERTEXPROCESSING);
    // Exactly one kind of vertex processing must be asked for. Software and hardware together
    // equal none of the three flags and are refused, as is a value with none of them set.
    const bool oneKind = vertexProcessing == D3DCREATE_SOFTWARE_VERTEXPROCESSING ||
                         vertexProcessing == D3DCREATE_HARDWARE_VERTEXPROCESSING ||
                         vertexProcessing == D3DCREATE_MIXED_VERTEXPROCESSING;
    // Mixed processing counts as needing hardware, since it may be switched to it.
    const bool needsHardware = vertexProcessing != D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    if (!device || !parameters || !oneKind ||
        (needsHardware && !(caps->DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT)) ||
        ((behaviourFlags & D3DCREATE_PUREDEVICE) && !(caps->DevCaps & D3DDEVCAPS_PUREDEVICE)))
    {
        return D3DERR_INVALIDCALL;
    }
    // The caller's structure is changed in place, so it sees the count it really gets.
    if (parameters->BackBufferCount == 0)
    {
        parameters->BackBufferCount = 1;
    }
    if (parameters->BackBufferCount > Find(adapter)->GetMaxBackBuffers())
    {
        // The call fails although the count is now acceptable: asking for 5 with a limit of 3
        // leaves 3 in the structure, and a second call with it passes this test.
        parameters->BackBufferCount = Find(adapter)->GetMaxBackBuffers();
        return D3DERR_INVALIDCALL;
    }
    // The caps are copied so that setting the ordinal leaves the script unchanged.
    D3DCAPS9 deviceCaps = *caps;
    deviceCaps.AdapterOrdinal = adapter;
    *device = new RecordingDevice9(m_spLog, deviceCaps, *parameters);
    return D3D_OK;
}
