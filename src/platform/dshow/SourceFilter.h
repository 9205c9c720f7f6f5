#pragma once
// A file source in the filter graph. Its one pin, "Output", is the filter
// itself: what renders it is the decoder the graph finds for the file.

#include "platform/dshow/DShow.h"

#include <string>

class SourceFilter final : public IBaseFilter, public IPin
{
public:
    explicit SourceFilter(std::u16string path) : m_path(std::move(path)) {}

    HRESULT QueryInterface(const GUID& iid, void** object) override;
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override;
    HRESULT FindPin(LPCWSTR id, IPin** pin) override;

    const std::u16string& GetPath() const { return m_path; }

private:
    template <typename T> friend ULONG ReleaseComObject(T* object, ULONG& references);
    ~SourceFilter() override = default;

    ULONG m_references = 1;
    std::u16string m_path;
};
