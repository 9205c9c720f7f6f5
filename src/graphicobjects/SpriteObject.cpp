/*
 * Drops the variations' image references first, then returns the one registry load.
 */
#include "graphicobjects/SpriteObject.h"

#include "graphicobjects/GraphicData.h"

SpriteObject::~SpriteObject()
{
    m_kVariations.clear();
    if (m_bHoldsGraphicData)
    {
        GRAPHICDATA().ReleaseResource(m_kFolder, m_kName, true);
    }
}
