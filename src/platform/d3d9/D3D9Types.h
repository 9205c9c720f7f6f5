/*
 * Defines the constants and plain records that pass between the engine and the Direct3D
 * interfaces, with small constexpr functions that pack result codes, four-character formats and
 * shader versions at compile time. The enumerations have fixed underlying types, so a DWORD-based
 * one takes 32 bits inside a record and the vertex element ones fit a BYTE. The order and width of
 * a record's members are its memory layout, so inserting or reordering members changes what both
 * sides see. Scalar members carry initialisers, so a freshly declared record holds defined values.
 */
#pragma once
// The Direct3D 9 value types: result codes, formats, the enumerations and
// flags of resources, devices and presentation, and the records the
// interfaces fill. Every value is the published Direct3D 9 one, since the
// engine passes them through and stores some of them.

#include "platform/win32/ComTypes.h"
#include "platform/win32/WinTypes.h"
#include "platform/window/WinUser.h"

using INT = int;
using D3DCOLOR = DWORD;

// Sets the failure bit at the top, the facility from bit 16 and the code in the low 16 bits. A
// code of 65536 or more would run into the facility. The set top bit makes the HRESULT negative,
// which is what FAILED tests.
constexpr HRESULT MakeD3DResult(DWORD facility, DWORD code)
{
    return static_cast<HRESULT>(0x80000000u | (facility << 16) | code);
}
// Puts the code under the facility Direct3D errors share: 2156 is 0x86C, so D3DERR_INVALIDCALL
// becomes 0x8876086C.
constexpr HRESULT MakeD3DError(DWORD code)
{
    return MakeD3DResult(0x876, code);
}

constexpr HRESULT D3D_OK = 0;
constexpr HRESULT D3DERR_OUTOFVIDEOMEMORY = MakeD3DError(380);
// The answer to a lock with D3DLOCK_DONOTWAIT while the resource is still in use; the caller may
// try again later.
constexpr HRESULT D3DERR_WASSTILLDRAWING = MakeD3DError(540);
constexpr HRESULT D3DERR_WRONGTEXTUREFORMAT = MakeD3DError(2072);
constexpr HRESULT D3DERR_UNSUPPORTEDCOLOROPERATION = MakeD3DError(2073);
constexpr HRESULT D3DERR_UNSUPPORTEDCOLORARG = MakeD3DError(2074);
constexpr HRESULT D3DERR_UNSUPPORTEDALPHAOPERATION = MakeD3DError(2075);
constexpr HRESULT D3DERR_UNSUPPORTEDALPHAARG = MakeD3DError(2076);
constexpr HRESULT D3DERR_TOOMANYOPERATIONS = MakeD3DError(2077);
constexpr HRESULT D3DERR_CONFLICTINGTEXTUREFILTER = MakeD3DError(2078);
constexpr HRESULT D3DERR_UNSUPPORTEDFACTORVALUE = MakeD3DError(2079);
constexpr HRESULT D3DERR_CONFLICTINGRENDERSTATE = MakeD3DError(2081);
constexpr HRESULT D3DERR_UNSUPPORTEDTEXTUREFILTER = MakeD3DError(2082);
constexpr HRESULT D3DERR_CONFLICTINGTEXTUREPALETTE = MakeD3DError(2086);
constexpr HRESULT D3DERR_DRIVERINTERNALERROR = MakeD3DError(2087);
constexpr HRESULT D3DERR_NOTFOUND = MakeD3DError(2150);
constexpr HRESULT D3DERR_MOREDATA = MakeD3DError(2151);
// The device is lost and cannot be reset yet; keep polling TestCooperativeLevel.
constexpr HRESULT D3DERR_DEVICELOST = MakeD3DError(2152);
// The device can now be brought back with Reset, which is what sets this apart from
// D3DERR_DEVICELOST.
constexpr HRESULT D3DERR_DEVICENOTRESET = MakeD3DError(2153);
constexpr HRESULT D3DERR_NOTAVAILABLE = MakeD3DError(2154);
constexpr HRESULT D3DERR_INVALIDDEVICE = MakeD3DError(2155);
constexpr HRESULT D3DERR_INVALIDCALL = MakeD3DError(2156);
constexpr HRESULT D3DERR_DRIVERINVALIDCALL = MakeD3DError(2157);

// The interface version an application built against Direct3D 9 asks for.
constexpr UINT D3D_SDK_VERSION = 32;
constexpr UINT D3DADAPTER_DEFAULT = 0;

// The first character lands in the lowest byte, so the code reads in order in little-endian
// memory: 'D', 'X', 'T', '1' gives 0x31545844. The cast to BYTE comes first because a negative
// char widened directly to DWORD would set all the higher bytes.
constexpr DWORD MakeFourCC(char a, char b, char c, char d)
{
    return DWORD(BYTE(a)) | (DWORD(BYTE(b)) << 8) | (DWORD(BYTE(c)) << 16) | (DWORD(BYTE(d)) << 24);
}

