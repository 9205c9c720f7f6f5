#pragma once
// The filters of a graph as they were when the enumeration was asked for.

#include "platform/dshow/DShow.h"

#include <cstddef>
#include <vector>

class FilterEnumerator final : public IEnumFilters
{
public:
    // Holds a reference to each filter until it is released.
    explicit FilterEnumerator(std::vector<IBaseFilter*> filters);

    HRESULT QueryInterface(const GUID& iid, void** object) override;
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override;
    HRESULT Next(ULONG count, IBaseFilter** filters, ULONG* fetched) override;
    HRESULT Reset() override;

private:
    template <typename T> friend ULONG ReleaseComObject(T* object, ULONG& references);
    ~FilterEnumerator() override;

    ULONG m_references = 1;
    std::vector<IBaseFilter*> m_filters;
    std::size_t m_cursor = 0;
};
