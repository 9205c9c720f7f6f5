/*
 * Answers in the steps a dynamic load takes: Load turns a library name into a module pointer,
 * Export turns that pointer into a creation function, and that function calls the installed
 * factory. The factory and the two missing flags are process-wide atomics read at each call, so a
 * change affects later calls but not pointers already handed out.
 */
#include "platform/d3d9/Direct3D9Module.h"

#include "platform/d3d9/gl/GLDirect3D9.h"

#include <atomic>

namespace {

// Identifies the built-in module.
const char kDirect3D9Module = 0;

// The GL layer makes the Direct3D object unless a test installs another or none.
std::atomic<Direct3D9Module::ObjectFactory> g_objectFactory{&GLDirect3D9::Make};
std::atomic<bool> g_libraryMissing{false};
std::atomic<bool> g_exportMissing{false};

// Folds just A to Z, by adding 32 ('D' is 68, 'd' is 100), so the locale plays no part.
bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i)
    {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
        {
            return false;
        }
    }
    return true;
}

} // namespace

const void* Direct3D9Module::Load(std::string_view name)
{
    constexpr std::string_view kSuffix = ".dll";
    // "D3D9.DLL" loses its last 4 of 8 characters and goes on as "D3D9"; a bare ".dll" is left
    // whole.
    if (name.size() > kSuffix.size() &&
        EqualIgnoringCase(name.substr(name.size() - kSuffix.size()), kSuffix))
    {
        name.remove_suffix(kSuffix.size());
    }
    if (g_libraryMissing.load() || !EqualIgnoringCase(name, "d3d9"))
    {
        return nullptr;
    }
    return &kDirect3D9Module;
}

Direct3D9Module::CreateFunction Direct3D9Module::Export(const void* module, std::string_view name)
{
    // Export names are case-sensitive.
    if (module != &kDirect3D9Module || g_exportMissing.load() || name != "Direct3DCreate9")
    {
        return nullptr;
    }
    return &Direct3DCreate9;
}

void Direct3D9Module::SetObjectFactory(ObjectFactory factory)
{
    g_objectFactory.store(factory);
}

void Direct3D9Module::SetLibraryMissing(bool missing)
{
    g_libraryMissing.store(missing);
}

void Direct3D9Module::SetExportMissing(bool missing)
{
    g_exportMissing.store(missing);
}

IDirect3D9* Direct3DCreate9(UINT sdkVersion)
{
    // Loaded once, so the pointer tested for null is the one called even if the factory is
    // replaced meanwhile.
    const Direct3D9Module::ObjectFactory factory = g_objectFactory.load();
    if (sdkVersion != D3D_SDK_VERSION || !factory)
    {
        return nullptr;
    }
    return factory();
}
