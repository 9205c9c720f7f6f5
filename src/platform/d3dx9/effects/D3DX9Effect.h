#pragma once
// The D3DX effect interface: effects (".fx" text with parameters, annotations,
// samplers, techniques and passes over HLSL) and effect compilers, which
// parse an effect without a device and write its compiled form (".fxo", this
// stand-in's own format, recognised by its content when loaded).
//
// An effect's passes set their states and shaders through the state manager
// when one is set, else straight on the device. Parameter values reach the
// shader constant registers of the current pass at BeginPass and, for values
// changed since, at CommitChanges. Begin does not save device state: the
// flags D3DXFX_DONOTSAVE... are accepted whatever they say.

#include "platform/d3dx9/shaders/D3DX9Shader.h"

constexpr DWORD D3DXFX_DONOTSAVESTATE = 0x1;
constexpr DWORD D3DXFX_DONOTSAVESHADERSTATE = 0x2;
constexpr DWORD D3DXFX_DONOTSAVESAMPLERSTATE = 0x4;

// The effect parameter types beyond the numeric and sampler ones.
constexpr D3DXPARAMETER_TYPE D3DXPT_STRING = D3DXPARAMETER_TYPE(4);
constexpr D3DXPARAMETER_TYPE D3DXPT_TEXTURE = D3DXPARAMETER_TYPE(5);
constexpr D3DXPARAMETER_TYPE D3DXPT_TEXTURE1D = D3DXPARAMETER_TYPE(6);
constexpr D3DXPARAMETER_TYPE D3DXPT_TEXTURE2D = D3DXPARAMETER_TYPE(7);
constexpr D3DXPARAMETER_TYPE D3DXPT_TEXTURE3D = D3DXPARAMETER_TYPE(8);
constexpr D3DXPARAMETER_TYPE D3DXPT_TEXTURECUBE = D3DXPARAMETER_TYPE(9);
constexpr D3DXPARAMETER_TYPE D3DXPT_SAMPLER = D3DXPARAMETER_TYPE(10);
constexpr D3DXPARAMETER_TYPE D3DXPT_SAMPLER1D = D3DXPARAMETER_TYPE(11);

// {0F0DCC9F-6152-4117-A933-FFAC29C43AA4}
constexpr GUID IID_ID3DXEffect = {
    0x0F0DCC9F, 0x6152, 0x4117, {0xA9, 0x33, 0xFF, 0xAC, 0x29, 0xC4, 0x3A, 0xA4}};
// {79AAB587-6DBC-4FA7-82DE-37FA1781C5CE}
constexpr GUID IID_ID3DXEffectStateManager = {
    0x79AAB587, 0x6DBC, 0x4FA7, {0x82, 0xDE, 0x37, 0xFA, 0x17, 0x81, 0xC5, 0xCE}};

struct D3DXEFFECT_DESC
{
    const char* Creator = nullptr;
    UINT Parameters = 0;
    UINT Techniques = 0;
    UINT Functions = 0;
};

struct D3DXPARAMETER_DESC
{
    const char* Name = nullptr;
    const char* Semantic = nullptr;
    D3DXPARAMETER_CLASS Class = D3DXPC_SCALAR;
    D3DXPARAMETER_TYPE Type = D3DXPT_FLOAT;
    UINT Rows = 0;
    UINT Columns = 0;
    UINT Elements = 0;
    UINT Annotations = 0;
    UINT StructMembers = 0;
    DWORD Flags = 0;
    UINT Bytes = 0;
};

struct D3DXTECHNIQUE_DESC
{
    const char* Name = nullptr;
    UINT Passes = 0;
    UINT Annotations = 0;
};

struct D3DXPASS_DESC
{
    const char* Name = nullptr;
    UINT Annotations = 0;
    const DWORD* pVertexShaderFunction = nullptr;
    const DWORD* pPixelShaderFunction = nullptr;
};

// Pools are not supported: callers pass null.
class ID3DXEffectPool;

