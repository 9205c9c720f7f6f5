#pragma once
// The texture rectangles of pictures: zero-filled records handed out from
// blocks of 1000. A record given back is handed out again before new ones.

#include "graphics/gui/GuiRect.h"

#include <memory>
#include <vector>

namespace gui {

class RectPool
{
public:
    static constexpr size_t kBlockSize = 1000;

    RectPool();

    GuiRect* Allocate();
    void Free(GuiRect* rect);
    size_t GetBlockCount() const { return m_blocks.size(); }

private:
    std::vector<std::unique_ptr<GuiRect[]>> m_blocks;
    size_t m_used = 0;
    std::vector<GuiRect*> m_freed;
};

} // namespace gui
