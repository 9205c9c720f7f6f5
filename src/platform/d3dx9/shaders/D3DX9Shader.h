#pragma once
// The D3DX shader interface: HLSL compiling and shader assembling into
// Direct3D 9 token streams, shader profiles, and the constant table that maps
// a compiled program's named constants to registers.
//
// Every compiled shader is a token stream. Code compiled from HLSL carries
// its GLSL, semantics and constant table in comment blocks, so that stored
// code (".vso"/".pso" files, code kept over a device reset) is all that
// D3DXGetShaderConstantTable and CreateVertexShader/CreatePixelShader need.

#include "platform/d3d9/D3D9.h"
#include "platform/d3dx9/D3DX9Math.h"

using D3DXHANDLE = const char*;

constexpr HRESULT D3DXERR_INVALIDDATA = MakeD3DResult(0x877, 2905);

// Flags of compiling and assembling; the stand-in accepts and ignores them.
constexpr DWORD D3DXSHADER_DEBUG = 0x1;
constexpr DWORD D3DXSHADER_SKIPVALIDATION = 0x2;
constexpr DWORD D3DXSHADER_SKIPOPTIMIZATION = 0x4;
constexpr DWORD D3DXSHADER_PACKMATRIX_ROWMAJOR = 0x8;
constexpr DWORD D3DXSHADER_PACKMATRIX_COLUMNMAJOR = 0x10;

enum D3DXREGISTER_SET : DWORD
{
    D3DXRS_BOOL = 0,
    D3DXRS_INT4 = 1,
    D3DXRS_FLOAT4 = 2,
    D3DXRS_SAMPLER = 3
};

enum D3DXPARAMETER_CLASS : DWORD
{
    D3DXPC_SCALAR = 0,
    D3DXPC_VECTOR = 1,
    D3DXPC_MATRIX_ROWS = 2,
    D3DXPC_MATRIX_COLUMNS = 3,
    D3DXPC_OBJECT = 4,
    D3DXPC_STRUCT = 5
};

enum D3DXPARAMETER_TYPE : DWORD
{
    D3DXPT_VOID = 0,
    D3DXPT_BOOL = 1,
    D3DXPT_INT = 2,
    D3DXPT_FLOAT = 3,
    D3DXPT_SAMPLER2D = 12,
    D3DXPT_SAMPLER3D = 13,
    D3DXPT_SAMPLERCUBE = 14
};

struct D3DXCONSTANT_DESC
{
    const char* Name = nullptr;
    D3DXREGISTER_SET RegisterSet = D3DXRS_FLOAT4;
    UINT RegisterIndex = 0;
    UINT RegisterCount = 0;
    D3DXPARAMETER_CLASS Class = D3DXPC_SCALAR;
    D3DXPARAMETER_TYPE Type = D3DXPT_FLOAT;
    UINT Rows = 0;
    UINT Columns = 0;
    UINT Elements = 0;
    UINT StructMembers = 0;
    UINT Bytes = 0;
    const void* DefaultValue = nullptr;
};

struct D3DXCONSTANTTABLE_DESC
{
    const char* Creator = nullptr;
    DWORD Version = 0;
    UINT Constants = 0;
};

struct D3DXMACRO
{
    const char* Name = nullptr;
    const char* Definition = nullptr;
};

struct D3DXSEMANTIC
{
    UINT Usage = 0;
    UINT UsageIndex = 0;
};

// Include handlers are not supported: callers pass null.
class ID3DXInclude;

class ID3DXBuffer : public IUnknown
{
public:
    virtual void* GetBufferPointer() = 0;
    virtual DWORD GetBufferSize() = 0;
};

