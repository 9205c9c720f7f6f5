#pragma once
// The display formats the renderer enumerates adapters for, in order and
// without duplicates. The renderer module's start-up fills in the defaults and
// its shutdown empties the list.

#include "platform/d3d9/D3D9Types.h"

#include <vector>

class NiDX9DisplayFormatList
{
public:
    // Appends a format not yet listed.
    static void Add(D3DFORMAT format);
    // X8R8G8B8, R5G6B5, X1R5G5B5.
    static void AddDefaults();
    static void Clear();
    static const std::vector<D3DFORMAT>& GetFormats() { return ms_formats; }

private:
    static std::vector<D3DFORMAT> ms_formats;
};
