/*
 * Implements the shared part of the effect interfaces by forwarding each call to a single
 * parameter store. A class derives from the template with its own interface as the argument and
 * adds what is particular to it, such as passes on a device. Setters change the store and nothing
 * else; D3DXEffect carries the values to the device later, in BeginPass or CommitChanges.
 */
#pragma once
// The parameter, annotation, technique and pass calls that effects and effect
// compilers share, answered by one EffectParameterStore.

#include "platform/d3dx9/effects/EffectParameterStore.h"

// TInterface must declare these methods as virtual with the same signatures, or the overrides do
// not compile. QueryInterface is left to the derived class, because the interface ids it answers
// differ.
template <class TInterface> class D3DXBaseEffectOver : public TInterface
{
public:
    // Taken by value and moved on, so a caller that moves its EffectData in hands it over without
    // copying it.
    explicit D3DXBaseEffectOver(EffectData data) : m_kStore(std::move(data)) {}

    HRESULT GetDesc(D3DXEFFECT_DESC* desc) override { return m_kStore.GetDesc(desc); }
    HRESULT GetParameterDesc(D3DXHANDLE parameter, D3DXPARAMETER_DESC* desc) override
    {
        return m_kStore.GetParameterDesc(parameter, desc);
    }
    HRESULT GetTechniqueDesc(D3DXHANDLE technique, D3DXTECHNIQUE_DESC* desc) override
    {
        return m_kStore.GetTechniqueDesc(technique, desc);
    }
    HRESULT GetPassDesc(D3DXHANDLE pass, D3DXPASS_DESC* desc) override
    {
        return m_kStore.GetPassDesc(pass, desc);
    }
    D3DXHANDLE GetParameter(D3DXHANDLE parent, UINT index) override
    {
        return m_kStore.GetParameter(parent, index);
    }
    D3DXHANDLE GetParameterByName(D3DXHANDLE parent, const char* name) override
    {
        return m_kStore.GetParameterByName(parent, name);
    }
    D3DXHANDLE GetParameterBySemantic(D3DXHANDLE parent, const char* semantic) override
    {
        return m_kStore.GetParameterBySemantic(parent, semantic);
    }
    D3DXHANDLE GetParameterElement(D3DXHANDLE parameter, UINT index) override
    {
        return m_kStore.GetParameterElement(parameter, index);
    }
    // The handle belongs to this store: D3DXEffect turns it back into an index through the same
    // store when SetTechnique or ValidateTechnique receives it.
    D3DXHANDLE GetTechnique(UINT index) override { return m_kStore.GetTechnique(index); }
    D3DXHANDLE GetTechniqueByName(const char* name) override
    {
        return m_kStore.GetTechniqueByName(name);
    }
    // A pass handle serves the description and annotation calls; ID3DXEffect::BeginPass takes the
    // pass's index instead.
    D3DXHANDLE GetPass(D3DXHANDLE technique, UINT index) override
    {
        return m_kStore.GetPass(technique, index);
    }
    D3DXHANDLE GetPassByName(D3DXHANDLE technique, const char* name) override
    {
        return m_kStore.GetPassByName(technique, name);
    }
    D3DXHANDLE GetAnnotation(D3DXHANDLE object, UINT index) override
    {
        return m_kStore.GetAnnotation(object, index);
    }
    D3DXHANDLE GetAnnotationByName(D3DXHANDLE object, const char* name) override
    {
        return m_kStore.GetAnnotationByName(object, name);
    }
    // Under D3DXEffect, a value set while a pass is running reaches the shader at the next
    // CommitChanges or BeginPass, not at this call.
    HRESULT SetValue(D3DXHANDLE parameter, const void* data, UINT bytes) override
    {
        return m_kStore.SetValue(parameter, data, bytes);
    }
    HRESULT GetValue(D3DXHANDLE parameter, void* data, UINT bytes) override
    {
        return m_kStore.GetValue(parameter, data, bytes);
    }
    HRESULT SetBool(D3DXHANDLE parameter, BOOL value) override
    {
        return m_kStore.SetBool(parameter, value);
    }
    HRESULT GetBool(D3DXHANDLE parameter, BOOL* value) override
    {
        return m_kStore.GetBool(parameter, value);
    }
    HRESULT SetBoolArray(D3DXHANDLE parameter, const BOOL* values, UINT count) override
    {
        return m_kStore.SetBoolArray(parameter, values, count);
    }
    // A parameter set here can also feed a render, stage or sampler state, for which D3DXEffect
    // asks the store for a DWORD.
    HRESULT SetInt(D3DXHANDLE parameter, INT value) override
    {
        return m_kStore.SetInt(parameter, value);
    }
    HRESULT GetInt(D3DXHANDLE parameter, INT* value) override
    {
        return m_kStore.GetInt(parameter, value);
    }
    HRESULT SetFloat(D3DXHANDLE parameter, float value) override
    {
        return m_kStore.SetFloat(parameter, value);
    }
    HRESULT GetFloat(D3DXHANDLE parameter, float* value) override
    {
        return m_kStore.GetFloat(parameter, value);
    }
    HRESULT SetFloatArray(D3DXHANDLE parameter, const float* values, UINT count) override
    {
        return m_kStore.SetFloatArray(parameter, values, count);
    }
    HRESULT GetFloatArray(D3DXHANDLE parameter, float* values, UINT count) override
    {
        return m_kStore.GetFloatArray(parameter, values, count);
    }
    HRESULT SetVector(D3DXHANDLE parameter, const D3DXVECTOR4* vector) override
    {
        return m_kStore.SetVector(parameter, vector);
    }
    HRESULT GetVector(D3DXHANDLE parameter, D3DXVECTOR4* vector) override
    {
        return m_kStore.GetVector(parameter, vector);
    }
    HRESULT SetVectorArray(D3DXHANDLE parameter, const D3DXVECTOR4* vectors, UINT count) override
    {
        return m_kStore.SetVectorArray(parameter, vectors, count);
    }
    // D3DXEffect reads a parameter's stored values row after row, and turns them into columns
    // itself when the shader constant is laid out by columns.
    HRESULT SetMatrix(D3DXHANDLE parameter, const D3DXMATRIX* matrix) override
    {
        return m_kStore.SetMatrix(parameter, matrix);
    }
    HRESULT GetMatrix(D3DXHANDLE parameter, D3DXMATRIX* matrix) override
    {
        return m_kStore.GetMatrix(parameter, matrix);
    }
    HRESULT SetMatrixArray(D3DXHANDLE parameter, const D3DXMATRIX* matrices, UINT count) override
    {
        return m_kStore.SetMatrixArray(parameter, matrices, count);
    }
    HRESULT SetMatrixTranspose(D3DXHANDLE parameter, const D3DXMATRIX* matrix) override
    {
        return m_kStore.SetMatrixTranspose(parameter, matrix);
    }
    HRESULT GetMatrixTranspose(D3DXHANDLE parameter, D3DXMATRIX* matrix) override
    {
        return m_kStore.GetMatrixTranspose(parameter, matrix);
    }
    HRESULT SetMatrixTransposeArray(D3DXHANDLE parameter, const D3DXMATRIX* matrices,
                                    UINT count) override
    {
        return m_kStore.SetMatrixTransposeArray(parameter, matrices, count);
    }
    HRESULT SetString(D3DXHANDLE parameter, const char* text) override
    {
        return m_kStore.SetString(parameter, text);
    }
    HRESULT GetString(D3DXHANDLE parameter, const char** text) override
    {
        return m_kStore.GetString(parameter, text);
    }
    // The texture reaches a stage when D3DXEffect applies a texture state that names this
    // parameter.
    HRESULT SetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9* texture) override
    {
        return m_kStore.SetTexture(parameter, texture);
    }
    HRESULT GetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9** texture) override
    {
        return m_kStore.GetTexture(parameter, texture);
    }

protected:
    // Protected because derived classes need more than the forwarded calls: D3DXEffect resolves
    // handles and names to indices, reads the effect data and consults and clears the change marks
    // here. A second store beside it would leave the setters and the applied passes out of step.
    EffectParameterStore m_kStore;
};