// A constant table is also the buffer of its bytes.
class ID3DXConstantTable : public ID3DXBuffer
{
public:
    virtual HRESULT GetDesc(D3DXCONSTANTTABLE_DESC* desc) = 0;
    // The description of a constant; count in: room, out: descriptions given.
    virtual HRESULT GetConstantDesc(D3DXHANDLE constant, D3DXCONSTANT_DESC* desc, UINT* count) = 0;
    // A top-level constant by index (parent null); null when there is none.
    virtual D3DXHANDLE GetConstant(D3DXHANDLE parent, UINT index) = 0;
    virtual D3DXHANDLE GetConstantByName(D3DXHANDLE parent, const char* name) = 0;
    virtual D3DXHANDLE GetConstantElement(D3DXHANDLE constant, UINT index) = 0;
    virtual HRESULT SetDefaults(IDirect3DDevice9* device) = 0;
    virtual HRESULT SetValue(IDirect3DDevice9* device, D3DXHANDLE constant, const void* data,
                             UINT bytes) = 0;
    virtual HRESULT SetBool(IDirect3DDevice9* device, D3DXHANDLE constant, BOOL value) = 0;
    virtual HRESULT SetInt(IDirect3DDevice9* device, D3DXHANDLE constant, INT value) = 0;
    virtual HRESULT SetFloat(IDirect3DDevice9* device, D3DXHANDLE constant, float value) = 0;
    virtual HRESULT SetFloatArray(IDirect3DDevice9* device, D3DXHANDLE constant,
                                  const float* values, UINT count) = 0;
    virtual HRESULT SetVector(IDirect3DDevice9* device, D3DXHANDLE constant,
                              const D3DXVECTOR4* vector) = 0;
    virtual HRESULT SetVectorArray(IDirect3DDevice9* device, D3DXHANDLE constant,
                                   const D3DXVECTOR4* vectors, UINT count) = 0;
    virtual HRESULT SetMatrix(IDirect3DDevice9* device, D3DXHANDLE constant,
                              const D3DXMATRIX* matrix) = 0;
    virtual HRESULT SetMatrixArray(IDirect3DDevice9* device, D3DXHANDLE constant,
                                   const D3DXMATRIX* matrices, UINT count) = 0;
    virtual HRESULT SetMatrixTranspose(IDirect3DDevice9* device, D3DXHANDLE constant,
                                       const D3DXMATRIX* matrix) = 0;
    virtual HRESULT SetMatrixTransposeArray(IDirect3DDevice9* device, D3DXHANDLE constant,
                                            const D3DXMATRIX* matrices, UINT count) = 0;
};

using LPD3DXBUFFER = ID3DXBuffer*;
using LPD3DXCONSTANTTABLE = ID3DXConstantTable*;
using LPD3DXINCLUDE = ID3DXInclude*;

// Compiles HLSL of the Direct3D 9 dialect for a profile ("vs_2_0",
// "ps_3_0", ...). On failure the error buffer holds the compiler's messages,
// each naming the file ("memory" for a buffer) and line.
HRESULT D3DXCompileShader(const char* source, UINT sourceLength, const D3DXMACRO* defines,
                          LPD3DXINCLUDE include, const char* entryPoint, const char* profile,
                          DWORD flags, LPD3DXBUFFER* shader, LPD3DXBUFFER* errors,
                          LPD3DXCONSTANTTABLE* constantTable);
HRESULT D3DXCompileShaderFromFileA(const char* fileName, const D3DXMACRO* defines,
                                   LPD3DXINCLUDE include, const char* entryPoint,
                                   const char* profile, DWORD flags, LPD3DXBUFFER* shader,
                                   LPD3DXBUFFER* errors, LPD3DXCONSTANTTABLE* constantTable);
// Assembles vs_1_1 to vs_3_0 and ps_1_1 to ps_3_0 assembly.
HRESULT D3DXAssembleShader(const char* source, UINT sourceLength, const D3DXMACRO* defines,
                           LPD3DXINCLUDE include, DWORD flags, LPD3DXBUFFER* shader,
                           LPD3DXBUFFER* errors);
HRESULT D3DXAssembleShaderFromFileA(const char* fileName, const D3DXMACRO* defines,
                                    LPD3DXINCLUDE include, DWORD flags, LPD3DXBUFFER* shader,
                                    LPD3DXBUFFER* errors);
// The constant table kept in compiled code; fails for code without one.
HRESULT D3DXGetShaderConstantTable(const DWORD* function, LPD3DXCONSTANTTABLE* constantTable);
// The highest profiles the device runs, e.g. "vs_3_0"; null without a device.
const char* D3DXGetVertexShaderProfile(IDirect3DDevice9* device);
const char* D3DXGetPixelShaderProfile(IDirect3DDevice9* device);
// The version token of a token stream (0 for null).
DWORD D3DXGetShaderVersion(const DWORD* function);
// The usages of the vertex inputs a shader reads; semantics null gives the
// count only.
HRESULT D3DXGetShaderInputSemantics(const DWORD* function, D3DXSEMANTIC* semantics, UINT* count);