// Holds two kinds of value: small numbers and packed character codes, which D3DFormatIsFourCC
// tells apart. A format added here also needs a case in D3DFormatBitsPerPixel, or its sizes come
// out as 0; a block format must be added to D3DFormatIsBlockCompressed as well.
enum D3DFORMAT : DWORD
{
    D3DFMT_UNKNOWN = 0,
    D3DFMT_R8G8B8 = 20,
    // Channels are named from the highest bits down, so in little-endian memory the bytes of this
    // format run blue, green, red, alpha.
    D3DFMT_A8R8G8B8 = 21,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_R5G6B5 = 23,
    D3DFMT_X1R5G5B5 = 24,
    D3DFMT_A1R5G5B5 = 25,
    D3DFMT_A4R4G4B4 = 26,
    D3DFMT_R3G3B2 = 27,
    D3DFMT_A8 = 28,
    D3DFMT_A8R3G3B2 = 29,
    D3DFMT_X4R4G4B4 = 30,
    D3DFMT_A2B10G10R10 = 31,
    D3DFMT_A8B8G8R8 = 32,
    D3DFMT_X8B8G8R8 = 33,
    D3DFMT_G16R16 = 34,
    D3DFMT_A2R10G10B10 = 35,
    D3DFMT_A16B16G16R16 = 36,
    D3DFMT_A8P8 = 40,
    D3DFMT_P8 = 41,
    D3DFMT_L8 = 50,
    D3DFMT_A8L8 = 51,
    D3DFMT_A4L4 = 52,
    D3DFMT_V8U8 = 60,
    D3DFMT_L6V5U5 = 61,
    D3DFMT_X8L8V8U8 = 62,
    D3DFMT_Q8W8V8U8 = 63,
    D3DFMT_V16U16 = 64,
    D3DFMT_A2W10V10U10 = 67,
    D3DFMT_D16_LOCKABLE = 70,
    D3DFMT_D32 = 71,
    D3DFMT_D15S1 = 73,
    D3DFMT_D24S8 = 75,
    D3DFMT_D24X8 = 77,
    D3DFMT_D24X4S4 = 79,
    D3DFMT_D16 = 80,
    D3DFMT_L16 = 81,
    D3DFMT_D32F_LOCKABLE = 82,
    D3DFMT_D24FS8 = 83,
    D3DFMT_VERTEXDATA = 100,
    D3DFMT_INDEX16 = 101,
    D3DFMT_INDEX32 = 102,
    D3DFMT_Q16W16V16U16 = 110,
    D3DFMT_R16F = 111,
    D3DFMT_G16R16F = 112,
    D3DFMT_A16B16G16R16F = 113,
    D3DFMT_R32F = 114,
    D3DFMT_G32R32F = 115,
    D3DFMT_A32B32G32R32F = 116,
    D3DFMT_CxV8U8 = 117,
    D3DFMT_UYVY = MakeFourCC('U', 'Y', 'V', 'Y'),
    D3DFMT_R8G8_B8G8 = MakeFourCC('R', 'G', 'B', 'G'),
    D3DFMT_YUY2 = MakeFourCC('Y', 'U', 'Y', '2'),
    D3DFMT_G8R8_G8B8 = MakeFourCC('G', 'R', 'G', 'B'),
    D3DFMT_DXT1 = MakeFourCC('D', 'X', 'T', '1'),
    D3DFMT_DXT2 = MakeFourCC('D', 'X', 'T', '2'),
    D3DFMT_DXT3 = MakeFourCC('D', 'X', 'T', '3'),
    D3DFMT_DXT4 = MakeFourCC('D', 'X', 'T', '4'),
    D3DFMT_DXT5 = MakeFourCC('D', 'X', 'T', '5'),
    D3DFMT_MULTI2_ARGB8 = MakeFourCC('M', 'E', 'T', '1'),
    // Not a pixel format: its low byte 0xFF fails the test in D3DFormatIsFourCC, and it has no
    // bits per pixel.
    D3DFMT_FORCE_DWORD = 0x7FFFFFFF
};

enum D3DDEVTYPE : DWORD
{
    D3DDEVTYPE_HAL = 1,
    D3DDEVTYPE_REF = 2,
    D3DDEVTYPE_SW = 3,
    D3DDEVTYPE_NULLREF = 4
};

enum D3DRESOURCETYPE : DWORD
{
    D3DRTYPE_SURFACE = 1,
    D3DRTYPE_VOLUME = 2,
    D3DRTYPE_TEXTURE = 3,
    D3DRTYPE_VOLUMETEXTURE = 4,
    D3DRTYPE_CUBETEXTURE = 5,
    D3DRTYPE_VERTEXBUFFER = 6,
    D3DRTYPE_INDEXBUFFER = 7
};
// One more than the highest type, 7 + 1 = 8, so an array of this size can be indexed by the type
// itself. It must follow the last enumerator if one is added.
constexpr DWORD D3DRTYPECOUNT = D3DRTYPE_INDEXBUFFER + 1;

