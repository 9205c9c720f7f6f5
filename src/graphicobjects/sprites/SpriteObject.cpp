/*
 * Ties a sprite to what it is drawn from. Create registers a game object, builds its graphic
 * object and measures it; Release undoes this in reverse order, and the destructor also gives back
 * a held registry resource.
 */
#include "graphicobjects/sprites/SpriteObject.h"

#include "core/ErrorImpl.h"
#include "engine/main/math/NiPoint3.h"
#include "graphicobjects/GraphicsCoreLink.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>

SpriteObject::~SpriteObject()
{
    Release();
    // The images let go of their textures before the registry load they come from is given back.
    m_kVariations.clear();
    if (m_bHoldsGraphicData)
    {
        ReleaseGraphicResource(m_kFolder, m_kName, true);
    }
}

bool SpriteObject::Create(const WString& record, const WString& folder, GraphicsCoreLink& core)
{
    Release();
    m_pkCore = &core;
    m_spObject = GAMEOBJECTMANAGER().RegisterObject(folder, record, 0);
    if (!m_spObject)
    {
        ERRORLOG().At(u"Source\\SpriteObject", __LINE__).Error(u"# in # not found", record, folder);
        return false;
    }
    if (!m_spObject->GetFlag(GRAPHIC))
    {
        Release();
        return false;
    }
    m_spGraphic = core.CreateGraphicObject(*m_spObject);
    if (!m_spGraphic)
    {
        Release();
        return false;
    }
    // The box starts inside out, so that the first vertex sets both corners. Extents of 40, 60 and
    // 150 at scale 2 give a size of 300.
    NiPoint3 minimum(1000.0f, 1000.0f, 1000.0f);
    NiPoint3 maximum(-1000.0f, -1000.0f, -1000.0f);
    GrowBoxByTreeVertices(m_spGraphic->GetRoot(), minimum, maximum);
    m_fSize = std::max({maximum.x - minimum.x, maximum.y - minimum.y, maximum.z - minimum.z}) *
              m_spGraphic->GetScale();
    // Sprites are named as the graphics core looks them up for a game object:
    // by its record and folder.
    m_kName = m_spObject->recordName;
    m_kFolder = m_spObject->folderName;
    return true;
}

void SpriteObject::Release()
{
    if (m_spGraphic && m_pkCore)
    {
        // The graphic object was made from the game object, so it goes first.
        m_pkCore->DestroyGraphicObject(m_spGraphic);
    }
    m_spGraphic = nullptr;
    if (m_spObject)
    {
        GAMEOBJECTMANAGER().RemoveObject(m_spObject->id);
        m_spObject = nullptr;
    }
}
