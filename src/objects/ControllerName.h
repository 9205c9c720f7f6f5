#pragma once
// The name of an object's AI controller, with the controller a lookup found
// for it kept beside it: the influence queries ask for an object's controller
// on every position query, and a search by name each time cost more than the
// query itself. The kept answer holds while the name is unchanged (every
// assignment forgets it), the lookup is the same one and the generation of
// answers has not moved on (see ObjectInfluence::ForgetAnswers).

#include "core/Strings.h"

#include <cstdint>
#include <string_view>

class ObjectInfluence;

class ControllerName
{
public:
    using Lookup = ObjectInfluence* (*)(const String& controllerName);

    ControllerName() = default;
    ControllerName(const ControllerName&) = default;
    ControllerName& operator=(const ControllerName&) = default;

    ControllerName& operator=(std::string_view name)
    {
        m_name.assign(name.data(), name.size());
        m_keptGeneration = 0;
        return *this;
    }
    void clear()
    {
        m_name.clear();
        m_keptGeneration = 0;
    }

    bool empty() const { return m_name.empty(); }
    const String& str() const { return m_name; }
    operator const String&() const { return m_name; }
    operator std::string_view() const { return m_name; }

    friend bool operator==(const ControllerName& name, std::string_view other)
    {
        return std::string_view(name.m_name) == other;
    }

    // The answer kept for the lookup in this generation, when there is one.
    bool FindKept(Lookup lookup, uint64_t generation, ObjectInfluence*& answer) const
    {
        if (generation == 0 || m_keptGeneration != generation || m_keptLookup != lookup)
        {
            return false;
        }
        answer = m_kept;
        return true;
    }
    void Keep(Lookup lookup, uint64_t generation, ObjectInfluence* answer) const
    {
        m_kept = answer;
        m_keptLookup = lookup;
        m_keptGeneration = generation;
    }

private:
    String m_name;
    mutable ObjectInfluence* m_kept = nullptr;
    mutable Lookup m_keptLookup = nullptr;
    // 0: nothing kept.
    mutable uint64_t m_keptGeneration = 0;
};
