// The ground tiles: each set is one blend map whose red, green and blue
// channels weigh three surface textures; a tile draws with as many sets as
// it has surfaces to blend. A pass blends up to four sets (sixteen
// textures); tiles of five to ten sets add the further sets in additive
// passes, which sum to the same colour as one pass would, the weights of all
// sets adding up to one. The deep-sea and normal-mapped variants draw the
// blended surfaces alone: neither the caustics nor the surface normal maps
// are shaded yet. Picking draws the tile in its pick colour.
// Tiles of up to five sets end with a pass that takes the sun's direct light
// away where the shadow map holds something nearer the sun than the ground;
// from six sets on, blend map 5 holds the shadow map's slot and the tile
// stays unshadowed.
#include "Common.hlsl"

float4x4 WorldViewProj : WorldViewProjection;
float4x4 World : World;
// The shadow pass's light view × projection. The shadow mapping hands it
// transposed, as every global matrix reaches a column-major parameter, so it
// multiplies a row vector here.
float4x4 matLightViewProj : GLOBAL;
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
texture Blend4 < string NTM = "shader"; int NTMIndex = 4; >;
sampler2D Blend4Sampler = sampler_state
{
    Texture = <Blend4>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};
texture Blend5 < string NTM = "shader"; int NTMIndex = 5; >;
sampler2D Blend5Sampler = sampler_state
{
    Texture = <Blend5>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};
texture Blend6 < string NTM = "shader"; int NTMIndex = 6; >;
sampler2D Blend6Sampler = sampler_state
{
    Texture = <Blend6>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};
texture Blend7 < string NTM = "shader"; int NTMIndex = 7; >;
sampler2D Blend7Sampler = sampler_state
{
    Texture = <Blend7>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};
texture Blend8 < string NTM = "shader"; int NTMIndex = 8; >;
sampler2D Blend8Sampler = sampler_state
{
    Texture = <Blend8>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};
texture Blend9 < string NTM = "shader"; int NTMIndex = 9; >;
sampler2D Blend9Sampler = sampler_state
{
    Texture = <Blend9>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};
