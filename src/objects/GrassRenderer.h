#pragma once
// The grass renderer of the plant system: one of two kinds, chosen by the
// alpha-blended grass setting, made and driven by the graphics core.

class GrassRenderer
{
public:
    virtual ~GrassRenderer() = default;
};
