/*
 * Keeps a list of Direct3D calls as lines of text and can make chosen calls report failure.
 * Objects are given labels, so a line can name them without their addresses, and the RecordText
 * overloads turn arguments into text. Append stores a finished line and returns the result for
 * that call: D3D_OK, or the one set by FailCall under the same name. Labels, counters, failures
 * and lines are shared state of the log object.
 */
#include "platform/d3d9/D3D9CallLog.h"

#include <cstdio>

namespace {
// A whole number as the call list writes it.
constexpr auto NumberText = [](auto value) { return std::to_string(value); };

// "{a b c}" with each item written by write; "null" without data.
template <class T, class Write> std::string ListText(const T* data, size_t count, Write write)
{
    // A null pointer and an empty list stay distinguishable: the first gives "null", the second
    // "{}".
    if (!data)
    {
        return "null";
    }
    std::string text = "{";
    for (size_t i = 0; i < count; ++i)
    {
        // The space goes before every item but the first, so 1, 2, 3 becomes "{1 2 3}".
        text += (i ? " " : "") + write(data[i]);
    }
    return text + "}";
}
} // namespace

void D3D9CallLog::FailCall(std::string_view name, HRESULT result, unsigned times)
{
    // A second request for the same name replaces the result and starts the count afresh.
    m_failures.insert_or_assign(std::string(name), Failure{result, times});
}

void D3D9CallLog::StopFailing(std::string_view name)
{
    // Stopping a name that is not set to fail does nothing.
    const auto found = m_failures.find(name);
    if (found != m_failures.end())
    {
        m_failures.erase(found);
    }
}

std::string D3D9CallLog::NewLabel(std::string_view prefix)
{
    // Each prefix has its own counter, created at zero on first use, so "tex" gives "tex1", then
    // "tex2". Unregistering does not lower it, so a number is not handed out twice.
    const auto number = ++m_nextNumber[std::string(prefix)];
    return std::string(prefix) + std::to_string(number);
}

std::string D3D9CallLog::Register(const IUnknown* object, std::string_view prefix)
{
    std::string label = NewLabel(prefix);
    // Overwrites any label left at this address, since a new object may be given the memory of a
    // deleted one.
    m_labels[object] = label;
    return label;
}

void D3D9CallLog::RegisterAs(const IUnknown* object, std::string label)
{
    // Leaves the counters alone and does not check whether another object already has this label.
    m_labels[object] = std::move(label);
}

void D3D9CallLog::Unregister(const IUnknown* object)
{
    // Must happen when an object goes away; otherwise a later object at the same address would be
    // listed under the old label.
    m_labels.erase(object);
}

std::string D3D9CallLog::LabelOf(const IUnknown* object) const
{
    if (!object)
    {
        return "null";
    }
    const auto found = m_labels.find(object);
    // An object that was not registered, or no longer is, reads "foreign", unlike a null pointer.
    return found != m_labels.end() ? found->second : "foreign";
}

HRESULT D3D9CallLog::Append(std::string_view name, std::string line)
{
    // The line is stored before the failure lookup, so a call that is made to fail still appears
    // in the list.
    m_calls.push_back(std::move(line));
    const auto found = m_failures.find(name);
    if (found == m_failures.end())
    {
        return D3D_OK;
    }
    // Copied out first, because the erase below invalidates the iterator.
    const HRESULT result = found->second.result;
    // With a count of 2 the next two calls fail, the entry is removed on the second and the third
    // call succeeds. A count of kEveryCall is not reduced, so it lasts until StopFailing or a new
    // FailCall.
    if (found->second.remaining != kEveryCall && --found->second.remaining == 0)
    {
        m_failures.erase(found);
    }
    return result;
}

std::string D3D9CallLog::FloatText(float value)
{
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 1.0 gives "1" and 1234567 gives
    // "1.23457e+06". Close values can therefore read the same.
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return text;
}

std::string D3D9CallLog::RecordText(const void* data)
{
    // Says only whether data was passed, as neither its length nor its layout is known here.
    return data ? "data" : "null";
}

std::string D3D9CallLog::RecordText(std::nullptr_t)
{
    // A literal nullptr fits every pointer overload equally well, so it needs this exact match to
    // compile.
    return "null";
}

std::string D3D9CallLog::RecordText(const char* text)
{
    return text ? text : "null";
}

std::string D3D9CallLog::RecordText(const RECT* rect)
{
    if (!rect)
    {
        return "null";
    }
    return "{" + std::to_string(rect->left) + " " + std::to_string(rect->top) + " " +
           std::to_string(rect->right) + " " + std::to_string(rect->bottom) + "}";
}