enum D3DQUERYTYPE : DWORD
{
    D3DQUERYTYPE_RESOURCEMANAGER = 5
};

// Query flags: Issue marks the end of the measured span; GetData may flush.
constexpr DWORD D3DISSUE_END = 1u << 0;
// Has the same value as D3DISSUE_END without a clash, since one goes to Issue and the other to
// GetData.
constexpr DWORD D3DGETDATA_FLUSH = 1u << 0;

// The resource manager's figures for one resource type.
struct D3DRESOURCESTATS
{
    // Eleven 4-byte members with no padding make the 44 bytes on which the size of the whole query
    // answer rests.
    BOOL bThrashing = FALSE;
    DWORD ApproxBytesDownloaded = 0;
    DWORD NumEvicts = 0;
    DWORD NumVidCreates = 0;
    DWORD LastPri = 0;
    DWORD NumUsed = 0;
    DWORD NumUsedInVidMem = 0;
    DWORD WorkingSet = 0;
    DWORD WorkingSetBytes = 0;
    DWORD TotalManaged = 0;
    DWORD TotalBytes = 0;
};

// The answer of a resource-manager query, indexed by D3DRESOURCETYPE (entry 0
// unused): 8 × 44 = 352 bytes.
struct D3DDEVINFO_RESOURCEMANAGER
{
    // The figures for textures are entry 3 and start at byte 3 * 44 = 132.
    D3DRESOURCESTATS stats[D3DRTYPECOUNT];
};

// The pool decides what a device reset demands: D3DPOOL_DEFAULT resources must be released before
// Reset and created again, while the other pools survive it.
enum D3DPOOL : DWORD
{
    D3DPOOL_DEFAULT = 0,
    D3DPOOL_MANAGED = 1,
    D3DPOOL_SYSTEMMEM = 2,
    D3DPOOL_SCRATCH = 3
};

// From 2 upwards the value is the number of samples; 0 and 1 are not counts.
enum D3DMULTISAMPLE_TYPE : DWORD
{
    D3DMULTISAMPLE_NONE = 0,
    D3DMULTISAMPLE_NONMASKABLE = 1,
    D3DMULTISAMPLE_2_SAMPLES = 2,
    D3DMULTISAMPLE_4_SAMPLES = 4,
    D3DMULTISAMPLE_8_SAMPLES = 8,
    D3DMULTISAMPLE_16_SAMPLES = 16
};

// Starts at 1, so the 0 a new D3DPRESENT_PARAMETERS holds names no effect and the caller has to
// choose one.
enum D3DSWAPEFFECT : DWORD
{
    D3DSWAPEFFECT_DISCARD = 1,
    D3DSWAPEFFECT_FLIP = 2,
    D3DSWAPEFFECT_COPY = 3
};

enum D3DBACKBUFFER_TYPE : DWORD
{
    D3DBACKBUFFER_TYPE_MONO = 0
};

// Runs from 0 without gaps in pairs per axis: face / 2 gives the axis and an odd value means the
// negative side, so 3 is negative Y.
enum D3DCUBEMAP_FACES : DWORD
{
    D3DCUBEMAP_FACE_POSITIVE_X = 0,
    D3DCUBEMAP_FACE_NEGATIVE_X = 1,
    D3DCUBEMAP_FACE_POSITIVE_Y = 2,
    D3DCUBEMAP_FACE_NEGATIVE_Y = 3,
    D3DCUBEMAP_FACE_POSITIVE_Z = 4,
    D3DCUBEMAP_FACE_NEGATIVE_Z = 5
};

// The draw calls take a count of primitives, and this type decides how many vertices that uses:
// two triangles take 6 vertices as a list but 4 as a strip or fan.
enum D3DPRIMITIVETYPE : DWORD
{
    D3DPT_POINTLIST = 1,
    D3DPT_LINELIST = 2,
    D3DPT_LINESTRIP = 3,
    D3DPT_TRIANGLELIST = 4,
    D3DPT_TRIANGLESTRIP = 5,
    D3DPT_TRIANGLEFAN = 6
};

enum D3DTEXTUREFILTERTYPE : DWORD
{
    D3DTEXF_NONE = 0,
    D3DTEXF_POINT = 1,
    D3DTEXF_LINEAR = 2,
    D3DTEXF_ANISOTROPIC = 3
};

