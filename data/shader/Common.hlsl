// Helpers shared by the effects. Parameters stay in the effect files, where
// the engine finds them; these functions take what they need as arguments.

// The sun's light on a surface: ambient plus diffuse by the angle between the
// surface normal and the direction towards the sun.
float3 SunLight(float3 normal, float3 sunDirection, float4 ambient, float4 diffuse)
{
    float lit = saturate(dot(normalize(normal), -normalize(sunDirection)));
    return saturate(ambient.rgb + diffuse.rgb * lit);
}

// The depth a shadow-map pass writes: the clip-space depth.
float4 DepthColor(float depth)
{
    return float4(depth, depth, depth, 1.0);
}