// The object an effect hands its device changes to while a pass runs.
class ID3DXEffectStateManager : public IUnknown
{
public:
    virtual HRESULT QueryInterface(const GUID& iid, void** object) = 0;
    virtual HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) = 0;
    virtual HRESULT SetMaterial(const D3DMATERIAL9* material) = 0;
    virtual HRESULT SetLight(DWORD index, const D3DLIGHT9* light) = 0;
    virtual HRESULT LightEnable(DWORD index, BOOL enable) = 0;
    virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) = 0;
    virtual HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) = 0;
    virtual HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type,
                                         DWORD value) = 0;
    virtual HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) = 0;
    virtual HRESULT SetNPatchMode(float segments) = 0;
    virtual HRESULT SetFVF(DWORD fvf) = 0;
    virtual HRESULT SetVertexShader(IDirect3DVertexShader9* shader) = 0;
    virtual HRESULT SetVertexShaderConstantF(UINT start, const float* data, UINT count) = 0;
    virtual HRESULT SetVertexShaderConstantI(UINT start, const int* data, UINT count) = 0;
    virtual HRESULT SetVertexShaderConstantB(UINT start, const BOOL* data, UINT count) = 0;
    virtual HRESULT SetPixelShader(IDirect3DPixelShader9* shader) = 0;
    virtual HRESULT SetPixelShaderConstantF(UINT start, const float* data, UINT count) = 0;
    virtual HRESULT SetPixelShaderConstantI(UINT start, const int* data, UINT count) = 0;
    virtual HRESULT SetPixelShaderConstantB(UINT start, const BOOL* data, UINT count) = 0;
};

// Parameters, annotations, techniques and passes, and the parameter values.
// A handle is what the Get... calls return; a parameter or technique name
// serves as a handle too.
class ID3DXBaseEffect : public IUnknown
{
public:
    virtual HRESULT QueryInterface(const GUID& iid, void** object) = 0;
    virtual HRESULT GetDesc(D3DXEFFECT_DESC* desc) = 0;
    virtual HRESULT GetParameterDesc(D3DXHANDLE parameter, D3DXPARAMETER_DESC* desc) = 0;
    virtual HRESULT GetTechniqueDesc(D3DXHANDLE technique, D3DXTECHNIQUE_DESC* desc) = 0;
    virtual HRESULT GetPassDesc(D3DXHANDLE pass, D3DXPASS_DESC* desc) = 0;
    virtual D3DXHANDLE GetParameter(D3DXHANDLE parent, UINT index) = 0;
    virtual D3DXHANDLE GetParameterByName(D3DXHANDLE parent, const char* name) = 0;
    virtual D3DXHANDLE GetParameterBySemantic(D3DXHANDLE parent, const char* semantic) = 0;
    virtual D3DXHANDLE GetParameterElement(D3DXHANDLE parameter, UINT index) = 0;
    virtual D3DXHANDLE GetTechnique(UINT index) = 0;
    virtual D3DXHANDLE GetTechniqueByName(const char* name) = 0;
    virtual D3DXHANDLE GetPass(D3DXHANDLE technique, UINT index) = 0;
    virtual D3DXHANDLE GetPassByName(D3DXHANDLE technique, const char* name) = 0;
    // Annotations of a parameter, technique or pass.
    virtual D3DXHANDLE GetAnnotation(D3DXHANDLE object, UINT index) = 0;
    virtual D3DXHANDLE GetAnnotationByName(D3DXHANDLE object, const char* name) = 0;

    virtual HRESULT SetValue(D3DXHANDLE parameter, const void* data, UINT bytes) = 0;
    virtual HRESULT GetValue(D3DXHANDLE parameter, void* data, UINT bytes) = 0;
    virtual HRESULT SetBool(D3DXHANDLE parameter, BOOL value) = 0;
    virtual HRESULT GetBool(D3DXHANDLE parameter, BOOL* value) = 0;
    virtual HRESULT SetBoolArray(D3DXHANDLE parameter, const BOOL* values, UINT count) = 0;
    virtual HRESULT SetInt(D3DXHANDLE parameter, INT value) = 0;
    virtual HRESULT GetInt(D3DXHANDLE parameter, INT* value) = 0;
    virtual HRESULT SetFloat(D3DXHANDLE parameter, float value) = 0;
    virtual HRESULT GetFloat(D3DXHANDLE parameter, float* value) = 0;
    virtual HRESULT SetFloatArray(D3DXHANDLE parameter, const float* values, UINT count) = 0;
    virtual HRESULT GetFloatArray(D3DXHANDLE parameter, float* values, UINT count) = 0;
    virtual HRESULT SetVector(D3DXHANDLE parameter, const D3DXVECTOR4* vector) = 0;
    virtual HRESULT GetVector(D3DXHANDLE parameter, D3DXVECTOR4* vector) = 0;
    virtual HRESULT SetVectorArray(D3DXHANDLE parameter, const D3DXVECTOR4* vectors,
                                   UINT count) = 0;
    virtual HRESULT SetMatrix(D3DXHANDLE parameter, const D3DXMATRIX* matrix) = 0;
    virtual HRESULT GetMatrix(D3DXHANDLE parameter, D3DXMATRIX* matrix) = 0;
    virtual HRESULT SetMatrixArray(D3DXHANDLE parameter, const D3DXMATRIX* matrices,
                                   UINT count) = 0;
    virtual HRESULT SetMatrixTranspose(D3DXHANDLE parameter, const D3DXMATRIX* matrix) = 0;
    virtual HRESULT GetMatrixTranspose(D3DXHANDLE parameter, D3DXMATRIX* matrix) = 0;
    virtual HRESULT SetMatrixTransposeArray(D3DXHANDLE parameter, const D3DXMATRIX* matrices,
                                            UINT count) = 0;
    virtual HRESULT SetString(D3DXHANDLE parameter, const char* text) = 0;
    virtual HRESULT GetString(D3DXHANDLE parameter, const char** text) = 0;
    virtual HRESULT SetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9* texture) = 0;
    // The texture with a reference for the caller, null when none is set.
    virtual HRESULT GetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9** texture) = 0;
};