// Resource usage, also the usage asked about by CheckDeviceFormat.
constexpr DWORD D3DUSAGE_RENDERTARGET = 0x1;
constexpr DWORD D3DUSAGE_DEPTHSTENCIL = 0x2;
constexpr DWORD D3DUSAGE_WRITEONLY = 0x8;
constexpr DWORD D3DUSAGE_SOFTWAREPROCESSING = 0x10;
constexpr DWORD D3DUSAGE_DONOTCLIP = 0x20;
constexpr DWORD D3DUSAGE_POINTS = 0x40;
constexpr DWORD D3DUSAGE_RTPATCHES = 0x80;
constexpr DWORD D3DUSAGE_NPATCHES = 0x100;
constexpr DWORD D3DUSAGE_DYNAMIC = 0x200;
constexpr DWORD D3DUSAGE_AUTOGENMIPMAP = 0x400;
constexpr DWORD D3DUSAGE_DMAP = 0x4000;
// The D3DUSAGE_QUERY bits are questions for CheckDeviceFormat and not usages to create a resource
// with.
constexpr DWORD D3DUSAGE_QUERY_LEGACYBUMPMAP = 0x8000;
constexpr DWORD D3DUSAGE_QUERY_SRGBREAD = 0x10000;
constexpr DWORD D3DUSAGE_QUERY_FILTER = 0x20000;
constexpr DWORD D3DUSAGE_QUERY_SRGBWRITE = 0x40000;
constexpr DWORD D3DUSAGE_QUERY_POSTPIXELSHADER_BLENDING = 0x80000;
constexpr DWORD D3DUSAGE_QUERY_VERTEXTEXTURE = 0x100000;
constexpr DWORD D3DUSAGE_QUERY_WRAPANDMIP = 0x200000;

constexpr DWORD D3DLOCK_READONLY = 0x10;
constexpr DWORD D3DLOCK_NOSYSLOCK = 0x800;
// A promise by the caller not to touch data that earlier draws may still read, so the lock need
// not wait for them.
constexpr DWORD D3DLOCK_NOOVERWRITE = 0x1000;
// Gives up the old contents, so the caller must write again everything it will draw from.
constexpr DWORD D3DLOCK_DISCARD = 0x2000;
constexpr DWORD D3DLOCK_DONOTWAIT = 0x4000;
constexpr DWORD D3DLOCK_NO_DIRTY_UPDATE = 0x8000;

// Without this flag Direct3D 9 may switch the calling thread's x87 unit to single precision, which
// changes the results of double arithmetic elsewhere in the program.
constexpr DWORD D3DCREATE_FPU_PRESERVE = 0x2;
constexpr DWORD D3DCREATE_MULTITHREADED = 0x4;
// Goes with hardware vertex processing and makes many of the device's state getters fail, so state
// must then be tracked by the caller.
constexpr DWORD D3DCREATE_PUREDEVICE = 0x10;
// Device creation takes exactly one of the software, hardware and mixed flags.
constexpr DWORD D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
constexpr DWORD D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x40;
constexpr DWORD D3DCREATE_MIXED_VERTEXPROCESSING = 0x80;

constexpr DWORD D3DPRESENTFLAG_LOCKABLE_BACKBUFFER = 0x1;
constexpr DWORD D3DPRESENTFLAG_DISCARD_DEPTHSTENCIL = 0x2;
constexpr DWORD D3DPRESENTFLAG_DEVICECLIP = 0x4;
constexpr DWORD D3DPRESENTFLAG_VIDEO = 0x10;

// These are bits and not counts, so that a device can report several in PresentationIntervals:
// three refreshes is 0x4 and four is 0x8.
constexpr UINT D3DPRESENT_INTERVAL_DEFAULT = 0x0;
constexpr UINT D3DPRESENT_INTERVAL_ONE = 0x1;
constexpr UINT D3DPRESENT_INTERVAL_TWO = 0x2;
constexpr UINT D3DPRESENT_INTERVAL_THREE = 0x4;
constexpr UINT D3DPRESENT_INTERVAL_FOUR = 0x8;
constexpr UINT D3DPRESENT_INTERVAL_IMMEDIATE = 0x80000000;

constexpr DWORD D3DCLEAR_TARGET = 0x1;
constexpr DWORD D3DCLEAR_ZBUFFER = 0x2;
constexpr DWORD D3DCLEAR_STENCIL = 0x4;

