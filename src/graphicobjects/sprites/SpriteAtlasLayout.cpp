/*
 * Computes where sprite images lie on an atlas page and how large a page must be. The constructor
 * derives cell size, columns and rows; the other methods only calculate from them.
 */
#include "graphicobjects/sprites/SpriteAtlasLayout.h"

#include <algorithm>

SpriteAtlasLayout::SpriteAtlasLayout(uint32_t pageWidth, uint32_t pageHeight, uint32_t spriteSize,
                                     uint32_t variations, uint32_t stages)
    : m_uiSpriteSize(spriteSize), m_uiVariations(variations), m_uiStages(stages),
      m_uiCellWidth(variations * spriteSize), m_uiCellHeight(stages * spriteSize),
      m_uiColumns(m_uiCellWidth ? pageWidth / m_uiCellWidth : 0),
      m_uiRows(m_uiCellHeight ? pageHeight / m_uiCellHeight : 0)
{
}

uint32_t SpriteAtlasLayout::ImageX(uint32_t column, uint32_t variation) const
{
    return m_uiSpriteSize * (m_uiVariations * column + variation);
}

uint32_t SpriteAtlasLayout::ImageY(uint32_t row, uint32_t stage) const
{
    return m_uiSpriteSize * (m_uiStages * row + stage);
}

uint32_t SpriteAtlasLayout::PageWidth(uint32_t sprites) const
{
    return std::min(sprites, m_uiColumns) * m_uiCellWidth;
}

uint32_t SpriteAtlasLayout::PageHeight(uint32_t sprites) const
{
    // Rounds up to whole rows: 6 sprites in 4 columns need (6 + 3) / 4 = 2. IsValid must hold, or
    // this divides by zero.
    return (sprites + m_uiColumns - 1) / m_uiColumns * m_uiCellHeight;
}
