// The plants and far objects: tree branches, fronds and leaves and the
// billboards that stand in for far objects, lit by the sun (the unlit
// billboard by its ambient share alone), with their cut-out texels dropped;
// their pick colour and shadow-map depth; and the blob shadows under objects
// and plants, darkening the ground by their texture's alpha.
#include "Object.hlsl"

float ShadowDarkness : GLOBAL = 0.5;

LitVertex AmbientVS(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    LitVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = uv;
    o.light = float4(SUN_LIGHT_AMBIENT.rgb, 1.0);
    o.color = float4(1.0, 1.0, 1.0, 1.0);
    return o;
}

float4 CutOutPS(float2 uv : TEXCOORD0, float4 light : COLOR0) : COLOR0
{
    float4 texel = tex2D(BaseSampler, uv);
    clip(texel.a - 0.5);
    return float4(texel.rgb * ColorBase.rgb * light.rgb, 1.0);
}

float4 BlobShadowPS(float2 uv : TEXCOORD0) : COLOR0
{
    return float4(0.0, 0.0, 0.0, tex2D(BaseSampler, uv).a * ShadowDarkness);
}

technique Branch < string shadername = "Branch"; >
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

technique BranchNBT < string shadername = "BranchNBT"; >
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

technique Frond < string shadername = "Frond"; >
{
    pass
    {
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 CutOutPS();
        AlphaBlendEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique Leaf < string shadername = "Leaf"; >
{
    pass
    {
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 CutOutPS();
        AlphaBlendEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique Billboard < string shadername = "Billboard"; >
{
    pass
    {
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 CutOutPS();
        AlphaBlendEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique BillboardUnlit < string shadername = "BillboardUnlit"; >
{
    pass
    {
        VertexShader = compile vs_2_0 AmbientVS();
        PixelShader = compile ps_2_0 CutOutPS();
        AlphaBlendEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique BranchPick < string shadername = "BranchPick"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DepthVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique BranchNBTPick < string shadername = "BranchNBTPick"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DepthVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique FrondPick < string shadername = "FrondPick"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DepthVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique LeafPick < string shadername = "LeafPick"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DepthVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique BillboardPick < string shadername = "BillboardPick"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DepthVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique ShadowMapGeneration_BillboardUnlit < string shadername = "ShadowMapGeneration_BillboardUnlit"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DepthVS();
        PixelShader = compile ps_2_0 TexturedDepthPS();
        AlphaBlendEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique Shadow < string shadername = "Shadow"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DepthVS();
        PixelShader = compile ps_2_0 BlobShadowPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
}

technique ShadowPlant < string shadername = "ShadowPlant"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DepthVS();
        PixelShader = compile ps_2_0 BlobShadowPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
}
