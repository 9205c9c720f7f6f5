/*
 * Measures a caller's element list up to its end marker and hands out the elements a declaration
 * was built with.
 */
#include "platform/d3d9/recording/RecordingVertexDeclaration9.h"

#include <algorithm>

RecordingVertexDeclaration9::RecordingVertexDeclaration9(std::shared_ptr<D3D9CallLog> log,
                                                         std::vector<D3DVERTEXELEMENT9> elements)
    : m_spLog(std::move(log)), m_elements(std::move(elements))
{
    m_spLog->Register(this, "declaration");
}

RecordingVertexDeclaration9::~RecordingVertexDeclaration9()
{
    m_spLog->Unregister(this);
}

UINT RecordingVertexDeclaration9::CountElements(const D3DVERTEXELEMENT9* elements)
{
    // The bound is inclusive to leave room for the end marker: 64 elements and their marker count
    // as 65.
    for (UINT i = 0; elements && i <= MAXD3DDECLLENGTH; ++i)
    {
        if (elements[i].Stream == D3DDECL_END.Stream && elements[i].Type == D3DDECLTYPE_UNUSED)
        {
            return i + 1;
        }
    }
    return 0;
}

HRESULT RecordingVertexDeclaration9::GetDeclaration(D3DVERTEXELEMENT9* elements, UINT* count)
{
    if (!count)
    {
        return D3DERR_INVALIDCALL;
    }
    // The incoming count is not read as a capacity, so the array must have room for the end marker
    // too; passing null elements first gets the number needed.
    if (elements)
    {
        std::copy(m_elements.begin(), m_elements.end(), elements);
    }
    *count = static_cast<UINT>(m_elements.size());
    return D3D_OK;
}
