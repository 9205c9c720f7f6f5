#pragma once
// The shader constants a pass or shader sets for one of its programs: a list
// of entries, each naming where its value comes from (a key and variable
// name), what it is (attribute type) and which registers it fills. Entries
// whose value depends on the object drawn take it from the geometry's extra
// data. The shader libraries derive the vertex and pixel maps.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/renderer/NiD3DDrawContext.h"
#include "engine/renderer/NiD3DShaderConstantEntry.h"

#include <cstdint>

class NiD3DProgramBase;
class NiD3DRenderPass;
class NiD3DShaderDeclaration;

class NiD3DShaderConstantMap : public NiRefObject
{
public:
    using Entry = NiD3DShaderConstantEntry;

    virtual uint32_t GetEntryCount() const = 0;
    virtual const Entry* GetEntryAt(uint32_t index) const = 0;
    // The entries that read the drawn object's extra data, by their key.
    virtual uint32_t GetPerObjectEntryCount() const = 0;
    virtual const Entry* GetPerObjectEntryAt(uint32_t index) const = 0;

    // Fills the program's constants for the draw; 0 on success.
    virtual uint32_t SetShaderConstants(NiD3DProgramBase* program, const NiD3DDrawContext& context,
                                        NiD3DShaderDeclaration* declaration,
                                        NiD3DRenderPass* pass) = 0;
};

using NiD3DShaderConstantMapPtr = NiRefPtr<NiD3DShaderConstantMap>;
