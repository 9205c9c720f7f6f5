/*
 * Loads textures and scenes from the graphic data and notes each load in a list, one entry per
 * load. Release and ReleaseAll walk that list, so two loads of one entry are given back twice, and
 * what was not loaded here is left alone.
 */
#include "environment/GraphicResourceHold.h"

#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"

#include <algorithm>

NiTexturePtr GraphicResourceHold::LoadTexture(std::u16string_view cast, std::u16string_view name)
{
    NiTexturePtr texture = GetGraphicDataTexture(cast, name);
    if (texture)
    {
        m_kHeld.push_back({WString(cast), WString(name), true});
    }
    return texture;
}

NiNode* GraphicResourceHold::LoadScene(std::u16string_view cast, std::u16string_view name)
{
    GraphicDataLink* data = InstalledGraphicData(u"Source\\GraphicResourceHold", __LINE__);
    if (!data || !data->FindEntry(cast, name))
    {
        return nullptr;
    }
    const bool loaded = data->LoadResource(cast, name, false);
    // Noted before the result is looked at, since a failed load is counted too.
    m_kHeld.push_back({WString(cast), WString(name), false});
    const GraphicDataEntry* entry = loaded ? data->LookupEntry(cast, name) : nullptr;
    return entry ? entry->GetRoot() : nullptr;
}

void GraphicResourceHold::Release(std::u16string_view cast, std::u16string_view name)
{
    const auto same = [&](const Held& held) { return held.cast == cast && held.name == name; };
    for (const Held& held : m_kHeld)
    {
        if (same(held))
        {
            ReleaseGraphicResource(held.cast, held.name, held.texturesOnly);
        }
    }
    // Erased after the loop, as erasing inside it would invalidate the iteration.
    std::erase_if(m_kHeld, same);
}

void GraphicResourceHold::ReleaseAll()
{
    for (const Held& held : m_kHeld)
    {
        ReleaseGraphicResource(held.cast, held.name, held.texturesOnly);
    }
    // The emptied list keeps the destructor from releasing the same loads again.
    m_kHeld.clear();
}

bool GraphicResourceHold::Holds(std::u16string_view cast, std::u16string_view name) const
{
    return std::any_of(m_kHeld.begin(), m_kHeld.end(),
                       [&](const Held& held) { return held.cast == cast && held.name == name; });
}
