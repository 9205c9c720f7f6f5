// The ground tiles: each set is one blend map whose red, green and blue
// channels weigh three surface textures; a tile draws with as many sets as
// it has surfaces to blend. Picking draws the tile in its pick colour.
#include "Common.hlsl"

float4x4 WorldViewProj : WorldViewProjection;
float3 SUN_LIGHT_DIRECTION_WS : GLOBAL = {-0.5, -0.5, -0.7};
float4 SUN_LIGHT_AMBIENT : GLOBAL = {0.45, 0.45, 0.45, 1.0};
float4 SUN_LIGHT_DIFFUSE : GLOBAL = {0.6, 0.6, 0.55, 1.0};
float4 PickColor : GLOBAL = {0.0, 0.0, 0.0, 1.0};

texture Blend0 < string NTM = "shader"; int NTMIndex = 0; >;
sampler2D Blend0Sampler = sampler_state
{
    Texture = <Blend0>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};
texture Blend1 < string NTM = "shader"; int NTMIndex = 1; >;
sampler2D Blend1Sampler = sampler_state
{
    Texture = <Blend1>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};
texture Blend2 < string NTM = "shader"; int NTMIndex = 2; >;
sampler2D Blend2Sampler = sampler_state
{
    Texture = <Blend2>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};
texture Blend3 < string NTM = "shader"; int NTMIndex = 3; >;
sampler2D Blend3Sampler = sampler_state
{
    Texture = <Blend3>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};
