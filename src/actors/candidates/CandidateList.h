#pragma once
// One candidate list of an object, bound to its three variables: the entries
// (object ids or cells), their values and the cursor. The lists come from
// saves and peers, so the entry and value lists may differ in length: only
// indices below both count, and a cursor at or past that count is the end. A
// missing cursor reads as 0 and is not written. The binding holds pointers
// into the object's variables; it must not outlive a change of the object's
// variable tables.

#include "actors/candidates/CandidateListHandles.h"
#include "actors/candidates/CandidateListKeys.h"
#include "objects/GameObject.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

// A reachable candidate this far along its path or farther keeps a token value.
inline constexpr float kCandidateFarPathLength = 3000.0f;
inline constexpr float kCandidateFarValue = 0.01f;

// The value lowered by the path length; never below the token value.
inline float ScaleByPathLength(float value, float length)
{
    value *= 1.0f - std::min(length, kCandidateFarPathLength) / kCandidateFarPathLength;
    return value > 0.0f ? value : kCandidateFarValue;
}

// The larger of the squared x and y distances is within the squared range.
// The squares are taken in 64 bits: a 32-bit coordinate difference squared
// does not fit 32.
inline bool IsInSquareRange(const cPosition& from, const cPosition& to, float rangeSquared)
{
    const auto dx = static_cast<uint64_t>(std::llabs(static_cast<int64_t>(to.x) - from.x));
    const auto dy = static_cast<uint64_t>(std::llabs(static_cast<int64_t>(to.y) - from.y));
    return static_cast<double>(std::max(dx * dx, dy * dy)) <= static_cast<double>(rangeSquared);
}

// The squared straight distance between the two objects' POSITION (a missing
// one reads as the origin); a double holds the sum of two 64-bit squares.
inline double SquaredPositionDistance(const GameObject& a, const GameObject& b)
{
    const cPosition* p = a.FindVariableQuiet<cPosition>(POSITION);
    const cPosition* q = b.FindVariableQuiet<cPosition>(POSITION);
    const cPosition from = p ? *p : cPosition{};
    const cPosition to = q ? *q : cPosition{};
    const auto dx = static_cast<double>(static_cast<int64_t>(to.x) - from.x);
    const auto dy = static_cast<double>(static_cast<int64_t>(to.y) - from.y);
    return dx * dx + dy * dy;
}

// 1 at the object, falling with the squared distance to 0 at the range.
inline float ScaleBySquaredDistance(double squared, float range)
{
    const double rangeSquared = static_cast<double>(range) * static_cast<double>(range);
    if (!(squared < rangeSquared))
    {
        return 0.0f;
    }
    return static_cast<float>(1.0 - squared / rangeSquared);
}

// The object's id list of the key holds entries, read through a handle: for the lists that a
// step asks about on every object, most of them empty, before a list is bound.
template <const HashKey& kEntries> bool HasCandidateEntries(GameObject& object)
{
    const auto* entries = FindHot<kEntries, STDvector<uint32_t>>(object);
    return entries && !entries->empty();
}

