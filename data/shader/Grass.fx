// The grass effects: blades cut from the grass atlas, lit by the sun's
// ambient and diffuse colours that the grass sets before drawing.
// "AnimatedGrass" (node grass, alpha-tested) sways the blade tops here: a
// vertex normal holds the sway vector in x and y and, at the two top corners,
// (sway phase + 1) / 8 in z; "TIME" is the wind-weighted time and "WIND" the
// wind strength. "Grass" draws blades the program swayed itself, blended by
// their vertex alpha. "ShadowMapGeneration_AnimatedGrass" writes the swaying
// blades' depth into the shadow map.

float4x4 WorldViewProj : WorldViewProjection;
float4 LIGHT_COLOR_AMB : GLOBAL = {0.5, 0.5, 0.5, 1.0};
float4 LIGHT_COLOR_DIFF : GLOBAL = {0.5, 0.5, 0.5, 1.0};
float TIME : GLOBAL = 0.0;
float WIND : GLOBAL = 0.0;

texture Atlas < string NTM = "shader"; int NTMIndex = 0; >;
sampler2D AtlasSampler = sampler_state
{
    Texture = <Atlas>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};

struct GrassVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
    float4 color : COLOR0;
};

struct GrassDepthVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
    float depth : TEXCOORD1;
};

float3 SunLight()
{
    return saturate(LIGHT_COLOR_AMB.rgb + LIGHT_COLOR_DIFF.rgb);
}

// The top corners move along the sway vector, each phase at its own pace.
float4 Swayed(float4 pos, float3 normal)
{
    float top = step(0.0001, normal.z);
    float sway = sin(TIME * (0.75 + normal.z) + normal.z * 25.0) * (0.5 + WIND);
    pos.xy += normal.xy * sway * top;
    return pos;
}

GrassVertex AnimatedVS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0)
{
    GrassVertex o;
    o.pos = mul(Swayed(pos, normal), WorldViewProj);
    o.uv = uv;
    o.color = float4(SunLight(), 1.0);
    return o;
}

float4 AnimatedPS(float2 uv : TEXCOORD0, float4 color : COLOR0) : COLOR0
{
    float4 texel = tex2D(AtlasSampler, uv);
    clip(texel.a - 0.5);
    return float4(texel.rgb * color.rgb, 1.0);
}

GrassVertex BlendedVS(float4 pos : POSITION, float2 uv : TEXCOORD0, float4 color : COLOR0)
{
    GrassVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = uv;
    o.color = float4(SunLight(), color.a);
    return o;
}

float4 BlendedPS(float2 uv : TEXCOORD0, float4 color : COLOR0) : COLOR0
{
    float4 texel = tex2D(AtlasSampler, uv);
    return float4(texel.rgb * color.rgb, texel.a * color.a);
}

GrassDepthVertex StillDepthVS(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    GrassDepthVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = uv;
    o.depth = o.pos.z / o.pos.w;
    return o;
}

GrassDepthVertex DepthVS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0)
{
    GrassDepthVertex o;
    o.pos = mul(Swayed(pos, normal), WorldViewProj);
    o.uv = uv;
    o.depth = o.pos.z / o.pos.w;
    return o;
}

float4 DepthPS(float2 uv : TEXCOORD0, float depth : TEXCOORD1) : COLOR0
{
    clip(tex2D(AtlasSampler, uv).a - 0.5);
    return float4(depth, depth, depth, 1.0);
}

technique AnimatedGrass < string shadername = "AnimatedGrass"; >
{
    pass
    {
        VertexShader = compile vs_2_0 AnimatedVS();
        PixelShader = compile ps_2_0 AnimatedPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique Grass < string shadername = "Grass"; >
{
    pass
    {
        VertexShader = compile vs_2_0 BlendedVS();
        PixelShader = compile ps_2_0 BlendedPS();
        AlphaBlendEnable = true;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
}

technique ShadowMapGeneration_AnimatedGrass < string shadername = "ShadowMapGeneration_AnimatedGrass"; >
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

technique ShadowMapGeneration_Grass < string shadername = "ShadowMapGeneration_Grass"; >
{
    pass
    {
        VertexShader = compile vs_2_0 StillDepthVS();
        PixelShader = compile ps_2_0 DepthPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}
