/*
 * Keeps reference-counted textures in two lists, and its searches and walks take list A before
 * list B. Finding a texture adds a reference and ReleaseTexture takes one back, so the two must be
 * paired by the caller. Making textures is left to the derived class, which enters them in the
 * lists.
 */
#include "graphics/textures/TextureManager.h"

#include "graphics/gui/GuiTexture.h"

#include <algorithm>

TextureManager::~TextureManager()
{
    // The derived part is already gone when this runs, so the call is bound to this class's own
    // version.
    TextureManager::Clear();
}

void TextureManager::Clear()
{
    for (std::list<GuiTexture*>* list : {&m_kListA, &m_kListB})
    {
        for (GuiTexture* texture : *list)
        {
            // Holders that outlive the manager give nothing back (its textures
            // are gone with it), so every reference they held goes here.
            for (int32_t count = texture ? texture->GetRefCount() : 0; count > 0; --count)
            {
                // The count was read once, before the loop: the last release may destroy the
                // object, and asking it again would read freed memory.
                texture->Release();
            }
        }
        list->clear();
    }
}

void TextureManager::ReleaseTexture(GuiTexture* texture)
{
    if (!texture)
    {
        return;
    }
    for (std::list<GuiTexture*>* list : {&m_kListA, &m_kListB})
    {
        // The pointer is only compared until it is found, so one that is in neither list is
        // ignored without being read.
        const auto node = std::find(list->begin(), list->end(), texture);
        if (node == list->end())
        {
            continue;
        }
        // Read before the release for the same reason. A count of 1 means this release is the last
        // and the node must go; with 3, the node stays for the two holders left.
        const int32_t count = texture->GetRefCount();
        texture->Release();
        if (count == 1)
        {
            list->erase(node);
        }
        return;
    }
}

void TextureManager::NotifyDeviceLost(bool lost)
{
    for (const std::list<GuiTexture*>* list : {&m_kListA, &m_kListB})
    {
        for (GuiTexture* texture : *list)
        {
            if (texture)
            {
                texture->OnDeviceLost(lost);
            }
        }
    }
}

GuiTexture* TextureManager::FindByName(std::u16string_view name)
{
    for (const std::list<GuiTexture*>* list : {&m_kListA, &m_kListB})
    {
        for (GuiTexture* texture : *list)
        {
            if (texture && texture->IsNamed(name))
            {
                // One holder's release must not free what another still draws.
                texture->AddRef();
                return texture;
            }
        }
    }
    return nullptr;
}

GuiTexture* TextureManager::FindOrLoadTexture(std::u16string_view name)
{
    if (GuiTexture* found = FindByName(name))
    {
        return found;
    }
    // A new texture's first reference is the caller's.
    return CreateTextureFromFile(name);
}

uint32_t TextureManager::GetTotalSize() const
{
    uint32_t total = 0;
    for (const std::list<GuiTexture*>* list : {&m_kListA, &m_kListB})
    {
        for (const GuiTexture* texture : *list)
        {
            if (texture)
            {
                total += texture->GetMemorySize();
            }
        }
    }
    return total;
}