template <typename Entry> class CandidateList
{
public:
    CandidateList(GameObject& object, const CandidateListKeys& keys)
        : CandidateList(object, CandidateListHandles<Entry>::For(keys, object.GetShape()))
    {
    }

    // The list bound only when its entry list holds entries, read before the other two
    // variables: most lists a step rates, prunes or walks hold none. A list that is missing or
    // empty has nothing to rate, walk or remove.
    static std::optional<CandidateList> WithEntries(GameObject& object,
                                                    const CandidateListKeys& keys)
    {
        const auto [handles, entries] = NonEmptyEntries(object, keys);
        if (!entries)
        {
            return std::nullopt;
        }
        return CandidateList(object, *handles, entries);
    }

    // The list bound only when it has an entry at its cursor, which a rating step would rate:
    // most lists a step rates have none. The cursor is held against the entries before the
    // values are looked up, as a fully rated list, the usual case, is told by those two.
    static std::optional<CandidateList> WithUnrated(GameObject& object,
                                                    const CandidateListKeys& keys)
    {
        const auto [handles, entries] = NonEmptyEntries(object, keys);
        if (!entries)
        {
            return std::nullopt;
        }
        uint32_t* cursor = object.FindVariableQuiet(handles->cursor);
        const uint32_t at = cursor ? *cursor : 0;
        if (at >= entries->size())
        {
            return std::nullopt;
        }
        STDvector<float>* values = object.FindVariableQuiet(handles->values);
        if (!values || at >= values->size())
        {
            return std::nullopt;
        }
        return CandidateList(entries, values, cursor);
    }

    // The object has the entry list.
    bool Exists() const { return m_entries != nullptr; }
    // The entries that have a value.
    size_t Size() const
    {
        return m_entries && m_values ? std::min(m_entries->size(), m_values->size()) : 0;
    }
    uint32_t Cursor() const { return m_cursor ? *m_cursor : 0; }
    void SetCursor(uint32_t cursor)
    {
        if (m_cursor)
        {
            *m_cursor = cursor;
        }
    }
    bool CursorAtEnd() const { return Cursor() >= Size(); }

    const Entry& At(size_t index) const { return (*m_entries)[index]; }
    float ValueAt(size_t index) const { return (*m_values)[index]; }
    void SetValueAt(size_t index, float value) { (*m_values)[index] = value; }
    // The value is 0 to the bit, so that setting it to 0 would change nothing.
    bool IsZeroAt(size_t index) const { return std::bit_cast<uint32_t>((*m_values)[index]) == 0; }

    bool Contains(const Entry& entry) const
    {
        return m_entries &&
               std::find(m_entries->begin(), m_entries->end(), entry) != m_entries->end();
    }

    // Appends the entry once with value 0. rateNext puts the cursor on it;
    // otherwise it waits until the cursor wraps. Values missing for earlier
    // entries are filled with 0 first, so that the new entry's value is its own.
    void Add(const Entry& entry, bool rateNext)
    {
        if (!m_entries || !m_values || Contains(entry))
        {
            return;
        }
        m_values->resize(m_entries->size(), 0.0f);
        m_entries->push_back(entry);
        m_values->push_back(0.0f);
        const auto count = static_cast<uint32_t>(m_entries->size());
        if (rateNext)
        {
            if (Cursor() >= count)
            {
                SetCursor(count - 1);
            }
        }
        else if (Cursor() >= count - 1)
        {
            SetCursor(count);
        }
    }

    // Removes the entry from both lists when the index is below both lengths.
    void Remove(size_t index)
    {
        if (index < Size())
        {
            m_entries->erase(m_entries->begin() + static_cast<std::ptrdiff_t>(index));
            m_values->erase(m_values->begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    // A cursor at or past the end starts again at 0.
    void Wrap()
    {
        if (CursorAtEnd())
        {
            SetCursor(0);
        }
    }

    // Stores the value of the entry at the cursor, moves it toward the front
    // past every entry whose value is not above it, and moves the cursor on.
    void StoreAtCursor(float value)
    {
        size_t index = Cursor();
        if (index >= Size())
        {
            return;
        }
        (*m_values)[index] = value;
        while (index > 0 && (*m_values)[index - 1] <= value)
        {
            std::swap((*m_values)[index - 1], (*m_values)[index]);
            std::swap((*m_entries)[index - 1], (*m_entries)[index]);
            --index;
        }
        SetCursor(Cursor() + 1);
    }

    // Removes every entry the test refuses, each examined once. With
    // followCursor the cursor keeps pointing at the same unrated entry.
    template <typename Keep> void Prune(Keep keep, bool followCursor)
    {
        uint32_t cursor = Cursor();
        size_t index = 0;
        while (index < Size())
        {
            if (keep(At(index)))
            {
                ++index;
                continue;
            }
            Remove(index);
            if (followCursor && index < cursor && cursor != 0)
            {
                --cursor;
            }
        }
        SetCursor(cursor);
    }

private:
    CandidateList(GameObject& object, CandidateListHandles<Entry>& handles)
        : CandidateList(object, handles, object.FindVariableQuiet(handles.entries))
    {
    }
    // The handles of the keys for the object's shape, and the entry list when it holds
    // entries, else null.
    static std::pair<CandidateListHandles<Entry>*, STDvector<Entry>*>
    NonEmptyEntries(GameObject& object, const CandidateListKeys& keys)
    {
        CandidateListHandles<Entry>& handles =
            CandidateListHandles<Entry>::For(keys, object.GetShape());
        STDvector<Entry>* entries = object.FindVariableQuiet(handles.entries);
        return {&handles, entries && !entries->empty() ? entries : nullptr};
    }
    CandidateList(GameObject& object, CandidateListHandles<Entry>& handles,
                  STDvector<Entry>* entries)
        : CandidateList(entries, object.FindVariableQuiet(handles.values),
                        object.FindVariableQuiet(handles.cursor))
    {
    }
    CandidateList(STDvector<Entry>* entries, STDvector<float>* values, uint32_t* cursor)
        : m_entries(entries), m_values(values), m_cursor(cursor)
    {
    }

    STDvector<Entry>* m_entries;
    STDvector<float>* m_values;
    uint32_t* m_cursor;
};
