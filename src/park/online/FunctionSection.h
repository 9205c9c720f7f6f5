#pragma once
// A section of save games and location files that a service reads and
// writes through functions of its own form. A service that writes no section
// gives no save function.
#include "park/online/LocationSection.h"

#include <cstdint>
#include <functional>
#include <utility>

class FunctionSection final : public LocationSection
{
public:
    FunctionSection(std::function<bool(XMLDocument&, int32_t)> load,
                    std::function<bool(XMLDocument&)> save)
        : m_load(std::move(load)), m_save(std::move(save))
    {
    }
    bool Save(XMLDocument& document) override { return !m_save || m_save(document); }
    bool Load(XMLDocument& document, int32_t version) override { return m_load(document, version); }

private:
    std::function<bool(XMLDocument&, int32_t)> m_load;
    std::function<bool(XMLDocument&)> m_save;
};
