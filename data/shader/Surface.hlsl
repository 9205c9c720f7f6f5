// The objects' surface detail, shared by the standing and the skinned models
// (include after Object.hlsl): normal maps and parallax read in a tangent
// frame built from the surface normal, the second colour of the dynamic
// texture that a decaying or drying object turns to, fur drawn as shells
// pushed out along the normal, and the caustics of the water above an actor.

float4 CamPos : GLOBAL = {0.0, 0.0, 1000.0, 1.0};
// How far the height map moves the texture, in texture coordinates.
float ParallaxScale : GLOBAL = 0.04;
float g_fSecondColorDecay : GLOBAL = 0.0;
float g_fSecondColorBlend : GLOBAL = 0.0;
float4 ColorFur : GLOBAL = {1.0, 1.0, 1.0, 1.0};
float g_fShellDist : GLOBAL = 0.2;
float g_fBrightness : GLOBAL = 0.0;
float g_fFurAlpha : GLOBAL = 1.0;
float WaterHeight : GLOBAL = -100000.0;
// Caustic pattern repeats per world unit.
float CausticsScale : GLOBAL = 0.1;

texture NormalMap < string NTM = "shader"; int NTMIndex = 0; >;
sampler2D NormalSampler = sampler_state
{
    Texture = <NormalMap>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};

// The height map, or on fur models the strand heights.
texture HeightMap < string NTM = "shader"; int NTMIndex = 1; >;
sampler2D HeightSampler = sampler_state
{
    Texture = <HeightMap>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};

texture DynamicMap < string NTM = "shader"; int NTMIndex = 4; >;
sampler2D DynamicSampler = sampler_state
{
    Texture = <DynamicMap>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};

texture CausticsMap < string NTM = "shader"; int NTMIndex = 7; >;
sampler2D CausticsSampler = sampler_state
{
    Texture = <CausticsMap>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};

// Directions towards the sun and the camera in the surface's tangent frame,
// and the world position for the caustics.
struct SurfaceVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
    float3 sun : TEXCOORD1;
    float3 view : TEXCOORD2;
    float3 world : TEXCOORD3;
};

struct ShellVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
    float4 light : COLOR0;
    float shell : TEXCOORD1;
};

// The models carry no tangents: the frame's tangent follows the world x axis
// (y where the normal runs along x) laid onto the surface, so that texture u
// runs along the tangent and v down the binormal, as the generated models
// map their textures.
float3x3 TangentFrame(float3 normal)
{
    float3 n = normalize(normal);
    float3 axis = abs(n.x) < 0.9 ? float3(1.0, 0.0, 0.0) : float3(0.0, 1.0, 0.0);
    float3 t = normalize(axis - n * dot(axis, n));
    return float3x3(t, cross(n, t), n);
}

SurfaceVertex MakeSurfaceVertex(float4 clip, float3 world, float3 normal, float2 uv)
{
    SurfaceVertex o;
    float3x3 frame = TangentFrame(normal);
    o.pos = clip;
    o.uv = uv;
    o.sun = mul(frame, -normalize(SUN_LIGHT_DIRECTION_WS));
    o.view = mul(frame, CamPos.xyz - world);
    o.world = world;
    return o;
}

SurfaceVertex SurfaceVS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0)
{
    return MakeSurfaceVertex(mul(pos, WorldViewProj), mul(pos, World).xyz,
                             mul(float4(normal, 0.0), World).xyz, uv);
}

float3 SunLightTangent(float3 normal, float3 sun)
{
    float lit = saturate(dot(normalize(normal), normalize(sun)));
    return saturate(SUN_LIGHT_AMBIENT.rgb + SUN_LIGHT_DIFFUSE.rgb * lit);
}

// The texture coordinate seen where the height map raises the surface: half
// the scale up or down, moved along the view across the surface.
float2 ParallaxUV(float2 uv, float3 view)
{
    float height = tex2D(HeightSampler, uv).r;
    return uv + normalize(view).xy * (height - 0.5) * ParallaxScale;
}

// The object turns to its second look as it decays, and where the dynamic
// texture's alpha marks it, as it dries.
float3 SecondColor(float2 uv, float3 color)
{
    float4 second = tex2D(DynamicSampler, uv);
    float amount = saturate(max(g_fSecondColorDecay, g_fSecondColorBlend * second.a));
    return lerp(color, second.rgb, amount);
}

float4 BumpedColor(float2 uv, float3 sun, float4 texel)
{
    float3 normal = tex2D(NormalSampler, uv).xyz * 2.0 - 1.0;
    return float4(texel.rgb * ColorBase.rgb * SunLightTangent(normal, sun), texel.a);
}

