#pragma once
// A settings record of the data folder "." as the connection managers read it: a key is read
// only when the record defines it, so a missing key leaves the caller's field as it is.

#include "objects/Config.h"

#include <string_view>

class SettingsRecord
{
public:
    explicit SettingsRecord(const WString& recordName) : m_config(recordName, u".") {}

    bool Exists() const { return m_config.GetObject() != nullptr; }

    // False, leaving the value, when the record lacks the key.
    template <typename T> bool Read(std::string_view key, T& value, const T& defaultValue)
    {
        if (!m_config.HasVariable<T>(key))
        {
            return false;
        }
        bool found = false;
        value = m_config.Get<T>(key, found, defaultValue);
        return true;
    }

private:
    Config m_config;
};
