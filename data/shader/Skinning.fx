// The skinned actors' effects: their models skinned on the GPU, lit by the
// sun (or by its ambient share alone in the shadowed forms), their pick
// colour, selection highlight and shadow-map depth; their normal-mapped,
// second-colour, fur and caustics forms. The level-of-detail forms leave out
// the surface detail.
#include "Object.hlsl"
#include "Surface.hlsl"
#include "Skinning.hlsl"

LitVertex SkinnedVS(float4 pos, float3 normal, float2 uv, float3 weights, float4 indices,
                    float4 ambient, float4 diffuse)
{
    LitVertex o;
    float3 world = SkinnedPosition(pos, weights, indices);
    o.pos = mul(float4(world, 1.0), ViewProj);
    o.light = float4(SunLight(SkinnedDirection(normal, weights, indices), SUN_LIGHT_DIRECTION_WS,
                              ambient, diffuse), 1.0);
    o.uv = uv;
    o.color = float4(1.0, 1.0, 1.0, 1.0);
    return o;
}

LitVertex SkinLitVS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0,
                    float3 weights : BLENDWEIGHT, float4 indices : BLENDINDICES)
{
    return SkinnedVS(pos, normal, uv, weights, indices, SUN_LIGHT_AMBIENT, SUN_LIGHT_DIFFUSE);
}

LitVertex SkinShadowedVS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0,
                         float3 weights : BLENDWEIGHT, float4 indices : BLENDINDICES)
{
    return SkinnedVS(pos, normal, uv, weights, indices, SUN_LIGHT_AMBIENT, float4(0.0, 0.0, 0.0, 0.0));
}

DepthVertex SkinDepthVS(float4 pos : POSITION, float2 uv : TEXCOORD0,
                        float3 weights : BLENDWEIGHT, float4 indices : BLENDINDICES)
{
    DepthVertex o;
    o.pos = mul(float4(SkinnedPosition(pos, weights, indices), 1.0), ViewProj);
    o.uv = uv;
    o.depth = o.pos.z / o.pos.w;
    return o;
}

SurfaceVertex SkinSurfaceVS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0,
                            float3 weights : BLENDWEIGHT, float4 indices : BLENDINDICES)
{
    float3 world = SkinnedPosition(pos, weights, indices);
    return MakeSurfaceVertex(mul(float4(world, 1.0), ViewProj), world,
                             SkinnedDirection(normal, weights, indices), uv);
}

ShellVertex SkinFurShellVS(float4 pos, float3 normal, float2 uv, float3 weights, float4 indices,
                           float shell)
{
    float3 direction = SkinnedDirection(normal, weights, indices);
    float3 world = SkinnedPosition(pos, weights, indices) + direction * g_fShellDist * shell / FurShells;
    return MakeShellVertex(mul(float4(world, 1.0), ViewProj),
                           SunLight(direction, SUN_LIGHT_DIRECTION_WS, SUN_LIGHT_AMBIENT,
                                    SUN_LIGHT_DIFFUSE),
                           uv, shell);
}

ShellVertex SkinFurShell1VS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0,
                            float3 weights : BLENDWEIGHT, float4 indices : BLENDINDICES)
{
    return SkinFurShellVS(pos, normal, uv, weights, indices, 1.0);
}

ShellVertex SkinFurShell2VS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0,
                            float3 weights : BLENDWEIGHT, float4 indices : BLENDINDICES)
{
    return SkinFurShellVS(pos, normal, uv, weights, indices, 2.0);
}

ShellVertex SkinFurShell3VS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0,
                            float3 weights : BLENDWEIGHT, float4 indices : BLENDINDICES)
{
    return SkinFurShellVS(pos, normal, uv, weights, indices, 3.0);
}

ShellVertex SkinFurShell4VS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0,
                            float3 weights : BLENDWEIGHT, float4 indices : BLENDINDICES)
{
    return SkinFurShellVS(pos, normal, uv, weights, indices, 4.0);
}