// Device capability bits the renderer reads.
constexpr DWORD D3DDEVCAPS_HWTRANSFORMANDLIGHT = 0x10000;
constexpr DWORD D3DDEVCAPS_PUREDEVICE = 0x100000;
constexpr DWORD D3DPMISCCAPS_INDEPENDENTWRITEMASKS = 0x4000;
constexpr DWORD D3DPMISCCAPS_MRTINDEPENDENTBITDEPTHS = 0x40000;
constexpr DWORD D3DPMISCCAPS_MRTPOSTPIXELSHADERBLENDING = 0x80000;
constexpr DWORD D3DPRASTERCAPS_FOGTABLE = 0x100;
constexpr DWORD D3DPRASTERCAPS_WBUFFER = 0x40000;
constexpr DWORD D3DPRASTERCAPS_SCISSORTEST = 0x1000000;
constexpr DWORD D3DPRASTERCAPS_WFOG = 0x100000;
constexpr DWORD D3DPTADDRESSCAPS_BORDER = 0x8;
constexpr DWORD D3DPTEXTURECAPS_PERSPECTIVE = 0x1;
constexpr DWORD D3DPTEXTURECAPS_POW2 = 0x2;
constexpr DWORD D3DPTEXTURECAPS_ALPHA = 0x4;
constexpr DWORD D3DPTEXTURECAPS_PROJECTED = 0x400;
constexpr DWORD D3DPTEXTURECAPS_CUBEMAP = 0x800;
constexpr DWORD D3DPTEXTURECAPS_VOLUMEMAP = 0x2000;
constexpr DWORD D3DPTEXTURECAPS_MIPMAP = 0x4000;
constexpr DWORD D3DPTEXTURECAPS_MIPCUBEMAP = 0x10000;
// Read together with D3DPTEXTURECAPS_POW2: when both are set, sizes that are not powers of two
// work under restrictions, such as having no mipmaps.
constexpr DWORD D3DPTEXTURECAPS_NONPOW2CONDITIONAL = 0x100;
// Texture filters a device supports, by stage (TextureFilterCaps).
constexpr DWORD D3DPTFILTERCAPS_MINFPOINT = 0x100;
constexpr DWORD D3DPTFILTERCAPS_MINFLINEAR = 0x200;
constexpr DWORD D3DPTFILTERCAPS_MINFANISOTROPIC = 0x400;
// Minification, mip and magnification bits sit 8 apart, at 0x100, 0x10000 and 0x1000000. Within a
// group, point comes first and linear is the next bit.
constexpr DWORD D3DPTFILTERCAPS_MIPFPOINT = 0x10000;
constexpr DWORD D3DPTFILTERCAPS_MIPFLINEAR = 0x20000;
constexpr DWORD D3DPTFILTERCAPS_MAGFPOINT = 0x1000000;
constexpr DWORD D3DPTFILTERCAPS_MAGFLINEAR = 0x2000000;
constexpr DWORD D3DPTFILTERCAPS_MAGFANISOTROPIC = 0x4000000;

// D3DPS_VERSION(3, 0) is 0xFFFF0300. The major number sits above the minor one, so versions of one
// kind compare correctly with < and >=. The minor number must stay below 256.
constexpr DWORD D3DPS_VERSION(DWORD major, DWORD minor)
{
    return 0xFFFF0000 | (major << 8) | minor;
}
// The high word differs from the pixel version's, so compare only vertex versions with each other:
// D3DVS_VERSION(2, 0) is 0xFFFE0200, below any pixel version.
constexpr DWORD D3DVS_VERSION(DWORD major, DWORD minor)
{
    return 0xFFFE0000 | (major << 8) | minor;
}
// The token that ends a shader's token stream.
constexpr DWORD D3DVS_END()
{
    return 0x0000FFFF;
}
constexpr DWORD D3DPS_END()
{
    return 0x0000FFFF;
}

struct D3DRECT
{
    LONG x1 = 0;
    LONG y1 = 0;
    LONG x2 = 0;
    LONG y2 = 0;
};

// The depth range comes last, after the four sides. Right, Bottom and Back are exclusive, so a 4x4
// image one slice deep is {0, 0, 4, 4, 0, 1} and a default box is empty.
struct D3DBOX
{
    UINT Left = 0;
    UINT Top = 0;
    UINT Right = 0;
    UINT Bottom = 0;
    UINT Front = 0;
    UINT Back = 0;
};

struct D3DDISPLAYMODE
{
    UINT Width = 0;
    UINT Height = 0;
    UINT RefreshRate = 0;
    D3DFORMAT Format = D3DFMT_UNKNOWN;
};

// The length includes the terminating zero.
constexpr DWORD MAX_DEVICE_IDENTIFIER_STRING = 512;

struct D3DADAPTER_IDENTIFIER9
{
    char Driver[MAX_DEVICE_IDENTIFIER_STRING] = {};
    char Description[MAX_DEVICE_IDENTIFIER_STRING] = {};
    char DeviceName[32] = {};
    LONGLONG DriverVersion = 0;
    DWORD VendorId = 0;
    DWORD DeviceId = 0;
    DWORD SubSysId = 0;
    DWORD Revision = 0;
    GUID DeviceIdentifier;
    DWORD WHQLLevel = 0;
};

struct D3DVSHADERCAPS2_0
{
    DWORD Caps = 0;
    INT DynamicFlowControlDepth = 0;
    INT NumTemps = 0;
    INT StaticFlowControlDepth = 0;
};

