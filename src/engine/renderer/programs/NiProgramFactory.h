#pragma once
// The renderer's factory of shader programs: it compiles programs, creates
// their device shaders and makes those again after the device was lost.

class NiD3DAsmPixelShader;
class NiD3DAsmVertexShader;

class NiProgramFactory
{
public:
    virtual ~NiProgramFactory() = default;

    // Creates the device shader of a program from its code again.
    virtual bool RecreateVertexShader(NiD3DAsmVertexShader* program) = 0;
    virtual bool RecreatePixelShader(NiD3DAsmPixelShader* program) = 0;
};