technique LitSkinning < string shadername = "LitSkinning"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinLitVS();
        PixelShader = compile ps_2_0 TexturedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique LitSkinning_4Tex_1Set < string shadername = "LitSkinning_4Tex_1Set"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinLitVS();
        PixelShader = compile ps_2_0 TexturedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique LitSkinning_4Tex_4Sets < string shadername = "LitSkinning_4Tex_4Sets"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinLitVS();
        PixelShader = compile ps_2_0 TexturedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique LitSkinningNBT < string shadername = "LitSkinningNBT"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinSurfaceVS();
        PixelShader = compile ps_2_0 BumpedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique LitSkinningNBTLoD < string shadername = "LitSkinningNBTLoD"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinLitVS();
        PixelShader = compile ps_2_0 TexturedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique LitSkinning_Special < string shadername = "LitSkinning_Special"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinLitVS();
        PixelShader = compile ps_2_0 SpecialPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique LitSkinningNBT_Special < string shadername = "LitSkinningNBT_Special"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinSurfaceVS();
        PixelShader = compile ps_2_0 BumpedSpecialPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique LitSkinningCaustics < string shadername = "LitSkinningCaustics"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinSurfaceVS();
        PixelShader = compile ps_2_0 CausticsPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique FurSkinning < string shadername = "FurSkinning"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinLitVS();
        PixelShader = compile ps_2_0 FurBodyPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
    pass
    {
        VertexShader = compile vs_2_0 SkinFurShell1VS();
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
        VertexShader = compile vs_2_0 SkinFurShell2VS();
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
        VertexShader = compile vs_2_0 SkinFurShell3VS();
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
        VertexShader = compile vs_2_0 SkinFurShell4VS();
        PixelShader = compile ps_2_0 FurShellPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
}

technique FurSkinningLoD < string shadername = "FurSkinningLoD"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinLitVS();
        PixelShader = compile ps_2_0 FurBodyPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique NaturalFurSkinning < string shadername = "NaturalFurSkinning"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinLitVS();
        PixelShader = compile ps_2_0 TexturedPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
    pass
    {
        VertexShader = compile vs_2_0 SkinFurShell1VS();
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
        VertexShader = compile vs_2_0 SkinFurShell2VS();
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
        VertexShader = compile vs_2_0 SkinFurShell3VS();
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
        VertexShader = compile vs_2_0 SkinFurShell4VS();
        PixelShader = compile ps_2_0 NaturalFurShellPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
}

technique NaturalFurSkinningLoD < string shadername = "NaturalFurSkinningLoD"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinLitVS();
        PixelShader = compile ps_2_0 TexturedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique UnlitSkinning < string shadername = "UnlitSkinning"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinShadowedVS();
        PixelShader = compile ps_2_0 TexturedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique UnlitSkinning_4Tex < string shadername = "UnlitSkinning_4Tex"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinShadowedVS();
        PixelShader = compile ps_2_0 TexturedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique UnlitSkinningNBT < string shadername = "UnlitSkinningNBT"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinShadowedVS();
        PixelShader = compile ps_2_0 TexturedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique SkinnedPicking < string shadername = "SkinnedPicking"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinDepthVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique SkinnedPicking_4Tex < string shadername = "SkinnedPicking_4Tex"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinDepthVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique SkinnedPickingNBT < string shadername = "SkinnedPickingNBT"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinDepthVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique SkinnedPickingNBT_Special < string shadername = "SkinnedPickingNBT_Special"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinDepthVS();
        PixelShader = compile ps_2_0 TexturedPickPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique Highlight_Skinning < string shadername = "Highlight_Skinning"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinLitVS();
        PixelShader = compile ps_2_0 HighlightPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique ShadowMapGeneration_Skinning < string shadername = "ShadowMapGeneration_Skinning"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinDepthVS();
        PixelShader = compile ps_2_0 TexturedDepthPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique ShadowMapGeneration_SkinningNBT < string shadername = "ShadowMapGeneration_SkinningNBT"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinDepthVS();
        PixelShader = compile ps_2_0 TexturedDepthPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique ShadowMapGeneration_SkinningNBTSpecial < string shadername = "ShadowMapGeneration_SkinningNBTSpecial"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinDepthVS();
        PixelShader = compile ps_2_0 TexturedDepthPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique ShadowMapGeneration_SkinningSpecial < string shadername = "ShadowMapGeneration_SkinningSpecial"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkinDepthVS();
        PixelShader = compile ps_2_0 TexturedDepthPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}
