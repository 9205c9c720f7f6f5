/*
 * Keeps one list shared by all callers, searching it before each append, so formats stay in the
 * order first added and repeating AddDefaults changes nothing.
 */
#include "engine/renderer/dx9/device/NiDX9DisplayFormatList.h"

#include <algorithm>

std::vector<D3DFORMAT> NiDX9DisplayFormatList::ms_formats;

void NiDX9DisplayFormatList::Add(D3DFORMAT format)
{
    if (std::find(ms_formats.begin(), ms_formats.end(), format) == ms_formats.end())
    {
        ms_formats.push_back(format);
    }
}

void NiDX9DisplayFormatList::AddDefaults()
{
    Add(D3DFMT_X8R8G8B8);
    Add(D3DFMT_R5G6B5);
    Add(D3DFMT_X1R5G5B5);
}

void NiDX9DisplayFormatList::Clear()
{
    ms_formats.clear();
}
