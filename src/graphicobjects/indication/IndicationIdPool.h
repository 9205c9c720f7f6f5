#pragma once
// The ids of indication objects: -2000 to -150, which as unsigned numbers lie
// in the range the object manager keeps for ids that callers choose. Ids are
// taken from the front and given back to the back; the pool remembers which
// ids are out, so an id comes back once however often it is given back, and
// a refill never hands out an id that is still in use.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_set>

class IndicationIdPool
{
public:
    static constexpr int32_t kFirstId = -2000;
    static constexpr int32_t kLastId = -150;
    static constexpr size_t kCapacity = size_t(kLastId - kFirstId + 1);

    // Makes every id that is not out free again, in increasing order.
    void Refill();
    // The first free id; false when none is free.
    bool Take(uint32_t& id);
    // Puts a taken id at the back; ids that are not out are ignored.
    void GiveBack(uint32_t id);
    // Forgets every id, free or out.
    void Clear();

    size_t GetFreeCount() const { return m_kFree.size(); }
    bool IsOut(uint32_t id) const { return m_kOut.contains(id); }

private:
    std::deque<uint32_t> m_kFree;
    std::unordered_set<uint32_t> m_kOut;
};
