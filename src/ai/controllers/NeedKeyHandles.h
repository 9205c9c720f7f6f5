#pragma once
// A handle per need code for one key family of the need table (the rates, the
// satisfactions, the rise rates or the offers): the need step reads each need's values on thousands
// of objects of a few shapes, and a handle finds them without a search. A handle is made anew when
// the family names another key for its code, as after the table was built again. The need step runs
// on the main thread only.

#include "objects/NeedCode.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableHandle.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class NeedKeyHandles
{
public:
    explicit constexpr NeedKeyHandles(const std::vector<HashKey>& keys) : m_keys(keys) {}
    NeedKeyHandles(const NeedKeyHandles&) = delete;
    NeedKeyHandles& operator=(const NeedKeyHandles&) = delete;

    // The handles of the need table's rates, satisfactions, rise rates and offers, shared
    // by the readers of the need step. Constant-initialized globals, so that a read needs no
    // call and no guard: the need and satisfaction passes ask for them for each need.
    static NeedKeyHandles& Rates() { return s_rates; }
    static NeedKeyHandles& Satisfactions() { return s_satisfactions; }
    static NeedKeyHandles& Speeds() { return s_speeds; }
    static NeedKeyHandles& Offers() { return s_offers; }

    // The handle of the family's key for the code, which lies in 0..NEED_CODE_COUNT - 1.
    VariableHandle<float>& For(NeedCode code)
    {
        std::optional<VariableHandle<float>>& handle = m_handles[static_cast<size_t>(code)];
        const HashKey key = m_keys[static_cast<size_t>(code)];
        if (!handle || handle->Key() != key)
        {
            handle.emplace(key);
        }
        return *handle;
    }

private:
    static NeedKeyHandles s_rates;
    static NeedKeyHandles s_satisfactions;
    static NeedKeyHandles s_speeds;
    static NeedKeyHandles s_offers;

    const std::vector<HashKey>& m_keys;
    std::array<std::optional<VariableHandle<float>>, NEED_CODE_COUNT> m_handles;
};
