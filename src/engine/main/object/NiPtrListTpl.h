#pragma once
// A doubly linked list whose nodes come from the shared node pool. A list of
// counted pointers holds a reference for every element it stores.

#include "engine/main/object/NiNodePool.h"

#include <cstdint>
#include <new>

template <class T> class NiPtrListTpl
{
public:
    struct Item
    {
        Item* m_pkNext = nullptr;
        Item* m_pkPrev = nullptr;
        T m_element{};
    };
    static_assert(NiFitsNodePool<Item>(), "list items must fit a pool node");

    using Position = Item*;

    NiPtrListTpl() = default;
    virtual ~NiPtrListTpl() { RemoveAll(); }
    NiPtrListTpl(const NiPtrListTpl&) = delete;
    NiPtrListTpl& operator=(const NiPtrListTpl&) = delete;

    uint32_t GetSize() const { return m_uiCount; }
    bool IsEmpty() const { return m_uiCount == 0; }

    void AddHead(const T& element)
    {
        Item* item = NewItem(element);
        item->m_pkNext = m_pkHead;
        (m_pkHead ? m_pkHead->m_pkPrev : m_pkTail) = item;
        m_pkHead = item;
        ++m_uiCount;
    }

    void AddTail(const T& element)
    {
        Item* item = NewItem(element);
        item->m_pkPrev = m_pkTail;
        (m_pkTail ? m_pkTail->m_pkNext : m_pkHead) = item;
        m_pkTail = item;
        ++m_uiCount;
    }

    Position GetHeadPos() const { return m_pkHead; }
    Position GetTailPos() const { return m_pkTail; }
    const T& GetHead() const { return m_pkHead->m_element; }
    const T& GetTail() const { return m_pkTail->m_element; }
    // The element at the position; the position moves on.
    const T& GetNext(Position& pos) const
    {
        const T& element = pos->m_element;
        pos = pos->m_pkNext;
        return element;
    }
    const T& GetPrev(Position& pos) const
    {
        const T& element = pos->m_element;
        pos = pos->m_pkPrev;
        return element;
    }
    const T& Get(Position pos) const { return pos->m_element; }

    Position FindPos(const T& element) const
    {
        for (Item* item = m_pkHead; item; item = item->m_pkNext)
        {
            if (item->m_element == element)
            {
                return item;
            }
        }
        return nullptr;
    }

    // Unlinks the first node holding the element.
    bool Remove(const T& element)
    {
        Position pos = FindPos(element);
        if (!pos)
        {
            return false;
        }
        RemovePos(pos);
        return true;
    }

    // Unlinks the node at the position, moves the position to the next node
    // and returns the element.
    T RemovePos(Position& pos)
    {
        Item* item = pos;
        (item->m_pkPrev ? item->m_pkPrev->m_pkNext : m_pkHead) = item->m_pkNext;
        (item->m_pkNext ? item->m_pkNext->m_pkPrev : m_pkTail) = item->m_pkPrev;
        pos = item->m_pkNext;
        T element = item->m_element;
        DeleteItem(item);
        --m_uiCount;
        return element;
    }

    T RemoveHead()
    {
        Position pos = m_pkHead;
        return RemovePos(pos);
    }

    T RemoveTail()
    {
        Position pos = m_pkTail;
        return RemovePos(pos);
    }

    void RemoveAll()
    {
        while (Item* item = m_pkHead)
        {
            m_pkHead = item->m_pkNext;
            DeleteItem(item);
        }
        m_pkTail = nullptr;
        m_uiCount = 0;
    }

protected:
    virtual Item* NewItem(const T& element)
    {
        Item* item = new (NiNodePool::AllocNode()) Item;
        item->m_element = element;
        return item;
    }
    virtual void DeleteItem(Item* item)
    {
        item->~Item();
        NiNodePool::FreeNode(item);
    }

    Item* m_pkHead = nullptr;
    Item* m_pkTail = nullptr;
    uint32_t m_uiCount = 0;
};
