#pragma once
// The scripted Direct3D object: a test double that answers adapter, mode,
// format and caps queries from its script and creates recording devices that
// write to the same call list. Every call it takes goes to that list, and
// calls scripted to fail return their result. It is for tests and benchmarks
// only, never the game's Direct3D.

#include "platform/d3d9/D3D9CallLog.h"
#include "platform/d3d9/ScriptedAdapter.h"

#include <memory>
#include <vector>

class ScriptedDirect3D9 : public IDirect3D9
{
public:
    ScriptedDirect3D9();

    ScriptedAdapter& AddAdapter(std::string_view description);
    D3D9CallLog& GetLog() { return *m_spLog; }
    const std::shared_ptr<D3D9CallLog>& GetSharedLog() const { return m_spLog; }

    // Makes Direct3DCreate9 hand out this object (with a new reference each
    // time); null stops it.
    static void Install(ScriptedDirect3D9* object);

    // CreateDevice refuses a behaviour the caps do not offer: a pure device
    // without D3DDEVCAPS_PUREDEVICE, hardware or mixed vertex processing
    // without D3DDEVCAPS_HWTRANSFORMANDLIGHT. A back-buffer count of 0
    // becomes 1; one above the adapter's limit is lowered to it and refused.
    D3D9_OBJECT_METHODS(D3D9_OVERRIDE_METHOD)

private:
    ~ScriptedDirect3D9() override;

    const ScriptedAdapter* Find(UINT adapter) const;
    // The call's scripted failure, else D3DERR_INVALIDCALL for an unknown
    // adapter, else D3D_OK.
    HRESULT Checked(HRESULT recorded, UINT adapter) const;

    std::shared_ptr<D3D9CallLog> m_spLog;
    std::vector<ScriptedAdapter> m_adapters;
};
