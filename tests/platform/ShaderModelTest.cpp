/*
 * Checks the register count that ShaderModel gives for pairs of shader version and register type.
 * A table holds version token, type and expected count; the loop builds a model from the token and
 * asks it for the count. Several rows expect zero, for register types that the given version does
 * not offer.
 */
#include "platform/d3d9/shader/ShaderOpcodeTable.h"

#include <gtest/gtest.h>

TEST(ShaderModel, RegisterCountsFollowTheModel)
{
    // D3DSPR_ADDR and D3DSPR_TEXTURE are the same number in the Direct3D headers, so the stage in
    // the version token has to decide: type 3 counts 1 in vs_1_1 but 4 in ps_1_3.
    const struct
    {
        DWORD version;
        DWORD type;
        UINT count;
    } cases[] = {
        {D3DVS_VERSION(1, 1), D3DSPR_TEMP, 12},       {D3DVS_VERSION(2, 1), D3DSPR_TEMP, 32},
        {D3DVS_VERSION(1, 1), D3DSPR_ADDR, 1},        {D3DVS_VERSION(3, 0), D3DSPR_RASTOUT, 0},
        {D3DVS_VERSION(2, 0), D3DSPR_OUTPUT, 8},      {D3DVS_VERSION(3, 0), D3DSPR_OUTPUT, 12},
        {D3DVS_VERSION(1, 1), D3DSPR_LOOP, 0},        {D3DVS_VERSION(2, 0), D3DSPR_LOOP, 1},
        {D3DVS_VERSION(2, 0), D3DSPR_PREDICATE, 0},   {D3DVS_VERSION(2, 1), D3DSPR_PREDICATE, 1},
        {D3DVS_VERSION(3, 0), D3DSPR_SAMPLER, 4},     {D3DVS_VERSION(2, 0), D3DSPR_COLOROUT, 0},
        {D3DPS_VERSION(1, 1), D3DSPR_TEMP, 2},        {D3DPS_VERSION(1, 4), D3DSPR_TEMP, 6},
        {D3DPS_VERSION(2, 0), D3DSPR_TEMP, 12},       {D3DPS_VERSION(2, 1), D3DSPR_TEMP, 32},
        {D3DPS_VERSION(1, 3), D3DSPR_TEXTURE, 4},     {D3DPS_VERSION(1, 4), D3DSPR_TEXTURE, 6},
        {D3DPS_VERSION(3, 0), D3DSPR_TEXTURE, 0},     {D3DPS_VERSION(3, 0), D3DSPR_INPUT, 10},
        {D3DPS_VERSION(3, 0), D3DSPR_CONST, 224},     {D3DPS_VERSION(2, 0), D3DSPR_CONSTINT, 0},
        {D3DPS_VERSION(2, 1), D3DSPR_CONSTBOOL, 16},  {D3DPS_VERSION(3, 0), D3DSPR_MISCTYPE, 2},
        {D3DPS_VERSION(2, 1), D3DSPR_LOOP, 0},        {D3DPS_VERSION(2, 0), D3DSPR_OUTPUT, 0},
        {D3DPS_VERSION(3, 0), D3DSPR_TEMPFLOAT16, 0},
    };
    for (const auto& c : cases)
    {
        // Each row gets a fresh model, so no count can come from the version before it.
        ShaderModel model;
        // A refused version ends the test, as its counts would mean nothing; a wrong count lets
        // the loop go on to the next row.
        ASSERT_TRUE(model.FromVersionToken(c.version)) << std::hex << c.version;
        EXPECT_EQ(model.RegisterCount(c.type), c.count)
            << std::hex << c.version << std::dec << " type " << c.type;
    }
}
