/*
 * Represents a file as a graph filter that is also its own output pin.
 */
#include "platform/dshow/SourceFilter.h"

#include "platform/dshow/ComObject.h"

#include <string_view>

HRESULT SourceFilter::QueryInterface(const GUID& iid, void** object)
{
    return QueryUnknownOnly(static_cast<IBaseFilter*>(this), iid, object);
}

ULONG SourceFilter::Release()
{
    return ReleaseComObject(this, m_references);
}

HRESULT SourceFilter::FindPin(LPCWSTR id, IPin** pin)
{
    if (!pin)
    {
        return E_POINTER;
    }
    *pin = nullptr;
    if (!id || std::u16string_view(id) != u"Output")
    {
        return VFW_E_NOT_FOUND;
    }
    // Filter and pin share one count, so the pin handed out keeps the whole filter alive until it
    // is released.
    AddRef();
    *pin = this;
    return S_OK;
}
