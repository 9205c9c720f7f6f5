/*
 * Lists vertex elements for the application and derives them from an FVF code. ElementsFromFvf
 * walks the code's parts in the fixed order of an FVF vertex, and AddFvfElement places each part
 * at a running offset that ends as the stride. Code 0x112, for example, gives a position at 0, a
 * normal at 12, one texture coordinate pair at 24 and a stride of 32.
 */
#include "platform/d3d9/gl/GLVertexDeclaration9.h"

namespace {

constexpr DWORD kFvfPositionMask = 0x400E;
constexpr DWORD kFvfXyzw = 0x4002;

UINT DeclTypeSize(BYTE type)
{
    // Indexed by the D3DDECLTYPE_ value, so the order must follow that enumeration; a type past
    // the end has size 0.
    static const UINT kSizes[] = {4, 8, 12, 16, 4, 4, 4, 8, 4, 4, 8, 4, 8, 4, 4, 4, 8};
    return type < std::size(kSizes) ? kSizes[type] : 0;
}

void AddFvfElement(std::vector<D3DVERTEXELEMENT9>& elements, WORD& offset, BYTE type, BYTE usage,
                   BYTE usageIndex)
{
    elements.push_back({0, offset, type, D3DDECLMETHOD_DEFAULT, usage, usageIndex});
    offset = WORD(offset + DeclTypeSize(type));
}

} // namespace

HRESULT GLVertexDeclaration9::GetDeclaration(D3DVERTEXELEMENT9* elements, UINT* count)
{
    if (!count)
    {
        return D3DERR_INVALIDCALL;
    }
    // One more than is stored, for the end marker that GetDeclaration appends. A caller can pass
    // null elements first to learn how much room the array needs.
    const UINT total = UINT(m_elements.size()) + 1;
    if (elements)
    {
        std::copy(m_elements.begin(), m_elements.end(), elements);
        elements[m_elements.size()] = D3DDECL_END;
    }
    *count = total;
    return D3D_OK;
}

std::vector<D3DVERTEXELEMENT9> GLVertexDeclaration9::ElementsFromFvf(DWORD fvf, UINT* stride)
{
    std::vector<D3DVERTEXELEMENT9> elements;
    WORD offset = 0;
    // The position bits form one value, not separate flags, so they are compared as a whole.
    const DWORD position = fvf & kFvfPositionMask;
    if (position == D3DFVF_XYZRHW)
    {
        AddFvfElement(elements, offset, D3DDECLTYPE_FLOAT4, D3DDECLUSAGE_POSITIONT, 0);
    }
    else if (position == kFvfXyzw)
    {
        AddFvfElement(elements, offset, D3DDECLTYPE_FLOAT4, D3DDECLUSAGE_POSITION, 0);
    }
    else if (position >= D3DFVF_XYZ && position <= 0x00E)
    {
        AddFvfElement(elements, offset, D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_POSITION, 0);
        // XYZB1 (0x6) .. XYZB5 (0xE): one to five blend values after the position.
        const int blendValues = position == D3DFVF_XYZ ? 0 : int(position - D3DFVF_XYZRHW) / 2;
        if (blendValues > 0)
        {
            // The float types are consecutive, so three blend values give FLOAT1 + 2, which is
            // FLOAT3.
            AddFvfElement(elements, offset, BYTE(D3DDECLTYPE_FLOAT1 + std::min(blendValues, 4) - 1),
                          D3DDECLUSAGE_BLENDWEIGHT, 0);
            // An element holds at most four floats. With five blend values the fifth gets no
            // element, but its 4 bytes still count: 12 + 16 + 4 puts the next part at 32.
            offset = WORD(offset + 4 * std::max(blendValues - 4, 0));
        }
    }
    else
    {
        // No known position: the list is empty and stride is left unwritten.
        return elements;
    }
    if (fvf & D3DFVF_NORMAL)
    {
        AddFvfElement(elements, offset, D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_NORMAL, 0);
    }
    if (fvf & D3DFVF_PSIZE)
    {
        AddFvfElement(elements, offset, D3DDECLTYPE_FLOAT1, D3DDECLUSAGE_PSIZE, 0);
    }
    if (fvf & D3DFVF_DIFFUSE)
    {
        AddFvfElement(elements, offset, D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 0);
    }
    if (fvf & D3DFVF_SPECULAR)
    {
        AddFvfElement(elements, offset, D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 1);
    }
    // The field can hold up to 15, but Direct3D has 8 sets, and the size bits of a ninth would lie
    // beyond the 32-bit code.
    const DWORD sets = std::min<DWORD>((fvf >> D3DFVF_TEXCOUNT_SHIFT) & 0xF, 8);
    for (DWORD set = 0; set < sets; ++set)
    {
        // Two bits a set: 0 two values, 1 three, 2 four, 3 one.
        static const BYTE kTypes[] = {D3DDECLTYPE_FLOAT2, D3DDECLTYPE_FLOAT3, D3DDECLTYPE_FLOAT4,
                                      D3DDECLTYPE_FLOAT1};
        AddFvfElement(elements, offset, kTypes[(fvf >> (16 + 2 * set)) & 3], D3DDECLUSAGE_TEXCOORD,
                      BYTE(set));
    }
    if (stride)
    {
        *stride = offset;
    }
    return elements;
}
