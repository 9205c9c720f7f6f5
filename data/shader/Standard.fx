// The objects' effects: textured models and models coloured by their
// vertices, tinted by their base colour and lit by the sun; their shadowed
// forms (the light already holds the shadow here), the normal-mapped,
// parallax and second-colour forms, fur, the selection highlight and the
// depth written into the shadow map. The level-of-detail forms leave out the
// surface detail.
#include "Object.hlsl"
#include "Surface.hlsl"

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

technique StandardNBT < string shadername = "StandardNBT"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SurfaceVS();
        PixelShader = compile ps_2_0 BumpedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique StandardNBTLoD < string shadername = "StandardNBTLoD"; >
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

technique StandardNBTParallax < string shadername = "StandardNBTParallax"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SurfaceVS();
        PixelShader = compile ps_2_0 ParallaxPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique StandardNBTParallaxLoD < string shadername = "StandardNBTParallaxLoD"; >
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

technique Standard_Special < string shadername = "Standard_Special"; >
{
    pass
    {
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 SpecialPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique StandardNBT_Special < string shadername = "StandardNBT_Special"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SurfaceVS();
        PixelShader = compile ps_2_0 BumpedSpecialPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique StandardNBTParallax_Special < string shadername = "StandardNBTParallax_Special"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SurfaceVS();
        PixelShader = compile ps_2_0 ParallaxSpecialPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique Fur < string shadername = "Fur"; >
{
    pass
    {
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 FurBodyPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
    pass
    {
        VertexShader = compile vs_2_0 FurShell1VS();
        PixelShader = compile ps_2_0 FurShellPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
    pass
    {
        VertexShader = compile vs_2_0 FurShell2VS();
        PixelShader = compile ps_2_0 FurShellPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
    pass
    {
        VertexShader = compile vs_2_0 FurShell3VS();
        PixelShader = compile ps_2_0 FurShellPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
    pass
    {
        VertexShader = compile vs_2_0 FurShell4VS();
        PixelShader = compile ps_2_0 FurShellPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
}

technique FurLoD < string shadername = "FurLoD"; >
{
    pass
    {
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 FurBodyPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique NaturalFur < string shadername = "NaturalFur"; >
{
    pass
    {
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 TexturedPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
    pass
    {
        VertexShader = compile vs_2_0 FurShell1VS();
        PixelShader = compile ps_2_0 NaturalFurShellPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
    pass
    {
        VertexShader = compile vs_2_0 FurShell2VS();
        PixelShader = compile ps_2_0 NaturalFurShellPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
    pass
    {
        VertexShader = compile vs_2_0 FurShell3VS();
        PixelShader = compile ps_2_0 NaturalFurShellPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
    pass
    {
        VertexShader = compile vs_2_0 FurShell4VS();
        PixelShader = compile ps_2_0 NaturalFurShellPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
}

technique NaturalFurLoD < string shadername = "NaturalFurLoD"; >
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

technique StandardNBTShadow < string shadername = "StandardNBTShadow"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SurfaceVS();
        PixelShader = compile ps_2_0 BumpedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique ShadowMapGenerationNBT < string shadername = "ShadowMapGenerationNBT"; >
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

technique ShadowMapGenerationNBT_Special < string shadername = "ShadowMapGenerationNBT_Special"; >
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

technique ShadowMapGeneration_Special < string shadername = "ShadowMapGeneration_Special"; >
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