// The base texture turned to its second look.
float4 SecondTexel(float2 uv)
{
    float4 texel = tex2D(BaseSampler, uv);
    return float4(SecondColor(uv, texel.rgb), texel.a);
}

float4 BumpedPS(float2 uv : TEXCOORD0, float3 sun : TEXCOORD1) : COLOR0
{
    return BumpedColor(uv, sun, tex2D(BaseSampler, uv));
}

float4 ParallaxPS(float2 uv : TEXCOORD0, float3 sun : TEXCOORD1, float3 view : TEXCOORD2) : COLOR0
{
    float2 moved = ParallaxUV(uv, view);
    return BumpedColor(moved, sun, tex2D(BaseSampler, moved));
}

float4 SpecialPS(float2 uv : TEXCOORD0, float4 light : COLOR0) : COLOR0
{
    float4 texel = SecondTexel(uv);
    return float4(texel.rgb * ColorBase.rgb * light.rgb, texel.a);
}

float4 BumpedSpecialPS(float2 uv : TEXCOORD0, float3 sun : TEXCOORD1) : COLOR0
{
    return BumpedColor(uv, sun, SecondTexel(uv));
}

float4 ParallaxSpecialPS(float2 uv : TEXCOORD0, float3 sun : TEXCOORD1,
                         float3 view : TEXCOORD2) : COLOR0
{
    float2 moved = ParallaxUV(uv, view);
    return BumpedColor(moved, sun, SecondTexel(moved));
}

// Light dancing on an actor below the water line, fading in over the first
// quarter unit of depth.
float4 CausticsPS(float2 uv : TEXCOORD0, float3 sun : TEXCOORD1, float3 world : TEXCOORD3) : COLOR0
{
    float4 texel = tex2D(BaseSampler, uv);
    float depth = saturate((WaterHeight - world.z) * 4.0);
    float3 caustics = tex2D(CausticsSampler, world.xy * CausticsScale).rgb * depth;
    float3 light = saturate(SunLightTangent(float3(0.0, 0.0, 1.0), sun) + caustics);
    return float4(texel.rgb * ColorBase.rgb * light, texel.a);
}

// Fur: the body, then shells at quarter steps of the shell distance. Each
// shell keeps the strands that reach its height; shells deeper in the fur
// are darker, the fur's brightness lifts them.
static const float FurShells = 4.0;

ShellVertex MakeShellVertex(float4 clip, float3 light, float2 uv, float shell)
{
    ShellVertex o;
    o.pos = clip;
    o.uv = uv;
    o.light = float4(light, 1.0);
    o.shell = shell / FurShells;
    return o;
}

ShellVertex FurShellVS(float4 pos, float3 normal, float2 uv, float shell)
{
    float3 pushed = pos.xyz + normalize(normal) * g_fShellDist * shell / FurShells;
    float3 worldNormal = mul(float4(normal, 0.0), World).xyz;
    return MakeShellVertex(mul(float4(pushed, 1.0), WorldViewProj),
                           SunLight(worldNormal, SUN_LIGHT_DIRECTION_WS, SUN_LIGHT_AMBIENT,
                                    SUN_LIGHT_DIFFUSE),
                           uv, shell);
}

ShellVertex FurShell1VS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0)
{
    return FurShellVS(pos, normal, uv, 1.0);
}

ShellVertex FurShell2VS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0)
{
    return FurShellVS(pos, normal, uv, 2.0);
}

ShellVertex FurShell3VS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0)
{
    return FurShellVS(pos, normal, uv, 3.0);
}

ShellVertex FurShell4VS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0)
{
    return FurShellVS(pos, normal, uv, 4.0);
}

float4 FurShellColor(float2 uv, float4 light, float shell, float3 tint)
{
    clip(tex2D(HeightSampler, uv).r - shell);
    float3 shade = saturate(light.rgb * (0.6 + 0.4 * shell) + g_fBrightness);
    return float4(tex2D(BaseSampler, uv).rgb * tint * shade, g_fFurAlpha);
}

float4 FurShellPS(float2 uv : TEXCOORD0, float4 light : COLOR0, float shell : TEXCOORD1) : COLOR0
{
    return FurShellColor(uv, light, shell, ColorFur.rgb);
}

float4 NaturalFurShellPS(float2 uv : TEXCOORD0, float4 light : COLOR0,
                         float shell : TEXCOORD1) : COLOR0
{
    return FurShellColor(uv, light, shell, float3(1.0, 1.0, 1.0));
}

float4 FurBodyPS(float2 uv : TEXCOORD0, float4 light : COLOR0) : COLOR0
{
    float4 texel = tex2D(BaseSampler, uv);
    return float4(texel.rgb * ColorFur.rgb * light.rgb, texel.a);
}