texture ShadowMap < string NTM = "shader"; int NTMIndex = 5; >;
sampler2D ShadowMapSampler = sampler_state
{
    Texture = <ShadowMap>;
    MinFilter = POINT;
    MagFilter = POINT;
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
texture Surface12 < string NTM = "shader"; int NTMIndex = 23; >;
sampler2D Surface12Sampler = sampler_state
{
    Texture = <Surface12>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface13 < string NTM = "shader"; int NTMIndex = 24; >;
sampler2D Surface13Sampler = sampler_state
{
    Texture = <Surface13>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface14 < string NTM = "shader"; int NTMIndex = 25; >;
sampler2D Surface14Sampler = sampler_state
{
    Texture = <Surface14>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface15 < string NTM = "shader"; int NTMIndex = 26; >;
sampler2D Surface15Sampler = sampler_state
{
    Texture = <Surface15>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface16 < string NTM = "shader"; int NTMIndex = 27; >;
sampler2D Surface16Sampler = sampler_state
{
    Texture = <Surface16>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface17 < string NTM = "shader"; int NTMIndex = 28; >;
sampler2D Surface17Sampler = sampler_state
{
    Texture = <Surface17>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface18 < string NTM = "shader"; int NTMIndex = 29; >;
sampler2D Surface18Sampler = sampler_state
{
    Texture = <Surface18>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface19 < string NTM = "shader"; int NTMIndex = 30; >;
sampler2D Surface19Sampler = sampler_state
{
    Texture = <Surface19>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface20 < string NTM = "shader"; int NTMIndex = 31; >;
sampler2D Surface20Sampler = sampler_state
{
    Texture = <Surface20>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface21 < string NTM = "shader"; int NTMIndex = 32; >;
sampler2D Surface21Sampler = sampler_state
{
    Texture = <Surface21>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface22 < string NTM = "shader"; int NTMIndex = 33; >;
sampler2D Surface22Sampler = sampler_state
{
    Texture = <Surface22>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface23 < string NTM = "shader"; int NTMIndex = 34; >;
sampler2D Surface23Sampler = sampler_state
{
    Texture = <Surface23>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface24 < string NTM = "shader"; int NTMIndex = 35; >;
sampler2D Surface24Sampler = sampler_state
{
    Texture = <Surface24>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface25 < string NTM = "shader"; int NTMIndex = 36; >;
sampler2D Surface25Sampler = sampler_state
{
    Texture = <Surface25>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface26 < string NTM = "shader"; int NTMIndex = 37; >;
sampler2D Surface26Sampler = sampler_state
{
    Texture = <Surface26>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface27 < string NTM = "shader"; int NTMIndex = 38; >;
sampler2D Surface27Sampler = sampler_state
{
    Texture = <Surface27>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface28 < string NTM = "shader"; int NTMIndex = 39; >;
sampler2D Surface28Sampler = sampler_state
{
    Texture = <Surface28>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
texture Surface29 < string NTM = "shader"; int NTMIndex = 40; >;
sampler2D Surface29Sampler = sampler_state
{
    Texture = <Surface29>;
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

// One set's share of the colour: its three surfaces weighed by its blend map.
float3 SetColor(sampler2D blend, sampler2D surface0, sampler2D surface1, sampler2D surface2,
                float2 blendUv, float2 surfaceUv)
{
    float3 weight = tex2D(blend, blendUv).rgb;
    return weight.x * tex2D(surface0, surfaceUv).rgb + weight.y * tex2D(surface1, surfaceUv).rgb +
           weight.z * tex2D(surface2, surfaceUv).rgb;
}

float4 Set0PS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
          float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    color += SetColor(Blend0Sampler, Surface0Sampler, Surface1Sampler,
                      Surface2Sampler, blendUv, surfaceUv);
    return float4(color * light.rgb, 1.0);
}

float4 Sets0To1PS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
          float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    color += SetColor(Blend0Sampler, Surface0Sampler, Surface1Sampler,
                      Surface2Sampler, blendUv, surfaceUv);
    color += SetColor(Blend1Sampler, Surface3Sampler, Surface4Sampler,
                      Surface5Sampler, blendUv, surfaceUv);
    return float4(color * light.rgb, 1.0);
}

float4 Sets0To2PS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
          float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    color += SetColor(Blend0Sampler, Surface0Sampler, Surface1Sampler,
                      Surface2Sampler, blendUv, surfaceUv);
    color += SetColor(Blend1Sampler, Surface3Sampler, Surface4Sampler,
                      Surface5Sampler, blendUv, surfaceUv);
    color += SetColor(Blend2Sampler, Surface6Sampler, Surface7Sampler,
                      Surface8Sampler, blendUv, surfaceUv);
    return float4(color * light.rgb, 1.0);
}

float4 Sets0To3PS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
          float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    color += SetColor(Blend0Sampler, Surface0Sampler, Surface1Sampler,
                      Surface2Sampler, blendUv, surfaceUv);
    color += SetColor(Blend1Sampler, Surface3Sampler, Surface4Sampler,
                      Surface5Sampler, blendUv, surfaceUv);
    color += SetColor(Blend2Sampler, Surface6Sampler, Surface7Sampler,
                      Surface8Sampler, blendUv, surfaceUv);
    color += SetColor(Blend3Sampler, Surface9Sampler, Surface10Sampler,
                      Surface11Sampler, blendUv, surfaceUv);
    return float4(color * light.rgb, 1.0);
}

float4 Set4PS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
          float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    color += SetColor(Blend4Sampler, Surface12Sampler, Surface13Sampler,
                      Surface14Sampler, blendUv, surfaceUv);
    return float4(color * light.rgb, 1.0);
}

float4 Sets4To5PS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
          float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    color += SetColor(Blend4Sampler, Surface12Sampler, Surface13Sampler,
                      Surface14Sampler, blendUv, surfaceUv);
    color += SetColor(Blend5Sampler, Surface15Sampler, Surface16Sampler,
                      Surface17Sampler, blendUv, surfaceUv);
    return float4(color * light.rgb, 1.0);
}

float4 Sets4To6PS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
          float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    color += SetColor(Blend4Sampler, Surface12Sampler, Surface13Sampler,
                      Surface14Sampler, blendUv, surfaceUv);
    color += SetColor(Blend5Sampler, Surface15Sampler, Surface16Sampler,
                      Surface17Sampler, blendUv, surfaceUv);
    color += SetColor(Blend6Sampler, Surface18Sampler, Surface19Sampler,
                      Surface20Sampler, blendUv, surfaceUv);
    return float4(color * light.rgb, 1.0);
}

float4 Sets4To7PS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
          float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    color += SetColor(Blend4Sampler, Surface12Sampler, Surface13Sampler,
                      Surface14Sampler, blendUv, surfaceUv);
    color += SetColor(Blend5Sampler, Surface15Sampler, Surface16Sampler,
                      Surface17Sampler, blendUv, surfaceUv);
    color += SetColor(Blend6Sampler, Surface18Sampler, Surface19Sampler,
                      Surface20Sampler, blendUv, surfaceUv);
    color += SetColor(Blend7Sampler, Surface21Sampler, Surface22Sampler,
                      Surface23Sampler, blendUv, surfaceUv);
    return float4(color * light.rgb, 1.0);
}

float4 Set8PS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
          float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    color += SetColor(Blend8Sampler, Surface24Sampler, Surface25Sampler,
                      Surface26Sampler, blendUv, surfaceUv);
    return float4(color * light.rgb, 1.0);
}

float4 Sets8To9PS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1,
          float4 light : COLOR0) : COLOR0
{
    float3 color = 0.0;
    color += SetColor(Blend8Sampler, Surface24Sampler, Surface25Sampler,
                      Surface26Sampler, blendUv, surfaceUv);
    color += SetColor(Blend9Sampler, Surface27Sampler, Surface28Sampler,
                      Surface29Sampler, blendUv, surfaceUv);
    return float4(color * light.rgb, 1.0);
}

// Edge of the shadow map in texels.
float ShadowMapSize : GLOBAL = 2048.0;

// The ground looks its shadow up from a point this many shadow-map texels
// out along its normal, and counts as lit up to this much light-view depth
// behind the stored depth: the ground is drawn into the map too, and a
// sloping tile's depth changes across one texel.
static const float kShadowNormalOffset = 2.0;
static const float kShadowBias = 0.002;

// The world length one shadow-map texel spans across the light's view.
float ShadowTexelLength()
{
    float3 across = float3(matLightViewProj._11, matLightViewProj._21, matLightViewProj._31);
    return 2.0 / (ShadowMapSize * max(length(across), 1e-6));
}

struct TileShadowVertex
{
    float4 pos : POSITION;
    float4 lightPos : TEXCOORD0;
    float4 light : COLOR0;
    float4 ambient : COLOR1;
};

TileShadowVertex TileShadowVS(float4 pos : POSITION, float3 normal : NORMAL)
{
    TileShadowVertex o;
    o.pos = mul(pos, WorldViewProj);
    float4 world = mul(pos, World);
    float3 worldNormal = normalize(mul(normal, (float3x3)World));
    world.xyz += worldNormal * (kShadowNormalOffset * ShadowTexelLength());
    o.lightPos = mul(world, matLightViewProj);
    float3 ambient = SUN_LIGHT_AMBIENT.rgb;
    float3 lit = SunLight(normal, SUN_LIGHT_DIRECTION_WS, SUN_LIGHT_AMBIENT, SUN_LIGHT_DIFFUSE);
    o.light = float4(lit, 1.0);
    o.ambient = float4(saturate(ambient), 1.0);
    return o;
}

// Whether the sun reaches the ground at one texel of the shadow map: 1 lit,
// 0 shadowed. A texel holding 0 had nothing drawn into it (the map is
// cleared to 0), and ground outside the light's view has no texel: both are
// lit.
float SunVisibleAt(float2 uv, float depth)
{
    if (any(uv < 0.0) || any(uv > 1.0))
    {
        return 1.0;
    }
    float stored = tex2D(ShadowMapSampler, uv).r;
    return (stored <= 0.0 || depth <= stored + kShadowBias) ? 1.0 : 0.0;
}

// The share of the sun that reaches the ground, 0 to 1: the lookups of the
// nine texels around the point, weighed by a tent, so that a shadow's edge
// fades over about two texels instead of showing the map's texel steps.
// Everything before the first shadow map (its matrix still all zero) is lit.
float SunVisible(float4 lightPos)
{
    if (lightPos.w <= 0.0)
    {
        return 1.0;
    }
    float3 projected = lightPos.xyz / lightPos.w;
    float2 uv = float2(projected.x * 0.5 + 0.5, 0.5 - projected.y * 0.5);
    float texel = 1.0 / ShadowMapSize;
    float visible = 0.0;
    for (int i = -1; i <= 1; ++i)
    {
        for (int j = -1; j <= 1; ++j)
        {
            float weight = (2.0 - abs(float(i))) * (2.0 - abs(float(j)));
            visible += weight * SunVisibleAt(uv + float2(i, j) * texel, projected.z);
        }
    }
    return visible / 16.0;
}

// The share of the ambient light that reaches the ground in a shadow: the
// caster hides part of the sky as well as the sun, and the clear sky's
// ambient light alone is white, which would leave no shadow to see.
static const float kShadowAmbientShare = 0.5;

// Multiplies the drawn colour, lit by ambient plus sun, down to what the
// shadow's share of the ambient light gives where the sun is hidden.
float4 TileShadowPS(float4 lightPos : TEXCOORD0, float4 light : COLOR0,
                    float4 ambient : COLOR1) : COLOR0
{
    float3 shaded = lerp(ambient.rgb * kShadowAmbientShare, light.rgb, SunVisible(lightPos));
    return float4(shaded / max(light.rgb, 0.001), 1.0);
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
        PixelShader = compile ps_2_0 Set0PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileDoubleSet < string shadername = "GroundTileDoubleSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To1PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileTrippleSet < string shadername = "GroundTileTrippleSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To2PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileQuadSet < string shadername = "GroundTileQuadSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileQuintSet < string shadername = "GroundTileQuintSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Set4PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileSextSet < string shadername = "GroundTileSextSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To5PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileSeptSet < string shadername = "GroundTileSeptSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To6PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileOctSet < string shadername = "GroundTileOctSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To7PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileNonSet < string shadername = "GroundTileNonSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To7PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Set8PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileDecSet < string shadername = "GroundTileDecSet"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To7PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets8To9PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileSingleSetDeepSea < string shadername = "GroundTileSingleSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Set0PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileDoubleSetDeepSea < string shadername = "GroundTileDoubleSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To1PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileTrippleSetDeepSea < string shadername = "GroundTileTrippleSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To2PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileQuadSetDeepSea < string shadername = "GroundTileQuadSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileQuintSetDeepSea < string shadername = "GroundTileQuintSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Set4PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileSextSetDeepSea < string shadername = "GroundTileSextSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To5PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileSeptSetDeepSea < string shadername = "GroundTileSeptSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To6PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileOctSetDeepSea < string shadername = "GroundTileOctSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To7PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileNonSetDeepSea < string shadername = "GroundTileNonSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To7PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Set8PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileDecSetDeepSea < string shadername = "GroundTileDecSetDeepSea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To7PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets8To9PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileSingleSetDeepSeaNormal < string shadername = "GroundTileSingleSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Set0PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileDoubleSetDeepSeaNormal < string shadername = "GroundTileDoubleSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To1PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileTrippleSetDeepSeaNormal < string shadername = "GroundTileTrippleSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To2PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileQuadSetDeepSeaNormal < string shadername = "GroundTileQuadSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileQuintSetDeepSeaNormal < string shadername = "GroundTileQuintSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Set4PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileShadowVS();
        PixelShader = compile ps_2_0 TileShadowPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = Zero;
        DestBlend = SrcColor;
    }
}

technique GroundTileSextSetDeepSeaNormal < string shadername = "GroundTileSextSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To5PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileSeptSetDeepSeaNormal < string shadername = "GroundTileSeptSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To6PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileOctSetDeepSeaNormal < string shadername = "GroundTileOctSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To7PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileNonSetDeepSeaNormal < string shadername = "GroundTileNonSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To7PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Set8PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique GroundTileDecSetDeepSeaNormal < string shadername = "GroundTileDecSetDeepSeaNormal"; >
{
    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets0To3PS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets4To7PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }

    pass
    {
        VertexShader = compile vs_2_0 TileVS();
        PixelShader = compile ps_2_0 Sets8To9PS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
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
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}
