// Post-processing: "Simple" copies the rendered frame onto the screen; the
// others are the passes of bloom, depth of field, god rays, volume light and
// the depth edges. The blur
// passes themselves ("BlurX", "BlurY") live with the screen filters. The
// intermediate passes draw into small square targets; the composites
// ("Bloom", "DepthOfField", "GodRays_Streaks") blend their result over the
// back buffer, as does the volume light's "VolumeLight_Scene".
float g_fContrast : GLOBAL = 1.0;
float g_fBrightness : GLOBAL = 0.0;
float g_fLuminance : GLOBAL = 1.0;
float g_fThreshold : GLOBAL = 0.5;
float g_fOffset : GLOBAL = 0.5;

float g_fNear : GLOBAL = 1.0;
float3 g_SceneCameraPosition : GLOBAL = {0.0, 0.0, 0.0};
float3 g_SceneCameraDirection : GLOBAL = {0.0, 1.0, 0.0};
float4x4 matBaseView_WVP : GLOBAL;
float4x4 matBaseView_WVPInv : GLOBAL;

float g_fDOFfocusAreaHalf : GLOBAL = 500.0;
float g_fDOFnearFading : GLOBAL = 1000.0;
float g_fDOFfarFading : GLOBAL = 2000.0;
float g_fDOFmaxBlur : GLOBAL = 1.0;
float g_fDOFfocusDistance : GLOBAL = 1500.0;
bool g_bAutoFocus : GLOBAL = false;

float3 g_LightForward : GLOBAL = {-0.5, -0.5, -0.7};
float g_InvSamplingRate : GLOBAL = 1.5;
float g_MaxTraceDistance : GLOBAL = 2000.0;
float fDensity : GLOBAL = 0.95;
float fWeight : GLOBAL = 0.85;
float fDecay : GLOBAL = 0.95;
float fExposure : GLOBAL = 0.05;

texture Frame < string NTM = "base"; >;
sampler2D FrameSampler = sampler_state
{
    Texture = <Frame>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};

// The depth pass's texture (depth of field) or the scene copy (god-ray mask).
texture Extra < string NTM = "shader"; int NTMIndex = 0; >;
sampler2D ExtraSampler = sampler_state
{
    Texture = <Extra>;
    MinFilter = POINT;
    MagFilter = POINT;
    AddressU = CLAMP;
    AddressV = CLAMP;
};

struct ScreenVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
};

ScreenVertex ScreenVS(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    ScreenVertex o;
    o.pos = pos;
    o.uv = uv;
    return o;
}

float4 CopyPS(float2 uv : TEXCOORD0) : COLOR0
{
    return tex2D(FrameSampler, uv);
}

// Keeps what is brighter than the threshold, scaled by the luminance.
float4 BrightPassPS(float2 uv : TEXCOORD0) : COLOR0
{
    float3 colour = tex2D(FrameSampler, uv).rgb;
    float3 bright = max(colour * g_fLuminance - g_fThreshold, 0.0);
    return float4(bright / (g_fOffset + bright), 1.0);
}

// The blurred highlights, with contrast and brightness, added to the frame.
float4 BloomPS(float2 uv : TEXCOORD0) : COLOR0
{
    float3 glow = tex2D(FrameSampler, uv).rgb;
    return float4(saturate((glow - 0.5) * g_fContrast + 0.5 + g_fBrightness) * glow, 1.0);
}

// The world position of a screen point at a depth of the depth pass.
float3 WorldAt(float2 uv, float depth)
{
    float4 clip = float4(uv.x * 2.0 - 1.0, 1.0 - uv.y * 2.0, depth, 1.0);
    float4 world = mul(clip, matBaseView_WVPInv);
    return world.xyz / max(abs(world.w), 0.00001);
}

float DistanceAt(float2 uv)
{
    return length(WorldAt(uv, tex2D(ExtraSampler, uv).r) - g_SceneCameraPosition);
}

// The blurred frame over the sharp one, the more the farther a point lies
// outside the focus area.
float4 DepthOfFieldPS(float2 uv : TEXCOORD0) : COLOR0
{
    float focus = g_fDOFfocusDistance;
    if (g_bAutoFocus)
    {
        focus = DistanceAt(float2(0.5, 0.5));
    }
    float distance = DistanceAt(uv);
    float nearBlur = saturate((focus - g_fDOFfocusAreaHalf - distance) / max(g_fDOFnearFading, 1.0));
    float farBlur = saturate((distance - focus - g_fDOFfocusAreaHalf) / max(g_fDOFfarFading, 1.0));
    float blur = saturate(max(nearBlur, farBlur) * g_fDOFmaxBlur);
    return float4(tex2D(FrameSampler, uv).rgb, blur);
}

