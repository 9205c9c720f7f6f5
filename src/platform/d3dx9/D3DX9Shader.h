#pragma once
// The shader-compiler interface the renderer's high-level programs hold: the
// constant table that maps a compiled program's named constants to registers.

#include "platform/d3d9/D3D9.h"

class ID3DXConstantTable : public IUnknown
{
};

using LPD3DXCONSTANTTABLE = ID3DXConstantTable*;
