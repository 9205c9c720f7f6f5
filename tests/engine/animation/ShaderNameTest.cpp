/*
 * Checks that a shader without usable name text reports a null name, whether the name came from
 * the constructor or from SetName.
 */
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/render/NiShader.h"

#include <gtest/gtest.h>

TEST(ShaderName, AnEmptyTextLeavesTheNameNullAsANullTextDoes)
{
    NiRefPtr<NiShader> shader = new NiShader("", 3);
    EXPECT_EQ(shader->GetName(), nullptr);
    shader->SetName("Skinned");
    EXPECT_STREQ(shader->GetName(), "Skinned");
    shader->SetName("");
    EXPECT_EQ(shader->GetName(), nullptr);
    shader->SetName(nullptr);
    EXPECT_EQ(shader->GetName(), nullptr);
}
