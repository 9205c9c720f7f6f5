#pragma once
// What one effect parameter is to the engine, read from its type, semantic
// and annotations: a matrix, vector, float, boolean or integer value (a
// tool-visible attribute, or a global constant for the semantic "GLOBAL"),
// a texture (a map of the object's texturing property, a file or a texture
// function), or a value the engine computes (a predefined mapping).

#include "platform/d3dx9/effects/D3DX9Effect.h"

#include <cstdint>
#include <string>

class NiD3DXEffectParameterDesc
{
public:
    enum Kind : uint32_t
    {
        KIND_NONE = 0,
        KIND_MATRIX = 1,
        KIND_VECTOR = 2,
        KIND_FLOAT = 3,
        KIND_BOOL = 4,
        KIND_INTEGER = 5,
        KIND_TEXTURE = 6,
        KIND_PREDEFINED = 7
    };
    enum TextureKind : uint32_t
    {
        TEXTURE_OTHER = 0,
        TEXTURE_2D = 1,
        TEXTURE_VOLUME = 2,
        TEXTURE_CUBE = 3
    };
    static constexpr int32_t NO_INDEX = -1;

    NiD3DXEffectParameterDesc() = default;
    ~NiD3DXEffectParameterDesc();
    NiD3DXEffectParameterDesc(const NiD3DXEffectParameterDesc&) = delete;
    NiD3DXEffectParameterDesc& operator=(const NiD3DXEffectParameterDesc&) = delete;

    // False when the engine does not use the parameter. Texture parameters
    // without a file, a function or a map index take the next shader map of
    // the file from shaderMapCounter.
    bool Create(ID3DXBaseEffect* effect, D3DXHANDLE parameter, uint32_t& shaderMapCounter);

    // The predefined mapping of a semantic, with the storage's transpose rule
    // for names carrying modifiers; 0 when there is none.
    static uint32_t LookUpSemantic(const char* semantic, D3DXPARAMETER_CLASS storage);

    Kind m_eKind = KIND_NONE;
    bool m_bGlobal = false;
    bool m_bHidden = false;
    std::string m_kName;
    std::string m_kDescription;

    // Matrix: 16 values row by row; vector: 4; float: the first.
    float m_afValue[16] = {};
    float m_afMin[4] = {};
    float m_afMax[4] = {};
    uint32_t m_uiRows = 0;
    uint32_t m_uiColumns = 0;
    uint32_t m_uiComponents = 0;
    bool m_bColor = false;
    bool m_bBoolValue = false;
    int32_t m_iValue = 0;
    int32_t m_iMin = 0;
    int32_t m_iMax = 0;

    // Texture: the effect's current texture (one reference held).
    IDirect3DBaseTexture9* m_pkTexture = nullptr;
    uint32_t m_eTextureKind = TEXTURE_2D;
    std::string m_kFile;
    std::string m_kFunction;
    std::string m_kTarget;
    int32_t m_iWidth = NO_INDEX;
    int32_t m_iHeight = NO_INDEX;
    int32_t m_iDepth = NO_INDEX;
    std::string m_kMapName;
    // Texture and predefined.
    int32_t m_iMapIndex = NO_INDEX;

    // Predefined.
    std::string m_kSemantic;
    uint32_t m_uiMapping = 0;
    uint32_t m_uiArrayCount = 1;

private:
    bool CreateTexture(ID3DXBaseEffect* effect, D3DXHANDLE parameter,
                       const D3DXPARAMETER_DESC& desc, uint32_t& shaderMapCounter);
    bool CreateNumeric(ID3DXBaseEffect* effect, D3DXHANDLE parameter,
                       const D3DXPARAMETER_DESC& desc);
    void ReadAnnotations(ID3DXBaseEffect* effect, D3DXHANDLE parameter, UINT count);
    // False when the annotation is not one of those every value reads.
    bool ReadCommonAnnotation(ID3DXBaseEffect* effect, D3DXHANDLE annotation, const char* name);
    void ReadVectorAnnotation(ID3DXBaseEffect* effect, D3DXHANDLE annotation, const char* name);
    void ReadTextureAnnotation(ID3DXBaseEffect* effect, D3DXHANDLE annotation, const char* name);
};
