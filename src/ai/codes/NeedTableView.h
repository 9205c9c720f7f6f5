#pragma once
// What the variable schema reads of the need code table: per need code its
// name, its "need" key, the satisfaction an object starts with and whether it
// is a list need. The need code table of the AI implements it.

#include "objects/variables/HashKey.h"

#include <cstdint>
#include <string_view>

class NeedTableView
{
public:
    static constexpr int32_t kFirstCode = 1;
    static constexpr int32_t kLastCode = 501;

    virtual ~NeedTableView() = default;

    // The code's name; empty for a nameless code.
    virtual std::string_view Name(int32_t code) const = 0;
    // The key of "need" + name: an object has the need when it has this float.
    virtual HashKey NeedKey(int32_t code) const = 0;
    virtual float InitialSatisfaction(int32_t code) const = 0;
    // True for a need whose objects keep a list of candidate places.
    virtual bool IsListNeed(int32_t code) const = 0;
};
