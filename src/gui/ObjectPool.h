#pragma once
// Widgets built once and reused: blocks of objects handed out in order and all
// made available again at once by Rewind, without destroying any. Objects live
// until the pool is destroyed, so a screen that refills a grid of the same
// size allocates nothing after its first fill. Pooled widgets must not be
// owned by a parent container, which would delete them.

#include <cstddef>
#include <memory>
#include <vector>

namespace gui {

template <typename T> class ObjectPool
{
public:
    // A block size of 1 or less stands for 1,000 objects a block.
    explicit ObjectPool(size_t blockSize) : m_blockSize(blockSize <= 1 ? 1000 : blockSize) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The next object of the current block; a new block when every existing one is used up.
    T* Acquire()
    {
        if (m_used == m_blockSize)
        {
            ++m_block;
            m_used = 0;
        }
        if (m_block == m_blocks.size())
        {
            m_blocks.push_back(std::make_unique<T[]>(m_blockSize));
        }
        return &m_blocks[m_block][m_used++];
    }

    // Every object becomes available again, from the first block on.
    void Rewind()
    {
        m_block = 0;
        m_used = 0;
    }

    size_t GetBlockSize() const { return m_blockSize; }
    size_t GetBlockCount() const { return m_blocks.size(); }

private:
    size_t m_blockSize;
    std::vector<std::unique_ptr<T[]>> m_blocks;
    size_t m_block = 0;
    size_t m_used = 0;
};

} // namespace gui