std::string D3D9CallLog::RecordText(const POINT* point)
{
    return point ? "{" + std::to_string(point->x) + " " + std::to_string(point->y) + "}" : "null";
}

std::string D3D9CallLog::RecordText(const D3DBOX* box)
{
    if (!box)
    {
        return "null";
    }
    // Ints takes signed values, hence the casts. A whole 64 by 64 by 4 box reads "{0 0 64 64 0
    // 4}".
    const int values[] = {int(box->Left),   int(box->Top),   int(box->Right),
                          int(box->Bottom), int(box->Front), int(box->Back)};
    return RecordText(Ints{values, 6});
}

std::string D3D9CallLog::RecordText(const D3DMATRIX* matrix)
{
    // The sixteen elements are read as one run from the first, row by row.
    return matrix ? RecordText(Floats{&matrix->m[0][0], 16}) : "null";
}

std::string D3D9CallLog::RecordText(const D3DVIEWPORT9* viewport)
{
    if (!viewport)
    {
        return "null";
    }
    // The first four are whole numbers and the depth range is float, so the text is joined by
    // hand: "{0 0 800 600 0 1}".
    return "{" + std::to_string(viewport->X) + " " + std::to_string(viewport->Y) + " " +
           std::to_string(viewport->Width) + " " + std::to_string(viewport->Height) + " " +
           FloatText(viewport->MinZ) + " " + FloatText(viewport->MaxZ) + "}";
}

std::string D3D9CallLog::RecordText(const D3DMATERIAL9* material)
{
    if (!material)
    {
        return "null";
    }
    // Four colours of four parts and the power make 17, the count passed below; a change to one
    // needs the other.
    const float values[] = {material->Diffuse.r,  material->Diffuse.g,  material->Diffuse.b,
                            material->Diffuse.a,  material->Ambient.r,  material->Ambient.g,
                            material->Ambient.b,  material->Ambient.a,  material->Specular.r,
                            material->Specular.g, material->Specular.b, material->Specular.a,
                            material->Emissive.r, material->Emissive.g, material->Emissive.b,
                            material->Emissive.a, material->Power};
    return RecordText(Floats{values, 17});
}

std::string D3D9CallLog::RecordText(const D3DLIGHT9* light)
{
    if (!light)
    {
        return "null";
    }
    // Specular comes before ambient here, the reverse of the material text. Three colours, two
    // vectors and seven single values make 25.
    const float values[] = {
        light->Diffuse.r,    light->Diffuse.g,    light->Diffuse.b,    light->Diffuse.a,
        light->Specular.r,   light->Specular.g,   light->Specular.b,   light->Specular.a,
        light->Ambient.r,    light->Ambient.g,    light->Ambient.b,    light->Ambient.a,
        light->Position.x,   light->Position.y,   light->Position.z,   light->Direction.x,
        light->Direction.y,  light->Direction.z,  light->Range,        light->Falloff,
        light->Attenuation0, light->Attenuation1, light->Attenuation2, light->Theta,
        light->Phi};
    // The type is a whole number and stands outside the braces, which hold only floats.
    return "type " + std::to_string(light->Type) + " " + RecordText(Floats{values, 25});
}

std::string D3D9CallLog::RecordText(const D3DPRESENT_PARAMETERS* p)
{
    if (!p)
    {
        return "null";
    }
    // Fields appear without names, so their order is the only key to the text; flags read as
    // numbers.
    const DWORD values[] = {p->BackBufferWidth,
                            p->BackBufferHeight,
                            p->BackBufferFormat,
                            p->BackBufferCount,
                            p->MultiSampleType,
                            p->MultiSampleQuality,
                            p->SwapEffect,
                            static_cast<DWORD>(p->Windowed),
                            static_cast<DWORD>(p->EnableAutoDepthStencil),
                            p->AutoDepthStencilFormat,
                            p->Flags,
                            p->FullScreen_RefreshRateInHz,
                            p->PresentationInterval};
    return ListText(values, std::size(values), NumberText);
}

std::string D3D9CallLog::RecordText(const Floats& floats)
{
    return ListText(floats.data, floats.count, FloatText);
}

std::string D3D9CallLog::RecordText(const Ints& ints)
{
    return ListText(ints.data, ints.count, NumberText);
}

std::string D3D9CallLog::RecordText(const Rects& rects)
{
    // Each rectangle gets its own braces inside the list's: "{{0 0 8 8} {8 0 16 8}}".
    return ListText(rects.data, rects.count, [](const D3DRECT& r) {
        return "{" + std::to_string(r.x1) + " " + std::to_string(r.y1) + " " +
               std::to_string(r.x2) + " " + std::to_string(r.y2) + "}";
    });
}
