/*
 * Walks a copied list of filters, keeping each one alive by a reference, so later changes to the
 * graph don't disturb the walk.
 */
#include "platform/dshow/FilterEnumerator.h"

#include "platform/dshow/ComObject.h"

FilterEnumerator::FilterEnumerator(std::vector<IBaseFilter*> filters)
    : m_filters(std::move(filters))
{
    for (IBaseFilter* filter : m_filters)
    {
        filter->AddRef();
    }
}

FilterEnumerator::~FilterEnumerator()
{
    for (IBaseFilter* filter : m_filters)
    {
        filter->Release();
    }
}

HRESULT FilterEnumerator::QueryInterface(const GUID& iid, void** object)
{
    return QueryUnknownOnly(static_cast<IEnumFilters*>(this), iid, object);
}

ULONG FilterEnumerator::Release()
{
    return ReleaseComObject(this, m_references);
}

HRESULT FilterEnumerator::Next(ULONG count, IBaseFilter** filters, ULONG* fetched)
{
    if (!filters)
    {
        return E_POINTER;
    }
    ULONG taken = 0;
    while (taken < count && m_cursor < m_filters.size())
    {
        IBaseFilter* filter = m_filters[m_cursor++];
        // The caller gets a reference of its own and must release it, apart from the one the
        // enumerator holds.
        filter->AddRef();
        filters[taken++] = filter;
    }
    if (fetched)
    {
        *fetched = taken;
    }
    // With three filters and a count of two, the first call takes two and returns S_OK, the second
    // takes one and returns S_FALSE.
    return taken == count ? S_OK : S_FALSE;
}

HRESULT FilterEnumerator::Reset()
{
    m_cursor = 0;
    return S_OK;
}
