/*
 * Looks a texture up by name in the stream's own table first, and in the engine-wide search only
 * as a fallback.
 */
#include "engine/main/texture/NiSharedTextureTable.h"

NiSharedTextureTable::GlobalSearch NiSharedTextureTable::ms_pfnGlobalSearch = nullptr;

NiObject* NiSharedTextureTable::FindTexture(const char* name, const NiObject* requester) const
{
    if (!name)
    {
        return nullptr;
    }
    NiObjectPtr texture;
    if (m_kTextures.GetAt(name, texture))
    {
        return texture;
    }
    // Reached only on a miss; the wider search needs both the table's switch and an installed
    // function.
    if (m_bSearchAll && ms_pfnGlobalSearch)
    {
        return ms_pfnGlobalSearch(name, requester);
    }
    return nullptr;
}

void NiSharedTextureTable::AddTexture(const char* name, NiObject* texture)
{
    if (name)
    {
        m_kTextures.SetAt(name, texture);
    }
}
