/*
 * Creates a filter graph and hands back the interface asked for.
 */
#include "platform/dshow/DShow.h"

#include "platform/dshow/FilterGraph.h"

HRESULT CoCreateInstance(const GUID& clsid, void* outer, DWORD, const GUID& iid, void** object)
{
    if (!object)
    {
        return E_POINTER;
    }
    *object = nullptr;
    if (outer)
    {
        return E_INVALIDARG; // no aggregation
    }
    if (clsid != CLSID_FilterGraph)
    {
        return REGDB_E_CLASSNOTREG;
    }
    auto* graph = new FilterGraph;
    const HRESULT result = graph->QueryInterface(iid, object);
    // The new graph's own reference goes: after a successful query the caller's remains, after a
    // failed one this deletes the graph.
    graph->Release();
    return result;
}