texture Surface0 < string NTM = "shader"; int NTMIndex = 11; >;
sampler2D Surface0Sampler = sampler_state
{
    Texture = <Surface0>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface1 < string NTM = "shader"; int NTMIndex = 12; >;
sampler2D Surface1Sampler = sampler_state
{
    Texture = <Surface1>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface2 < string NTM = "shader"; int NTMIndex = 13; >;
sampler2D Surface2Sampler = sampler_state
{
    Texture = <Surface2>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface3 < string NTM = "shader"; int NTMIndex = 14; >;
sampler2D Surface3Sampler = sampler_state
{
    Texture = <Surface3>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface4 < string NTM = "shader"; int NTMIndex = 15; >;
sampler2D Surface4Sampler = sampler_state
{
    Texture = <Surface4>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface5 < string NTM = "shader"; int NTMIndex = 16; >;
sampler2D Surface5Sampler = sampler_state
{
    Texture = <Surface5>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface6 < string NTM = "shader"; int NTMIndex = 17; >;
sampler2D Surface6Sampler = sampler_state
{
    Texture = <Surface6>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface7 < string NTM = "shader"; int NTMIndex = 18; >;
sampler2D Surface7Sampler = sampler_state
{
    Texture = <Surface7>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface8 < string NTM = "shader"; int NTMIndex = 19; >;
sampler2D Surface8Sampler = sampler_state
{
    Texture = <Surface8>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface9 < string NTM = "shader"; int NTMIndex = 20; >;
sampler2D Surface9Sampler = sampler_state
{
    Texture = <Surface9>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface10 < string NTM = "shader"; int NTMIndex = 21; >;
sampler2D Surface10Sampler = sampler_state
{
    Texture = <Surface10>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface11 < string NTM = "shader"; int NTMIndex = 22; >;
sampler2D Surface11Sampler = sampler_state
{
    Texture = <Surface11>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};

struct TileVertex
{
    float4 pos : POSITION;
    float2 blendUv : TEXCOORD0;
    float2 surfaceUv : TEXCOORD1;
    float4 light : COLOR0;
};

// The blend maps' coordinates come in the vertex colour's red and green.
TileVertex TileVS(float4 pos : POSITION, float3 normal : NORMAL, float4 blend : COLOR0,
                  float2 uv : TEXCOORD0)
{
    TileVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.blendUv = blend.rg;
    o.surfaceUv = uv;
    o.light = float4(SunLight(normal, SUN_LIGHT_DIRECTION_WS, SUN_LIGHT_AMBIENT,
                              SUN_LIGHT_DIFFUSE), 1.0);
    return o;
}

float4 GroundSinglePS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
                 float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    float3 weight0 = tex2D(Blend0Sampler, blendUv).rgb;
    color += weight0.x * tex2D(Surface0Sampler, surfaceUv).rgb;
    color += weight0.y * tex2D(Surface1Sampler, surfaceUv).rgb;
    color += weight0.z * tex2D(Surface2Sampler, surfaceUv).rgb;
    return float4(color * light.rgb, 1.0);
}

float4 GroundDoublePS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
                 float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    float3 weight0 = tex2D(Blend0Sampler, blendUv).rgb;
    color += weight0.x * tex2D(Surface0Sampler, surfaceUv).rgb;
    color += weight0.y * tex2D(Surface1Sampler, surfaceUv).rgb;
    color += weight0.z * tex2D(Surface2Sampler, surfaceUv).rgb;
    float3 weight1 = tex2D(Blend1Sampler, blendUv).rgb;
    color += weight1.x * tex2D(Surface3Sampler, surfaceUv).rgb;
    color += weight1.y * tex2D(Surface4Sampler, surfaceUv).rgb;
    color += weight1.z * tex2D(Surface5Sampler, surfaceUv).rgb;
    return float4(color * light.rgb, 1.0);
}

float4 GroundTripplePS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
                 float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    float3 weight0 = tex2D(Blend0Sampler, blendUv).rgb;
    color += weight0.x * tex2D(Surface0Sampler, surfaceUv).rgb;
    color += weight0.y * tex2D(Surface1Sampler, surfaceUv).rgb;
    color += weight0.z * tex2D(Surface2Sampler, surfaceUv).rgb;
    float3 weight1 = tex2D(Blend1Sampler, blendUv).rgb;
    color += weight1.x * tex2D(Surface3Sampler, surfaceUv).rgb;
    color += weight1.y * tex2D(Surface4Sampler, surfaceUv).rgb;
    color += weight1.z * tex2D(Surface5Sampler, surfaceUv).rgb;
    float3 weight2 = tex2D(Blend2Sampler, blendUv).rgb;
    color += weight2.x * tex2D(Surface6Sampler, surfaceUv).rgb;
    color += weight2.y * tex2D(Surface7Sampler, surfaceUv).rgb;
    color += weight2.z * tex2D(Surface8Sampler, surfaceUv).rgb;
    return float4(color * light.rgb, 1.0);
}

float4 GroundQuadPS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
                 float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    float3 weight0 = tex2D(Blend0Sampler, blendUv).rgb;
    color += weight0.x * tex2D(Surface0Sampler, surfaceUv).rgb;
    color += weight0.y * tex2D(Surface1Sampler, surfaceUv).rgb;
    color += weight0.z * tex2D(Surface2Sampler, surfaceUv).rgb;
    float3 weight1 = tex2D(Blend1Sampler, blendUv).rgb;
    color += weight1.x * tex2D(Surface3Sampler, surfaceUv).rgb;
    color += weight1.y * tex2D(Surface4Sampler, surfaceUv).rgb;
    color += weight1.z * tex2D(Surface5Sampler, surfaceUv).rgb;
    float3 weight2 = tex2D(Blend2Sampler, blendUv).rgb;
    color += weight2.x * tex2D(Surface6Sampler, surfaceUv).rgb;
    color += weight2.y * tex2D(Surface7Sampler, surfaceUv).rgb;
    color += weight2.z * tex2D(Surface8Sampler, surfaceUv).rgb;
    float3 weight3 = tex2D(Blend3Sampler, blendUv).rgb;
    color += weight3.x * tex2D(Surface9Sampler, surfaceUv).rgb;
    color += weight3.y * tex2D(Surface10Sampler, surfaceUv).rgb;
    color += weight3.z * tex2D(Surface11Sampler, surfaceUv).rgb;
    return float4(color * light.rgb, 1.0);
}

float4 PickVS(float4 pos : POSITION) : POSITION
{
    return mul(pos, WorldViewProj);
}

float4 PickPS() : COLOR0
{
    return PickColor;
}

struct TileDepthVertex
{
    float4 pos : POSITION;
    float depth : TEXCOORD0;
};

TileDepthVertex DepthVS(float4 pos : POSITION)
{
    TileDepthVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.depth = o.pos.z / o.pos.w;
    return o;
}

float4 DepthPS(float depth : TEXCOORD0) : COLOR0
{
    return DepthColor(depth);
}

technique GroundTileSingleSet < string shadername = "GroundTileSingleSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 GroundSinglePS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique GroundTileDoubleSet < string shadername = "GroundTileDoubleSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 GroundDoublePS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique GroundTileTrippleSet < string shadername = "GroundTileTrippleSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 GroundTripplePS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique GroundTileQuadSet < string shadername = "GroundTileQuadSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 GroundQuadPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

// The deep-sea and normal-mapped variants the ground asks for draw the
// blended surfaces alone: neither the caustics nor the surface normal maps
// are shaded yet.
technique GroundTileSingleSetDeepSea < string shadername = "GroundTileSingleSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 GroundSinglePS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique GroundTileSingleSetDeepSeaNormal < string shadername = "GroundTileSingleSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 GroundSinglePS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique GroundTileDoubleSetDeepSea < string shadername = "GroundTileDoubleSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 GroundDoublePS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique GroundTileDoubleSetDeepSeaNormal < string shadername = "GroundTileDoubleSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 GroundDoublePS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique GroundTileTrippleSetDeepSea < string shadername = "GroundTileTrippleSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 GroundTripplePS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique GroundTileTrippleSetDeepSeaNormal < string shadername = "GroundTileTrippleSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 GroundTripplePS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique GroundTileQuadSetDeepSea < string shadername = "GroundTileQuadSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 GroundQuadPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique GroundTileQuadSetDeepSeaNormal < string shadername = "GroundTileQuadSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 GroundQuadPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique PickGroundTile < string shadername = "PickGroundTile"; >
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

technique PickGroundTileDeepSea < string shadername = "PickGroundTileDeepSea"; >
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

technique ShadowMapGeneration_GroundTile < string shadername = "ShadowMapGeneration_GroundTile"; >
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
