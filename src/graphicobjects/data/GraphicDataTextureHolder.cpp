/*
 * Caches one registry texture under its lowercased cast and name, so that repeated requests cost
 * no further load reference. The names are set only while a texture is held, because Release needs
 * them to tell the registry what to give back.
 */
#include "graphicobjects/data/GraphicDataTextureHolder.h"

#include "core/StringConvert.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/InstalledGraphicData.h"

NiTexture* GraphicDataTextureHolder::Acquire(std::u16string_view cast, std::u16string_view name)
{
    if (m_spTexture && ToLowerAscii(cast) == m_kCast && ToLowerAscii(name) == m_kName)
    {
        return m_spTexture;
    }
    // This must run before the names are overwritten, since it releases by the old ones.
    Release();
    m_spTexture = GetGraphicDataTexture(cast, name);
    if (m_spTexture)
    {
        m_kCast = ToLowerAscii(cast);
        m_kName = ToLowerAscii(name);
    }
    return m_spTexture;
}

void GraphicDataTextureHolder::Release()
{
    // Makes a repeated Release, such as the destructor's, give nothing back twice.
    if (!m_spTexture)
    {
        return;
    }
    m_spTexture = nullptr;
    ReleaseGraphicResource(m_kCast, m_kName, true);
    m_kCast.clear();
    m_kName.clear();
}

bool ApplyGraphicDataTexture(GraphicDataTextureHolder& holder, std::u16string_view cast,
                             std::u16string_view name, NiAVObject* tree, bool asShaderMap,
                             uint32_t texCoordSet, uint32_t shaderMapIndex)
{
    NiTexture* texture = holder.Acquire(cast, name);
    if (!texture)
    {
        return false;
    }
    SetTreeTexture(tree, texture, asShaderMap, texCoordSet, shaderMapIndex);
    return true;
}
