#pragma once
// Hands out the sprite transforms of the GUI's pictures from blocks of 100.
// Transforms are never given back: they live as long as the pool.

#include "graphics/gui/SpriteTransform.h"

#include <cstddef>
#include <memory>
#include <vector>

class SpriteTransformPool
{
public:
    static constexpr size_t kBlockSize = 100;

    SpriteTransformPool();
    virtual ~SpriteTransformPool();
    SpriteTransformPool(const SpriteTransformPool&) = delete;
    SpriteTransformPool& operator=(const SpriteTransformPool&) = delete;

    virtual SpriteTransform* Allocate();

    size_t GetBlockCount() const { return m_kBlocks.size(); }

private:
    std::vector<std::unique_ptr<SpriteTransform[]>> m_kBlocks;
    size_t m_uiUsedInBlock = 0;
    size_t m_uiCurrentBlock = 0;
};

// The program's pool, created on first use; it sets GUIGRAPHICS().transforms.
SpriteTransformPool& SPRITETRANSFORMPOOL();
