#pragma once
// Hands out pick colours for the nodes that answer picking on their own
// (attachments), filing each node under its colour. The colour picker
// implements it.

#include "engine/main/math/NiColorA.h"

class NiAVObject;

class PickColorSource
{
public:
    virtual ~PickColorSource() = default;
    virtual NiColorA NextPickColor(NiAVObject* node) = 0;
};