struct D3DPSHADERCAPS2_0
{
    DWORD Caps = 0;
    INT DynamicFlowControlDepth = 0;
    INT NumTemps = 0;
    INT StaticFlowControlDepth = 0;
    INT NumInstructionSlots = 0;
};

// Starts out describing a device that supports nothing: no bit set, every limit 0 and a device
// type that matches no enumerator.
struct D3DCAPS9
{
    D3DDEVTYPE DeviceType = D3DDEVTYPE(0);
    UINT AdapterOrdinal = 0;
    DWORD Caps = 0;
    DWORD Caps2 = 0;
    DWORD Caps3 = 0;
    DWORD PresentationIntervals = 0;
    DWORD CursorCaps = 0;
    DWORD DevCaps = 0;
    DWORD PrimitiveMiscCaps = 0;
    DWORD RasterCaps = 0;
    DWORD ZCmpCaps = 0;
    DWORD SrcBlendCaps = 0;
    DWORD DestBlendCaps = 0;
    DWORD AlphaCmpCaps = 0;
    DWORD ShadeCaps = 0;
    DWORD TextureCaps = 0;
    DWORD TextureFilterCaps = 0;
    DWORD CubeTextureFilterCaps = 0;
    DWORD VolumeTextureFilterCaps = 0;
    DWORD TextureAddressCaps = 0;
    DWORD VolumeTextureAddressCaps = 0;
    DWORD LineCaps = 0;
    DWORD MaxTextureWidth = 0;
    DWORD MaxTextureHeight = 0;
    DWORD MaxVolumeExtent = 0;
    DWORD MaxTextureRepeat = 0;
    DWORD MaxTextureAspectRatio = 0;
    DWORD MaxAnisotropy = 0;
    float MaxVertexW = 0;
    float GuardBandLeft = 0;
    float GuardBandTop = 0;
    float GuardBandRight = 0;
    float GuardBandBottom = 0;
    float ExtentsAdjust = 0;
    DWORD StencilCaps = 0;
    DWORD FVFCaps = 0;
    DWORD TextureOpCaps = 0;
    DWORD MaxTextureBlendStages = 0;
    DWORD MaxSimultaneousTextures = 0;
    DWORD VertexProcessingCaps = 0;
    DWORD MaxActiveLights = 0;
    DWORD MaxUserClipPlanes = 0;
    DWORD MaxVertexBlendMatrices = 0;
    DWORD MaxVertexBlendMatrixIndex = 0;
    float MaxPointSize = 0;
    DWORD MaxPrimitiveCount = 0;
    DWORD MaxVertexIndex = 0;
    DWORD MaxStreams = 0;
    DWORD MaxStreamStride = 0;
    // Compared with D3DVS_VERSION values, as PixelShaderVersion is with D3DPS_VERSION; the 0 a new
    // record holds is below them all.
    DWORD VertexShaderVersion = 0;
    DWORD MaxVertexShaderConst = 0;
    DWORD PixelShaderVersion = 0;
    float PixelShader1xMaxValue = 0;
    DWORD DevCaps2 = 0;
    float MaxNpatchTessellationLevel = 0;
    DWORD Reserved5 = 0;
    UINT MasterAdapterOrdinal = 0;
    UINT AdapterOrdinalInGroup = 0;
    UINT NumberOfAdaptersInGroup = 0;
    DWORD DeclTypes = 0;
    DWORD NumSimultaneousRTs = 0;
    DWORD StretchRectFilterCaps = 0;
    D3DVSHADERCAPS2_0 VS20Caps;
    D3DPSHADERCAPS2_0 PS20Caps;
    DWORD VertexTextureFilterCaps = 0;
    DWORD MaxVShaderInstructionsExecuted = 0;
    DWORD MaxPShaderInstructionsExecuted = 0;
    DWORD MaxVertexShader30InstructionSlots = 0;
    DWORD MaxPixelShader30InstructionSlots = 0;
};

// CreateDevice and Reset take this through a non-const pointer because Direct3D may write back the
// values it chose, so the record can differ after the call.
struct D3DPRESENT_PARAMETERS
{
    // In windowed mode a width or height of 0 takes the size from the window's client area.
    UINT BackBufferWidth = 0;
    UINT BackBufferHeight = 0;
    D3DFORMAT BackBufferFormat = D3DFMT_UNKNOWN;
    UINT BackBufferCount = 0;
    D3DMULTISAMPLE_TYPE MultiSampleType = D3DMULTISAMPLE_NONE;
    DWORD MultiSampleQuality = 0;
    D3DSWAPEFFECT SwapEffect = D3DSWAPEFFECT(0);
    HWND hDeviceWindow = nullptr;
    // The default is full screen, so a windowed device must set this.
    BOOL Windowed = FALSE;
    BOOL EnableAutoDepthStencil = FALSE;
    // Counts only when EnableAutoDepthStencil is set.
    D3DFORMAT AutoDepthStencilFormat = D3DFMT_UNKNOWN;
    DWORD Flags = 0;
    UINT FullScreen_RefreshRateInHz = 0;
    UINT PresentationInterval = 0;
};

