#pragma once
// A list of notification functions, each with the data word it was registered
// with, called in registration order.

#include <cstdint>
#include <vector>

template <class... Args> class NiDX9CallbackList
{
public:
    // Each function gets the call's arguments and then its data word, and
    // answers whether the notification may go on.
    using Function = bool (*)(Args..., void* data);

    // The index of the new entry.
    uint32_t Add(Function function, void* data)
    {
        m_kEntries.push_back({function, data});
        return static_cast<uint32_t>(m_kEntries.size() - 1);
    }

    uint32_t GetCount() const { return static_cast<uint32_t>(m_kEntries.size()); }

    // Calls the functions in order up to the first that answers false; false
    // then, else true.
    bool CallUntilFalse(Args... args) const
    {
        for (const Entry& entry : m_kEntries)
        {
            if (!entry.m_pfnFunction(args..., entry.m_pvData))
            {
                return false;
            }
        }
        return true;
    }

private:
    struct Entry
    {
        Function m_pfnFunction;
        void* m_pvData;
    };

    std::vector<Entry> m_kEntries;
};
