#pragma once
// A shader description whose record is the name and description followed by
// its own fields. TDesc lists those fields once, as
//   template <class Self, class Io> static bool TransferFields(Self& self, Io io);
// over a reader or a writer (Self const for writing), defines it in its own
// source and instantiates it there for both.

#include "engine/renderer/shaderdesc/NiBinaryShaderReader.h"
#include "engine/renderer/shaderdesc/NiBinaryShaderWriter.h"
#include "engine/renderer/shaderdesc/NiShaderDescBase.h"

template <class TDesc> class NiShaderDescFields : public NiShaderDescBase
{
public:
    bool SaveBinary(NiBinaryShaderStream& stream) const override
    {
        return NiShaderDescBase::SaveBinary(stream) &&
               TDesc::TransferFields(static_cast<const TDesc&>(*this),
                                     NiBinaryShaderWriter(stream));
    }
    bool LoadBinary(NiBinaryShaderStream& stream) override
    {
        return NiShaderDescBase::LoadBinary(stream) &&
               TDesc::TransferFields(static_cast<TDesc&>(*this), NiBinaryShaderReader(stream));
    }
};
