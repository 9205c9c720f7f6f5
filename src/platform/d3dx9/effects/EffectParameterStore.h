#pragma once
// The parameters, annotations, techniques and passes of an effect behind
// D3DX handles, and the parameter values the Get.../Set... calls read and
// write. Handles point at entries this store owns; a name passed instead of
// a handle finds the top-level parameter or technique of that name. Each
// parameter carries a changed flag for the effect's CommitChanges.

#include "platform/d3dx9/effects/EffectData.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class EffectParameterStore
{
public:
    static constexpr size_t kNoIndex = size_t(-1);

    explicit EffectParameterStore(EffectData data);
    ~EffectParameterStore();
    EffectParameterStore(const EffectParameterStore&) = delete;
    EffectParameterStore& operator=(const EffectParameterStore&) = delete;

    const EffectData& GetData() const { return m_kData; }
    // The index of a top-level parameter by name or handle, kNoIndex if none.
    size_t ParameterIndex(std::string_view name) const;
    size_t ParameterIndexOf(D3DXHANDLE handle) const;
    // The index of a technique by handle or name, kNoIndex if none.
    size_t TechniqueIndexOf(D3DXHANDLE handle) const;
    D3DXHANDLE TechniqueHandle(size_t index) const;
    IDirect3DBaseTexture9* TextureAt(size_t parameter) const { return m_kTextures[parameter]; }
    bool IsChanged(size_t parameter) const { return m_kChanged[parameter]; }
    void ClearChanged();
    // The first value of a numeric parameter as a device state value.
    DWORD StateValue(size_t parameter, bool floatBits) const;

    HRESULT GetDesc(D3DXEFFECT_DESC* desc);
    HRESULT GetParameterDesc(D3DXHANDLE parameter, D3DXPARAMETER_DESC* desc);
    HRESULT GetTechniqueDesc(D3DXHANDLE technique, D3DXTECHNIQUE_DESC* desc);
    HRESULT GetPassDesc(D3DXHANDLE pass, D3DXPASS_DESC* desc);
    D3DXHANDLE GetParameter(D3DXHANDLE parent, UINT index);
    D3DXHANDLE GetParameterByName(D3DXHANDLE parent, const char* name);
    D3DXHANDLE GetParameterBySemantic(D3DXHANDLE parent, const char* semantic);
    D3DXHANDLE GetParameterElement(D3DXHANDLE parameter, UINT index);
    D3DXHANDLE GetTechnique(UINT index);
    D3DXHANDLE GetTechniqueByName(const char* name);
    D3DXHANDLE GetPass(D3DXHANDLE technique, UINT index);
    D3DXHANDLE GetPassByName(D3DXHANDLE technique, const char* name);
    D3DXHANDLE GetAnnotation(D3DXHANDLE object, UINT index);
    D3DXHANDLE GetAnnotationByName(D3DXHANDLE object, const char* name);

    HRESULT SetValue(D3DXHANDLE parameter, const void* data, UINT bytes);
    HRESULT GetValue(D3DXHANDLE parameter, void* data, UINT bytes);
    HRESULT SetBool(D3DXHANDLE parameter, BOOL value);
    HRESULT GetBool(D3DXHANDLE parameter, BOOL* value);
    HRESULT SetBoolArray(D3DXHANDLE parameter, const BOOL* values, UINT count);
    HRESULT SetInt(D3DXHANDLE parameter, INT value);
    HRESULT GetInt(D3DXHANDLE parameter, INT* value);
    HRESULT SetFloat(D3DXHANDLE parameter, float value);
    HRESULT GetFloat(D3DXHANDLE parameter, float* value);
    HRESULT SetFloatArray(D3DXHANDLE parameter, const float* values, UINT count);
    HRESULT GetFloatArray(D3DXHANDLE parameter, float* values, UINT count);
    HRESULT SetVector(D3DXHANDLE parameter, const D3DXVECTOR4* vector);
    HRESULT GetVector(D3DXHANDLE parameter, D3DXVECTOR4* vector);
    HRESULT SetVectorArray(D3DXHANDLE parameter, const D3DXVECTOR4* vectors, UINT count);
    HRESULT SetMatrix(D3DXHANDLE parameter, const D3DXMATRIX* matrix);
    HRESULT GetMatrix(D3DXHANDLE parameter, D3DXMATRIX* matrix);
    HRESULT SetMatrixArray(D3DXHANDLE parameter, const D3DXMATRIX* matrices, UINT count);
    HRESULT SetMatrixTranspose(D3DXHANDLE parameter, const D3DXMATRIX* matrix);
    HRESULT GetMatrixTranspose(D3DXHANDLE parameter, D3DXMATRIX* matrix);
    HRESULT SetMatrixTransposeArray(D3DXHANDLE parameter, const D3DXMATRIX* matrices, UINT count);
    HRESULT SetString(D3DXHANDLE parameter, const char* text);
    HRESULT GetString(D3DXHANDLE parameter, const char** text);
    HRESULT SetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9* texture);
    HRESULT GetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9** texture);

private:
    // What a handle points at. A parameter entry with an element index
    // stands for that element of an array.
    struct Entry
    {
        EffectParameterData* parameter = nullptr; // parameter, element or annotation
        size_t index = kNoIndex;                  // of a top-level parameter
        UINT element = 0;
        bool isElement = false;
        size_t technique = kNoIndex; // of a technique or pass
        size_t pass = kNoIndex;
    };
    // The values a handle's Get/Set calls reach.
    struct Values
    {
        EffectParameterData* parameter = nullptr;
        float* first = nullptr;
        size_t count = 0;
        UINT elements = 1;
        size_t index = kNoIndex;
    };

    D3DXHANDLE Add(Entry entry);
    const Entry* Find(D3DXHANDLE handle) const;
    const Entry* FindParameterEntry(D3DXHANDLE handle) const;
    void AddAnnotations(D3DXHANDLE owner, std::vector<EffectParameterData>& annotations);
    const std::vector<D3DXHANDLE>* AnnotationsOf(D3DXHANDLE object) const;
    bool Numeric(D3DXHANDLE handle, Values& values);
    HRESULT Changed(const Values& values);
    HRESULT WriteMatrices(D3DXHANDLE parameter, const D3DXMATRIX* matrices, UINT count,
                          bool transpose);
    HRESULT ReadMatrix(D3DXHANDLE parameter, D3DXMATRIX* matrix, bool transpose);

    EffectData m_kData;
    std::vector<std::unique_ptr<Entry>> m_kEntries;
    std::unordered_map<const void*, Entry*> m_kHandles;
    std::vector<D3DXHANDLE> m_kParameterHandles;
    std::vector<D3DXHANDLE> m_kTechniqueHandles;
    std::vector<std::vector<D3DXHANDLE>> m_kPassHandles;
    // The annotation handles of each parameter, technique and pass handle.
    std::unordered_map<D3DXHANDLE, std::vector<D3DXHANDLE>> m_kAnnotations;
    std::unordered_map<D3DXHANDLE, std::vector<D3DXHANDLE>> m_kElements; // made when asked for
    std::vector<IDirect3DBaseTexture9*> m_kTextures;
    std::vector<bool> m_kChanged;
};
