#pragma once
// The cells of a sprite atlas page: each sprite takes one cell of
// numvariations images across by numstages images down, cells fill rows of
// the page from the left and rows fill the page from the top.

#include <cstdint>

class SpriteAtlasLayout
{
public:
    SpriteAtlasLayout(uint32_t pageWidth, uint32_t pageHeight, uint32_t spriteSize,
                      uint32_t variations, uint32_t stages);

    // False when not even one cell fits on a page.
    bool IsValid() const { return m_uiColumns > 0 && m_uiRows > 0; }
    uint32_t GetColumns() const { return m_uiColumns; }
    uint32_t GetRows() const { return m_uiRows; }
    uint32_t GetCellWidth() const { return m_uiCellWidth; }
    uint32_t GetCellHeight() const { return m_uiCellHeight; }
    uint32_t GetSpritesPerPage() const { return m_uiColumns * m_uiRows; }

    // The pixel position of image (variation, stage) of the cell in row and column.
    uint32_t ImageX(uint32_t column, uint32_t variation) const;
    uint32_t ImageY(uint32_t row, uint32_t stage) const;
    // The size of a page holding the sprites counted from its first: as wide as
    // its first row, as high as its rows.
    uint32_t PageWidth(uint32_t sprites) const;
    uint32_t PageHeight(uint32_t sprites) const;

private:
    uint32_t m_uiSpriteSize;
    uint32_t m_uiVariations;
    uint32_t m_uiStages;
    uint32_t m_uiCellWidth;
    uint32_t m_uiCellHeight;
    uint32_t m_uiColumns;
    uint32_t m_uiRows;
};