// IDirect3DSurface9::GetDC takes the format test and the DC's size from this record; the default
// D3DFMT_UNKNOWN would fail that test.
struct D3DSURFACE_DESC
{
    D3DFORMAT Format = D3DFMT_UNKNOWN;
    D3DRESOURCETYPE Type = D3DRTYPE_SURFACE;
    DWORD Usage = 0;
    D3DPOOL Pool = D3DPOOL_DEFAULT;
    D3DMULTISAMPLE_TYPE MultiSampleType = D3DMULTISAMPLE_NONE;
    DWORD MultiSampleQuality = 0;
    UINT Width = 0;
    UINT Height = 0;
};

struct D3DVOLUME_DESC
{
    D3DFORMAT Format = D3DFMT_UNKNOWN;
    D3DRESOURCETYPE Type = D3DRTYPE_VOLUME;
    DWORD Usage = 0;
    D3DPOOL Pool = D3DPOOL_DEFAULT;
    UINT Width = 0;
    UINT Height = 0;
    UINT Depth = 0;
};

struct D3DVERTEXBUFFER_DESC
{
    D3DFORMAT Format = D3DFMT_VERTEXDATA;
    D3DRESOURCETYPE Type = D3DRTYPE_VERTEXBUFFER;
    DWORD Usage = 0;
    D3DPOOL Pool = D3DPOOL_DEFAULT;
    UINT Size = 0;
    DWORD FVF = 0;
};

struct D3DINDEXBUFFER_DESC
{
    D3DFORMAT Format = D3DFMT_INDEX16;
    D3DRESOURCETYPE Type = D3DRTYPE_INDEXBUFFER;
    DWORD Usage = 0;
    D3DPOOL Pool = D3DPOOL_DEFAULT;
    // Counts bytes and not indices: six 16-bit indices are 12.
    UINT Size = 0;
};

// Row y starts at pBits + y * Pitch. The pitch may exceed the bytes of the visible pixels, so step
// by it and not by the width; for block formats it spans one row of blocks.
struct D3DLOCKED_RECT
{
    INT Pitch = 0;
    void* pBits = nullptr;
};

// The texel row y of slice z starts at pBits + z * SlicePitch + y * RowPitch.
struct D3DLOCKED_BOX
{
    INT RowPitch = 0;
    INT SlicePitch = 0;
    void* pBits = nullptr;
};

// A default viewport has no area and a depth range squeezed to 0, so MaxZ needs setting as well as
// the size; the full range is 0 to 1.
struct D3DVIEWPORT9
{
    DWORD X = 0;
    DWORD Y = 0;
    DWORD Width = 0;
    DWORD Height = 0;
    float MinZ = 0;
    float MaxZ = 0;
};

struct D3DVECTOR
{
    float x = 0;
    float y = 0;
    float z = 0;
};

struct D3DCOLORVALUE
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

// Starts as all zeros and not as the identity. Direct3D multiplies row vectors from the left, so a
// translation sits in m[3][0] to m[3][2].
struct D3DMATRIX
{
    float m[4][4] = {};
};

struct D3DMATERIAL9
{
    D3DCOLORVALUE Diffuse;
    D3DCOLORVALUE Ambient;
    D3DCOLORVALUE Specular;
    D3DCOLORVALUE Emissive;
    float Power = 0;
};

enum D3DLIGHTTYPE : DWORD
{
    D3DLIGHT_POINT = 1,
    D3DLIGHT_SPOT = 2,
    D3DLIGHT_DIRECTIONAL = 3
};

// The type decides which members count: a directional light ignores Position, Range and
// attenuation, and only a spot light uses Falloff, Theta and Phi.
struct D3DLIGHT9
{
    D3DLIGHTTYPE Type = D3DLIGHT_POINT;
    D3DCOLORVALUE Diffuse;
    D3DCOLORVALUE Specular;
    D3DCOLORVALUE Ambient;
    D3DVECTOR Position;
    D3DVECTOR Direction;
    float Range = 0;
    float Falloff = 0;
    // Intensity is divided by Attenuation0 + Attenuation1 * d + Attenuation2 * d * d at distance
    // d, so 1, 0, 0 keeps it constant; the three should not all stay 0 for a point or spot light.
    float Attenuation0 = 0;
    float Attenuation1 = 0;
    float Attenuation2 = 0;
    // The inner cone angle in radians, which must not exceed the outer angle Phi.
    float Theta = 0;
    float Phi = 0;
};

