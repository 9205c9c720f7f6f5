#pragma once
// The base of the extra data that compare by their values alone: neither the
// class nor the name takes part, so two records with equal values match
// whatever they are called.

#include "engine/main/extradata/NiExtraData.h"

class NiByValueExtraData : public NiExtraData
{
public:
    bool IsEqual(const NiObject* other) const override { return other != nullptr; }

protected:
    NiByValueExtraData() = default;
};
