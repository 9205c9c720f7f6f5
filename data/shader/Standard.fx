// The objects' effects: textured models and models coloured by their
// vertices, tinted by their base colour and lit by the sun; their shadowed
// forms (the light already holds the shadow here), the selection highlight
// and the depth written into the shadow map.
#include "Object.hlsl"

technique Standard < string shadername = "Standard"; >
{
    pass
    {
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 TexturedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique Standard_NoTex < string shadername = "Standard_NoTex"; >
{
    pass
    {
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 UntexturedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique StandardShadow < string shadername = "StandardShadow"; >
{
    pass
    {
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 TexturedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique StandardShadow_NoTex < string shadername = "StandardShadow_NoTex"; >
{
    pass
    {
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 UntexturedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique Highlight < string shadername = "Highlight"; >
{
    pass
    {
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 HighlightPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique ShadowMapGeneration < string shadername = "ShadowMapGeneration"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DepthVS();
        PixelShader = compile ps_2_0 TexturedDepthPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique ShadowMapGeneration_NoTex < string shadername = "ShadowMapGeneration_NoTex"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DepthVS();
        PixelShader = compile ps_2_0 DepthPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}
