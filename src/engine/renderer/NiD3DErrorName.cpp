/*
 * Turns a Direct3D result code into its printable name by a linear search through a constant table
 * built at compile time. A code that matches no entry falls through to one fixed text, so the
 * function has a string to return for every input. The strings are literals: they live as long as
 * the program and callers must not free them.
 */
#include "engine/renderer/NiD3DErrorName.h"

#include "platform/d3d9/D3D9Types.h"

namespace {

struct NiD3DNamedError
{
    HRESULT result;
    const char* name;
};

// The # operator takes the argument's spelling before it is expanded, so E_FAIL yields the text
// "E_FAIL" beside its numeric value and the two cannot drift apart.
#define NI_D3D_NAMED_ERROR(code)                                                                   \
    NiD3DNamedError                                                                                \
    {                                                                                              \
        code, #code                                                                                \
    }

constexpr NiD3DNamedError kNiD3DNamedErrors[] = {
    NI_D3D_NAMED_ERROR(E_FAIL),
    NI_D3D_NAMED_ERROR(E_OUTOFMEMORY),
    NI_D3D_NAMED_ERROR(E_INVALIDARG),
    NI_D3D_NAMED_ERROR(D3DERR_OUTOFVIDEOMEMORY),
    NI_D3D_NAMED_ERROR(D3DERR_WRONGTEXTUREFORMAT),
    NI_D3D_NAMED_ERROR(D3DERR_UNSUPPORTEDCOLOROPERATION),
    NI_D3D_NAMED_ERROR(D3DERR_UNSUPPORTEDCOLORARG),
    NI_D3D_NAMED_ERROR(D3DERR_UNSUPPORTEDALPHAOPERATION),
    NI_D3D_NAMED_ERROR(D3DERR_UNSUPPORTEDALPHAARG),
    NI_D3D_NAMED_ERROR(D3DERR_TOOMANYOPERATIONS),
    NI_D3D_NAMED_ERROR(D3DERR_CONFLICTINGTEXTUREFILTER),
    NI_D3D_NAMED_ERROR(D3DERR_UNSUPPORTEDFACTORVALUE),
    NI_D3D_NAMED_ERROR(D3DERR_CONFLICTINGRENDERSTATE),
    NI_D3D_NAMED_ERROR(D3DERR_UNSUPPORTEDTEXTUREFILTER),
    NI_D3D_NAMED_ERROR(D3DERR_CONFLICTINGTEXTUREPALETTE),
    NI_D3D_NAMED_ERROR(D3DERR_DRIVERINTERNALERROR),
    NI_D3D_NAMED_ERROR(D3DERR_NOTFOUND),
    NI_D3D_NAMED_ERROR(D3DERR_MOREDATA),
    NI_D3D_NAMED_ERROR(D3DERR_DEVICELOST),
    NI_D3D_NAMED_ERROR(D3DERR_DEVICENOTRESET),
    NI_D3D_NAMED_ERROR(D3DERR_NOTAVAILABLE),
    NI_D3D_NAMED_ERROR(D3DERR_INVALIDDEVICE),
    NI_D3D_NAMED_ERROR(D3DERR_INVALIDCALL),
};

#undef NI_D3D_NAMED_ERROR

} // namespace

const char* NiD3DErrorName(uint32_t result)
{
    for (const NiD3DNamedError& error : kNiD3DNamedErrors)
    {
        // HRESULT is signed and failure codes are negative; the cast compares the same 32 bits, so
        // E_FAIL matches 0x80004005.
        if (static_cast<uint32_t>(error.result) == result)
        {
            return error.name;
        }
    }
    return "UNKNOWN!";
}