class ID3DXEffect : public ID3DXBaseEffect
{
public:
    virtual HRESULT GetDevice(IDirect3DDevice9** device) = 0;
    virtual HRESULT SetTechnique(D3DXHANDLE technique) = 0;
    virtual D3DXHANDLE GetCurrentTechnique() = 0;
    // D3D_OK when the device runs every pass's shaders.
    virtual HRESULT ValidateTechnique(D3DXHANDLE technique) = 0;
    virtual HRESULT FindNextValidTechnique(D3DXHANDLE technique, D3DXHANDLE* next) = 0;
    // Whether a pass of the technique reads the parameter: through a shader
    // constant, a sampler of its shaders or a state assignment.
    virtual BOOL IsParameterUsed(D3DXHANDLE parameter, D3DXHANDLE technique) = 0;
    virtual HRESULT Begin(UINT* passes, DWORD flags) = 0;
    virtual HRESULT BeginPass(UINT pass) = 0;
    virtual HRESULT CommitChanges() = 0;
    virtual HRESULT EndPass() = 0;
    virtual HRESULT End() = 0;
    virtual HRESULT OnLostDevice() = 0;
    virtual HRESULT OnResetDevice() = 0;
    // Held with a reference; null routes the passes to the device again.
    virtual HRESULT SetStateManager(ID3DXEffectStateManager* manager) = 0;
    virtual HRESULT GetStateManager(ID3DXEffectStateManager** manager) = 0;
};

class ID3DXEffectCompiler : public ID3DXBaseEffect
{
public:
    // The effect's compiled form (".fxo"), which D3DXCreateEffect... load.
    virtual HRESULT CompileEffect(DWORD flags, ID3DXBuffer** effect, ID3DXBuffer** errors) = 0;
};

using LPD3DXEFFECT = ID3DXEffect*;
using LPD3DXEFFECTCOMPILER = ID3DXEffectCompiler*;
using LPD3DXEFFECTPOOL = ID3DXEffectPool*;
using LPD3DXEFFECTSTATEMANAGER = ID3DXEffectStateManager*;

// An effect from ".fx" text or its compiled form. On failure the error
// buffer holds lines "file(line): message"; macros, include handlers and
// pools are not supported (null).
HRESULT D3DXCreateEffectFromFileA(IDirect3DDevice9* device, const char* fileName,
                                  const D3DXMACRO* defines, LPD3DXINCLUDE include, DWORD flags,
                                  LPD3DXEFFECTPOOL pool, LPD3DXEFFECT* effect,
                                  LPD3DXBUFFER* errors);
HRESULT D3DXCreateEffect(IDirect3DDevice9* device, const void* data, UINT length,
                         const D3DXMACRO* defines, LPD3DXINCLUDE include, DWORD flags,
                         LPD3DXEFFECTPOOL pool, LPD3DXEFFECT* effect, LPD3DXBUFFER* errors);
HRESULT D3DXCreateEffectCompilerFromFileA(const char* fileName, const D3DXMACRO* defines,
                                          LPD3DXINCLUDE include, DWORD flags,
                                          LPD3DXEFFECTCOMPILER* compiler, LPD3DXBUFFER* errors);
HRESULT D3DXCreateEffectCompiler(const char* data, UINT length, const D3DXMACRO* defines,
                                 LPD3DXINCLUDE include, DWORD flags, LPD3DXEFFECTCOMPILER* compiler,
                                 LPD3DXBUFFER* errors);
