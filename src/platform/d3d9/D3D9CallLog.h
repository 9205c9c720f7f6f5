#pragma once
// The call list of the recording Direct3D objects: each call as one line of
// text, its name and its arguments in order ("SetRenderState(7, 1)"), and the
// results scripted for calls made to fail. Objects the recording device
// created appear in arguments by their labels ("texture2"), other pointers as
// "window", "null" or "data", records by their fields in braces.

#include "platform/d3d9/D3D9.h"

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class D3D9CallLog
{
public:
    // Values a call passes through a pointer, given with their count.
    struct Floats
    {
        const float* data;
        UINT count;
    };
    struct Ints
    {
        const int* data;
        UINT count;
    };
    struct Rects
    {
        const D3DRECT* data;
        DWORD count;
    };

    static constexpr unsigned kEveryCall = 0;

    const std::vector<std::string>& GetCalls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }

    // The next `times` calls of that name (every one with kEveryCall) return
    // the result and have no effect; they are still recorded.
    void FailCall(std::string_view name, HRESULT result, unsigned times = kEveryCall);
    void StopFailing(std::string_view name);

    // A label of the prefix and the prefix's next running number.
    std::string NewLabel(std::string_view prefix);
    // Gives an object a label of the prefix and a running number.
    std::string Register(const IUnknown* object, std::string_view prefix);
    // Gives an object a fixed label.
    void RegisterAs(const IUnknown* object, std::string label);
    void Unregister(const IUnknown* object);
    std::string LabelOf(const IUnknown* object) const;

    // Appends the call and returns its scripted result, D3D_OK by default.
    template <class... Args> HRESULT Record(std::string_view name, const Args&... args)
    {
        std::string line(name);
        line += '(';
        bool first = true;
        ((line += (first ? "" : ", "), line += Text(args), first = false), ...);
        line += ')';
        return Append(name, std::move(line));
    }

private:
    struct Failure
    {
        HRESULT result;
        unsigned remaining;
    };

    HRESULT Append(std::string_view name, std::string line);

    template <class T> std::string Text(const T& value) const
    {
        if constexpr (std::is_enum_v<T>)
        {
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        }
        else if constexpr (std::is_same_v<T, float>)
        {
            return FloatText(value);
        }
        else if constexpr (std::is_integral_v<T>)
        {
            return std::to_string(value);
        }
        else if constexpr (std::is_same_v<T, HWND>)
        {
            return value ? "window" : "null";
        }
        else if constexpr (std::is_pointer_v<T> &&
                           std::is_base_of_v<IUnknown, std::remove_cv_t<std::remove_pointer_t<T>>>)
        {
            return LabelOf(value);
        }
        else
        {
            return RecordText(value);
        }
    }

    static std::string FloatText(float value);
    static std::string RecordText(const void* data);
    static std::string RecordText(std::nullptr_t);
    static std::string RecordText(const char* text);
    static std::string RecordText(const RECT* rect);
    static std::string RecordText(const POINT* point);
    static std::string RecordText(const D3DBOX* box);
    static std::string RecordText(const D3DMATRIX* matrix);
    static std::string RecordText(const D3DVIEWPORT9* viewport);
    static std::string RecordText(const D3DMATERIAL9* material);
    static std::string RecordText(const D3DLIGHT9* light);
    static std::string RecordText(const D3DPRESENT_PARAMETERS* parameters);
    static std::string RecordText(const Floats& floats);
    static std::string RecordText(const Ints& ints);
    static std::string RecordText(const Rects& rects);

    std::vector<std::string> m_calls;
    std::map<std::string, Failure, std::less<>> m_failures;
    std::map<const IUnknown*, std::string> m_labels;
    std::map<std::string, unsigned, std::less<>> m_nextNumber;
};
