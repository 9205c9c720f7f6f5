#pragma once
// A vertex declaration of the GL device, also made from an FVF code.

#include "platform/d3d9/D3D9.h"

#include <vector>

class GLVertexDeclaration9 : public IDirect3DVertexDeclaration9
{
public:
    // The elements up to, not including, D3DDECL_END.
    explicit GLVertexDeclaration9(std::vector<D3DVERTEXELEMENT9> elements)
        : m_elements(std::move(elements))
    {
    }

    HRESULT GetDeclaration(D3DVERTEXELEMENT9* elements, UINT* count) override;

    const std::vector<D3DVERTEXELEMENT9>& GetElements() const { return m_elements; }

    // The elements an FVF code describes, in stream 0, and the bytes of one
    // vertex; empty for a code without a position.
    static std::vector<D3DVERTEXELEMENT9> ElementsFromFvf(DWORD fvf, UINT* stride = nullptr);

private:
    ~GLVertexDeclaration9() override = default;

    std::vector<D3DVERTEXELEMENT9> m_elements;
};
