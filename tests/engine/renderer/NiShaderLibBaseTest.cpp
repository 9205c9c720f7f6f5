/*
 * Checks what a bare NiShaderLibBase holds and returns: its own copy of the name, a renderer
 * pointer and a counted reference to its description. Reference counts are read after each
 * assignment to show when the library takes and drops its share.
 */
#include "engine/renderer/shaderdesc/NiShaderLibBase.h"
#include "engine/renderer/FakeDX9Renderer.h"

#include <gtest/gtest.h>

TEST(NiShaderLibBase, StartsWithCopiedNameAndNoRendererOrDescription)
{
    char name[] = "NSBShaderLib";
    NiShaderLibBasePtr library = new NiShaderLibBase(name);
    name[0] = 'X';
    EXPECT_STREQ(library->GetName(), "NSBShaderLib");
    EXPECT_EQ(library->GetRenderer(), nullptr);
    EXPECT_EQ(library->GetDescription(), nullptr);
    EXPECT_EQ(library->GetShader(nullptr, "water", 0), nullptr);
    EXPECT_EQ(library->GetLibraryValue(1, nullptr), 0u);

    FakeDX9Renderer renderer;
    library->SetRenderer(&renderer);
    EXPECT_EQ(library->GetRenderer(), &renderer);
}

TEST(NiShaderLibBase, DescriptionIsCountedAndReassigningItChangesNoCount)
{
    NiShaderLibraryDescPtr first = new NiShaderLibraryDesc;
    NiShaderLibraryDescPtr second = new NiShaderLibraryDesc;
    NiShaderLibBasePtr library = new NiShaderLibBase("lib");

    library->SetDescription(first);
    EXPECT_EQ(library->GetDescription(), first.Get());
    // One count is the local pointer and one the library. Setting the same description again must
    // leave it at 2.
    EXPECT_EQ(first->GetRefCount(), 2u);
    library->SetDescription(first);
    EXPECT_EQ(first->GetRefCount(), 2u);

    library->SetDescription(second);
    EXPECT_EQ(first->GetRefCount(), 1u);
    EXPECT_EQ(second->GetRefCount(), 2u);
    library = nullptr;
    EXPECT_EQ(second->GetRefCount(), 1u);
}