// The sky seen towards the sun: the scene copy where the depth pass drew
// nothing, weighted by how closely the view ray follows the light back.
float4 GodRaysMaskPS(float2 uv : TEXCOORD0) : COLOR0
{
    float depth = tex2D(FrameSampler, uv).r;
    float3 ray = normalize(WorldAt(uv, 1.0) - g_SceneCameraPosition);
    float facing = saturate(dot(ray, -normalize(g_LightForward)));
    float sky = depth >= 0.9999 || depth <= 0.0 ? 1.0 : 0.0;
    return float4(tex2D(ExtraSampler, uv).rgb * sky * facing * facing, 1.0);
}

// Light streaks: the mask sampled along the line towards the sun's point on
// the screen, each step weaker by the decay.
float4 GodRaysStreaksPS(float2 uv : TEXCOORD0) : COLOR0
{
    float4 sun = mul(float4(g_SceneCameraPosition - normalize(g_LightForward) * g_MaxTraceDistance,
                            1.0),
                     matBaseView_WVP);
    float2 sunUV = float2(sun.x / sun.w * 0.5 + 0.5, 0.5 - sun.y / sun.w * 0.5);
    float2 step = (uv - sunUV) * fDensity / (16.0 * g_InvSamplingRate);
    float2 at = uv;
    float3 sum = 0;
    float fall = 1.0;
    for (int i = 0; i < 16; i++)
    {
        at -= step;
        sum += tex2D(FrameSampler, at).rgb * fall * fWeight;
        fall *= fDecay;
    }
    return float4(sum * fExposure * (sun.w > 0.0 ? 1.0 : 0.0), 1.0);
}

// Light scattered along the view ray: the longer the ray runs through the
// air before it meets the scene (up to the trace distance) and the closer it
// looks towards the sun, the more light it gathers.
float4 VolumeLightCalculatePS(float2 uv : TEXCOORD0) : COLOR0
{
    float traced = min(DistanceAt(uv), g_MaxTraceDistance) / max(g_MaxTraceDistance, 1.0);
    float3 ray = normalize(WorldAt(uv, 1.0) - g_SceneCameraPosition);
    float facing = saturate(dot(ray, -normalize(g_LightForward)));
    float gathered = traced * (0.25 + 0.75 * facing * facing) * fDensity;
    return float4(gathered, gathered, gathered, 1.0);
}

// The gathered light, added over the frame.
float4 VolumeLightScenePS(float2 uv : TEXCOORD0) : COLOR0
{
    return float4(tex2D(FrameSampler, uv).rgb * fExposure, 1.0);
}

// One where the depth jumps between a pixel and its right or lower neighbour
// by more than the threshold's share of its own distance, zero elsewhere.
float4 DepthDiscontinuitiesPS(float2 uv : TEXCOORD0) : COLOR0
{
    float2 texel = float2(1.0 / 512.0, 1.0 / 512.0);
    float here = DistanceAt(uv);
    float right = DistanceAt(uv + float2(texel.x, 0.0));
    float below = DistanceAt(uv + float2(0.0, texel.y));
    float jump = max(abs(right - here), abs(below - here));
    float edge = jump > here * g_fThreshold * 0.1 ? 1.0 : 0.0;
    return float4(edge, edge, edge, 1.0);
}

technique Simple < string shadername = "Simple"; >
{
    pass
    {
        VertexShader = compile vs_2_0 ScreenVS();
        PixelShader = compile ps_2_0 CopyPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
    }
}

technique BrightPassFilter < string shadername = "BrightPassFilter"; >
{
    pass
    {
        VertexShader = compile vs_2_0 ScreenVS();
        PixelShader = compile ps_2_0 BrightPassPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = false;
    }
}

technique Bloom < string shadername = "Bloom"; >
{
    pass
    {
        VertexShader = compile vs_2_0 ScreenVS();
        PixelShader = compile ps_2_0 BloomPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique DepthOfField < string shadername = "DepthOfField"; >
{
    pass
    {
        VertexShader = compile vs_2_0 ScreenVS();
        PixelShader = compile ps_2_0 DepthOfFieldPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
    }
}

technique GodRays_Mask < string shadername = "GodRays_Mask"; >
{
    pass
    {
        VertexShader = compile vs_2_0 ScreenVS();
        PixelShader = compile ps_2_0 GodRaysMaskPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = false;
    }
}

technique GodRays_Streaks < string shadername = "GodRays_Streaks"; >
{
    pass
    {
        VertexShader = compile vs_2_0 ScreenVS();
        PixelShader = compile ps_2_0 GodRaysStreaksPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique VolumeLight_Calculate < string shadername = "VolumeLight_Calculate"; >
{
    pass
    {
        VertexShader = compile vs_2_0 ScreenVS();
        PixelShader = compile ps_2_0 VolumeLightCalculatePS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
    }
}

technique VolumeLight_Scene < string shadername = "VolumeLight_Scene"; >
{
    pass
    {
        VertexShader = compile vs_2_0 ScreenVS();
        PixelShader = compile ps_2_0 VolumeLightScenePS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique ComputeDepthDiscontinuities < string shadername = "ComputeDepthDiscontinuities"; >
{
    pass
    {
        VertexShader = compile vs_2_0 ScreenVS();
        PixelShader = compile ps_2_0 DepthDiscontinuitiesPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
    }
}
