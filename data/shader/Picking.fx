// Colour picking: every object draws in its own pick colour, so that the
// pixel under the cursor names it. Textured forms drop cut-out texels.
#include "Object.hlsl"

struct PickVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
};

PickVertex PickVS(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    PickVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = uv;
    return o;
}

technique UnskinnedPicking < string shadername = "UnskinnedPicking"; >
{
    pass
    {
        VertexShader = compile vs_2_0 PickVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique UnskinnedPicking_NoTex < string shadername = "UnskinnedPicking_NoTex"; >
{
    pass
    {
        VertexShader = compile vs_2_0 PickVS();
        PixelShader = compile ps_2_0 PickPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique UnskinnedPicking_Special < string shadername = "UnskinnedPicking_Special"; >
{
    pass
    {
        VertexShader = compile vs_2_0 PickVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique UnskinnedPickingNBT < string shadername = "UnskinnedPickingNBT"; >
{
    pass
    {
        VertexShader = compile vs_2_0 PickVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique UnskinnedPickingNBT_Special < string shadername = "UnskinnedPickingNBT_Special"; >
{
    pass
    {
        VertexShader = compile vs_2_0 PickVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}
