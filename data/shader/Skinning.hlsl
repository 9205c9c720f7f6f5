// Skinning on the GPU: each vertex is moved by up to four bones of its skin
// partition, weighted by its blend weights. The engine sends the partition's
// bones as world-space 4 x 3 matrices ("BoneMatrix3"); the fourth weight is
// what the first three leave.
float4x3 Bones[30] : BoneMatrix3;
float4x4 ViewProj : ViewProjection;

// The world-space position of a skinned vertex.
float3 SkinnedPosition(float4 pos, float3 weights, float4 indices)
{
    int4 bone = D3DCOLORtoUBYTE4(indices);
    float4 w = float4(weights, 1.0 - weights.x - weights.y - weights.z);
    float3 world = mul(pos, Bones[bone.x]) * w.x;
    world += mul(pos, Bones[bone.y]) * w.y;
    world += mul(pos, Bones[bone.z]) * w.z;
    world += mul(pos, Bones[bone.w]) * w.w;
    return world;
}

// The world-space direction of a skinned normal (or tangent).
float3 SkinnedDirection(float3 direction, float3 weights, float4 indices)
{
    int4 bone = D3DCOLORtoUBYTE4(indices);
    float4 w = float4(weights, 1.0 - weights.x - weights.y - weights.z);
    float3x3 blended = (float3x3)Bones[bone.x] * w.x + (float3x3)Bones[bone.y] * w.y +
                       (float3x3)Bones[bone.z] * w.z + (float3x3)Bones[bone.w] * w.w;
    return normalize(mul(direction, blended));
}
