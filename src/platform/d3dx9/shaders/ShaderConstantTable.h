#pragma once
// The constant table of a compiled shader: its named constants with their
// registers, kept in the code's comment block and read back from it, and the
// setters that put values into the device's registers by name.

#include "platform/d3dx9/shaders/D3DX9Shader.h"

#include <memory>
#include <string>
#include <vector>

struct ShaderConstant
{
    std::string name;
    D3DXREGISTER_SET registerSet = D3DXRS_FLOAT4;
    UINT registerIndex = 0;
    UINT registerCount = 0; // of all elements
    D3DXPARAMETER_CLASS parameterClass = D3DXPC_VECTOR;
    D3DXPARAMETER_TYPE type = D3DXPT_FLOAT;
    UINT rows = 1;
    UINT columns = 4;
    UINT elements = 1;
};

constexpr DWORD kShaderConstantTableTag = MakeFourCC('T', 'C', 'T', 'B');

class ShaderConstantTable : public ID3DXConstantTable
{
public:
    ShaderConstantTable(bool pixelStage, DWORD version, std::vector<ShaderConstant> constants);

    static std::vector<uint8_t> Encode(const std::vector<ShaderConstant>& constants);
    // False when the payload is damaged or names registers past any model.
    static bool Decode(const std::vector<uint8_t>& payload, std::vector<ShaderConstant>& constants);

    void* GetBufferPointer() override { return m_kPayload.data(); }
    DWORD GetBufferSize() override { return static_cast<DWORD>(m_kPayload.size()); }
    HRESULT GetDesc(D3DXCONSTANTTABLE_DESC* desc) override;
    HRESULT GetConstantDesc(D3DXHANDLE constant, D3DXCONSTANT_DESC* desc, UINT* count) override;
    D3DXHANDLE GetConstant(D3DXHANDLE parent, UINT index) override;
    D3DXHANDLE GetConstantByName(D3DXHANDLE parent, const char* name) override;
    D3DXHANDLE GetConstantElement(D3DXHANDLE constant, UINT index) override;
    HRESULT SetDefaults(IDirect3DDevice9* device) override;
    HRESULT SetValue(IDirect3DDevice9* device, D3DXHANDLE constant, const void* data,
                     UINT bytes) override;
    HRESULT SetBool(IDirect3DDevice9* device, D3DXHANDLE constant, BOOL value) override;
    HRESULT SetInt(IDirect3DDevice9* device, D3DXHANDLE constant, INT value) override;
    HRESULT SetFloat(IDirect3DDevice9* device, D3DXHANDLE constant, float value) override;
    HRESULT SetFloatArray(IDirect3DDevice9* device, D3DXHANDLE constant, const float* values,
                          UINT count) override;
    HRESULT SetVector(IDirect3DDevice9* device, D3DXHANDLE constant,
                      const D3DXVECTOR4* vector) override;
    HRESULT SetVectorArray(IDirect3DDevice9* device, D3DXHANDLE constant,
                           const D3DXVECTOR4* vectors, UINT count) override;
    HRESULT SetMatrix(IDirect3DDevice9* device, D3DXHANDLE constant,
                      const D3DXMATRIX* matrix) override;
    HRESULT SetMatrixArray(IDirect3DDevice9* device, D3DXHANDLE constant,
                           const D3DXMATRIX* matrices, UINT count) override;
    HRESULT SetMatrixTranspose(IDirect3DDevice9* device, D3DXHANDLE constant,
                               const D3DXMATRIX* matrix) override;
    HRESULT SetMatrixTransposeArray(IDirect3DDevice9* device, D3DXHANDLE constant,
                                    const D3DXMATRIX* matrices, UINT count) override;

private:
    // A constant or one element of an array constant; handles point at these.
    struct Entry
    {
        ShaderConstant constant;
        std::string nameText;
        std::vector<Entry*> elements;
    };

    Entry* Find(D3DXHANDLE handle) const;
    // Writes whole registers into the entry's float registers, no more than
    // it has; registers is the count of 4-float groups in values.
    HRESULT WriteFloats(IDirect3DDevice9* device, const Entry* entry, const float* values,
                        UINT registers) const;
    HRESULT WriteMatrices(IDirect3DDevice9* device, D3DXHANDLE constant, const D3DXMATRIX* matrices,
                          UINT count, bool transpose) const;

    bool m_bPixelStage;
    DWORD m_uiVersion;
    std::vector<uint8_t> m_kPayload;
    std::vector<std::unique_ptr<Entry>> m_kEntries; // top-level and element entries
    std::vector<Entry*> m_kTopLevel;
};
