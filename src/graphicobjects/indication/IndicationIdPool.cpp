/*
 * Hands out ids from a queue of free ones and tracks those in use in a set; Refill must run before
 * the first Take can succeed.
 */
#include "graphicobjects/indication/IndicationIdPool.h"

void IndicationIdPool::Refill()
{
    m_kFree.clear();
    // Both ends are included, which makes 1851 ids; -2000 is stored as 4294965296.
    for (int32_t id = kFirstId; id <= kLastId; ++id)
    {
        if (!m_kOut.contains(uint32_t(id)))
        {
            m_kFree.push_back(uint32_t(id));
        }
    }
}

bool IndicationIdPool::Take(uint32_t& id)
{
    if (m_kFree.empty())
    {
        return false;
    }
    id = m_kFree.front();
    m_kFree.pop_front();
    m_kOut.insert(id);
    return true;
}

void IndicationIdPool::GiveBack(uint32_t id)
{
    // The erase count doubles as the test for being out, so a second return cannot queue an id
    // twice.
    if (m_kOut.erase(id) > 0)
    {
        m_kFree.push_back(id);
    }
}

void IndicationIdPool::Clear()
{
    m_kFree.clear();
    // Ids still in use are forgotten too: giving them back later does nothing, and the next Refill
    // frees them again.
    m_kOut.clear();
}
