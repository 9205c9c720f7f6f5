#pragma once
// A vertex declaration of the recording device: a copy of its elements up to
// and with the closing D3DDECL_END.

#include "platform/d3d9/D3D9CallLog.h"

#include <memory>
#include <vector>

class RecordingVertexDeclaration9 : public IDirect3DVertexDeclaration9
{
public:
    // The elements must end with D3DDECL_END within MAXD3DDECLLENGTH + 1.
    RecordingVertexDeclaration9(std::shared_ptr<D3D9CallLog> log,
                                std::vector<D3DVERTEXELEMENT9> elements);

    // The number of elements with the closing one; 0 when the list has no end
    // within MAXD3DDECLLENGTH + 1 elements.
    static UINT CountElements(const D3DVERTEXELEMENT9* elements);

    HRESULT GetDeclaration(D3DVERTEXELEMENT9* elements, UINT* count) override;

private:
    ~RecordingVertexDeclaration9() override;

    std::shared_ptr<D3D9CallLog> m_spLog;
    std::vector<D3DVERTEXELEMENT9> m_elements;
};
