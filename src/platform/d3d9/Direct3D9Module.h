#pragma once
// Run-time loading of the Direct3D 9 library. The library is linked into the
// program: loading "D3D9.DLL" (any case, with or without the extension) finds
// the built-in module, and its export "Direct3DCreate9" creates the Direct3D
// object. Any other module or export name is not found, as with a missing
// library. The device implementation installs the function that makes the
// Direct3D object; without one, Direct3DCreate9 answers null as for a machine
// without Direct3D.

#include "platform/d3d9/D3D9.h"

#include <string_view>

class Direct3D9Module
{
public:
    using CreateFunction = IDirect3D9* (*)(UINT sdkVersion);
    using ObjectFactory = IDirect3D9* (*)();

    // The module for a library name, null when there is no such library.
    static const void* Load(std::string_view name);
    // The export of that name, null when the module does not have it.
    static CreateFunction Export(const void* module, std::string_view name);

    // Installs the maker of the Direct3D object; null removes it (the GL
    // layer's is installed at start).
    static void SetObjectFactory(ObjectFactory factory);

    // Test hooks: make the library or its export missing.
    static void SetLibraryMissing(bool missing);
    static void SetExportMissing(bool missing);
};

// A new Direct3D object with one reference for the caller, null when the
// version is not the one this interface serves or there is no Direct3D.
IDirect3D9* Direct3DCreate9(UINT sdkVersion);
