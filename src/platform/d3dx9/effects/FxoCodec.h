#pragma once
// The compiled form of an effect (".fxo"): this stand-in's own format, the
// effect's data field by field, little-endian, after the tag "TFXO" and a
// version. Files are told from effect text by that tag.

#include "platform/d3dx9/effects/EffectData.h"

#include <cstdint>
#include <string>
#include <vector>

class FxoCodec
{
public:
    static bool IsCompiled(const void* data, size_t size);
    static std::vector<uint8_t> Encode(const EffectData& data);
    // False with a reason for damaged or foreign bytes.
    static bool Decode(const std::vector<uint8_t>& bytes, EffectData& data, std::string& error);
};
