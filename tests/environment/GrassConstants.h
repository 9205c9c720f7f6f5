/*
 * Installs itself as the global shader creator for its lifetime, copies what WriteGlobalConstant
 * receives under the constant's name, and lets tests read it back.
 */
#pragma once
// Keeps the global shader constants the grass sets, as raw bytes.

#include "engine/main/render/NiShaderCreator.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

class GrassConstants : public NiShaderCreator
{
public:
    GrassConstants() { NiShaderCreator::SetInstance(this); }
    ~GrassConstants() override { NiShaderCreator::SetInstance(nullptr); }

    // The index counts floats, not bytes: 3 reads bytes 12 to 15. A name that was not set makes at
    // throw.
    float Float(const std::string& name, size_t index = 0) const
    {
        float value = 0.0f;
        const std::vector<uint8_t>& bytes = values.at(name);
        std::memcpy(&value, bytes.data() + index * sizeof(float), sizeof(float));
        return value;
    }

    std::map<std::string, std::vector<uint8_t>> values;

protected:
    bool WriteGlobalConstant(const char* name, uint32_t size, const void* data) override
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        values[name].assign(bytes, bytes + size);
        return true;
    }
};
