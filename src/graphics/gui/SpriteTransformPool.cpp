/*
 * Hands out matrices from heap blocks whose addresses hold when the block list grows, so a pointer
 * from Allocate stays valid as long as the pool.
 */
#include "graphics/gui/SpriteTransformPool.h"

#include "graphics/gui/GuiGraphics.h"

SpriteTransformPool::SpriteTransformPool()
{
    m_kBlocks.reserve(1000);
    m_kBlocks.push_back(std::make_unique<SpriteTransform[]>(kBlockSize));
}

SpriteTransformPool::~SpriteTransformPool()
{
    if (GUIGRAPHICS().transforms == this)
    {
        GUIGRAPHICS().transforms = nullptr;
    }
}

SpriteTransform* SpriteTransformPool::Allocate()
{
    // After 100 calls the first block is full, so call 101 gets index 0 of the second block.
    if (m_uiUsedInBlock == kBlockSize)
    {
        ++m_uiCurrentBlock;
        if (m_uiCurrentBlock == m_kBlocks.size())
        {
            m_kBlocks.push_back(std::make_unique<SpriteTransform[]>(kBlockSize));
        }
        m_uiUsedInBlock = 0;
    }
    return &m_kBlocks[m_uiCurrentBlock][m_uiUsedInBlock++];
}

SpriteTransformPool& SPRITETRANSFORMPOOL()
{
    return GuiGraphicsService<SpriteTransformPool>(&GuiGraphics::transforms);
}