// Two WORDs and four BYTEs make 8 bytes. Type, Method and Usage take the values of the BYTE-based
// enumerations below, and Offset counts bytes from the start of the vertex in its stream.
struct D3DVERTEXELEMENT9
{
    WORD Stream = 0;
    WORD Offset = 0;
    BYTE Type = 0;
    BYTE Method = 0;
    BYTE Usage = 0;
    BYTE UsageIndex = 0;
};

enum D3DDECLTYPE : BYTE
{
    D3DDECLTYPE_FLOAT1 = 0,
    D3DDECLTYPE_FLOAT2 = 1,
    D3DDECLTYPE_FLOAT3 = 2,
    D3DDECLTYPE_FLOAT4 = 3,
    // Four bytes packed as a D3DCOLOR, which the shader receives as red, green, blue and alpha
    // from 0 to 1.
    D3DDECLTYPE_D3DCOLOR = 4,
    D3DDECLTYPE_UBYTE4 = 5,
    D3DDECLTYPE_SHORT2 = 6,
    D3DDECLTYPE_SHORT4 = 7,
    // The types ending in N are normalised: a byte of 255 arrives as 1.0, where D3DDECLTYPE_UBYTE4
    // delivers 255.0.
    D3DDECLTYPE_UBYTE4N = 8,
    D3DDECLTYPE_SHORT2N = 9,
    D3DDECLTYPE_SHORT4N = 10,
    D3DDECLTYPE_USHORT2N = 11,
    D3DDECLTYPE_USHORT4N = 12,
    D3DDECLTYPE_UDEC3 = 13,
    D3DDECLTYPE_DEC3N = 14,
    D3DDECLTYPE_FLOAT16_2 = 15,
    D3DDECLTYPE_FLOAT16_4 = 16,
    D3DDECLTYPE_UNUSED = 17
};

enum D3DDECLMETHOD : BYTE
{
    D3DDECLMETHOD_DEFAULT = 0,
    D3DDECLMETHOD_PARTIALU = 1,
    D3DDECLMETHOD_PARTIALV = 2,
    D3DDECLMETHOD_CROSSUV = 3,
    D3DDECLMETHOD_UV = 4,
    D3DDECLMETHOD_LOOKUP = 5,
    D3DDECLMETHOD_LOOKUPPRESAMPLED = 6
};

enum D3DDECLUSAGE : BYTE
{
    D3DDECLUSAGE_POSITION = 0,
    D3DDECLUSAGE_BLENDWEIGHT = 1,
    D3DDECLUSAGE_BLENDINDICES = 2,
    D3DDECLUSAGE_NORMAL = 3,
    D3DDECLUSAGE_PSIZE = 4,
    D3DDECLUSAGE_TEXCOORD = 5,
    D3DDECLUSAGE_TANGENT = 6,
    D3DDECLUSAGE_BINORMAL = 7,
    D3DDECLUSAGE_TESSFACTOR = 8,
    // Marks positions already transformed to the screen, which skip vertex processing.
    D3DDECLUSAGE_POSITIONT = 9,
    D3DDECLUSAGE_COLOR = 10,
    D3DDECLUSAGE_FOG = 11,
    D3DDECLUSAGE_DEPTH = 12,
    D3DDECLUSAGE_SAMPLE = 13
};

// The element that ends a vertex declaration.
constexpr D3DVERTEXELEMENT9 D3DDECL_END = {0xFF, 0, D3DDECLTYPE_UNUSED, 0, 0, 0};
// Does not count the end element, so an array for the longest declaration needs 65 entries.
constexpr DWORD MAXD3DDECLLENGTH = 64;

// The position codes up to D3DFVF_XYZB4 are values of one field and not separate flags: 0x006
// contains the bits of both 0x002 and 0x004. Mask with 0x00E and compare for equality, since a
// plain test for D3DFVF_XYZ also succeeds on D3DFVF_XYZB1 and D3DFVF_XYZB3.
constexpr DWORD D3DFVF_XYZ = 0x002;
constexpr DWORD D3DFVF_XYZRHW = 0x004;
constexpr DWORD D3DFVF_XYZB1 = 0x006;
constexpr DWORD D3DFVF_XYZB2 = 0x008;
constexpr DWORD D3DFVF_XYZB3 = 0x00A;
constexpr DWORD D3DFVF_XYZB4 = 0x00C;
// From here to D3DFVF_SPECULAR each is a bit of its own that can be added to a position code:
// position, normal and diffuse colour make 0x052.
constexpr DWORD D3DFVF_NORMAL = 0x010;
constexpr DWORD D3DFVF_PSIZE = 0x020;
constexpr DWORD D3DFVF_DIFFUSE = 0x040;
constexpr DWORD D3DFVF_SPECULAR = 0x080;
// The number of texture coordinate sets is stored from this bit up, so two sets add 2 << 8 =
// 0x200.
constexpr DWORD D3DFVF_TEXCOUNT_SHIFT = 8;
