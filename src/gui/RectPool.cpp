#include "gui/RectPool.h"

namespace gui {

RectPool::RectPool()
{
    m_blocks.push_back(std::make_unique<GuiRect[]>(kBlockSize));
}

GuiRect* RectPool::Allocate()
{
    if (!m_freed.empty())
    {
        GuiRect* rect = m_freed.back();
        m_freed.pop_back();
        *rect = GuiRect();
        return rect;
    }
    if (m_used == m_blocks.size() * kBlockSize)
    {
        m_blocks.push_back(std::make_unique<GuiRect[]>(kBlockSize));
    }
    GuiRect* rect = &m_blocks[m_used / kBlockSize][m_used % kBlockSize];
    ++m_used;
    return rect;
}

void RectPool::Free(GuiRect* rect)
{
    // Only records of this pool come back; a record of a pool gone before is dropped.
    for (const auto& block : m_blocks)
    {
        if (rect >= block.get() && rect < block.get() + kBlockSize)
        {
            m_freed.push_back(rect);
            return;
        }
    }
}

} // namespace gui
