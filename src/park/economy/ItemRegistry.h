#pragma once
// The registry of records that may be created as items, keyed by narrow item
// paths (folder, backslash, record), each with its record name and default fee.

#include "core/Strings.h"

#include <cstdint>

class ItemRegistry
{
public:
    virtual ~ItemRegistry() = default;

    virtual bool IsItemRegistered(const String& path) const = 0;
    // The record name registered for the path; empty when unknown.
    virtual WString GetTextOrEmpty(const String& path) const = 0;
    // The default fee registered for the path; 0 when unknown.
    virtual int32_t GetItemDefaultFee(const String& path) const = 0;
};
