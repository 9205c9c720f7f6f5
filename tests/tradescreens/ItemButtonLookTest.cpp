#include "gui/LayoutTestSupport.h"
#include "gui/widgets/Picture.h"
#include "tradescreens/items/ItemButtonDressing.h"

#include <memory>
#include <optional>

namespace {

// The build menu reads its grids' look from template pictures and then deletes
// them: the look must keep the textures alive on its own, and let go of them
// when it goes.
class ItemButtonLookTest : public guitest::LayoutTest
{
};

TEST_F(ItemButtonLookTest, ALookKeepsItsTemplatesTexturesAfterTheTemplatesAreDeleted)
{
    GuiTexture* cellTexture = textures.AddFile(u"cell.png", 64, 64);
    GuiTexture* selectionTexture = textures.AddFile(u"selection.png", 64, 64);
    auto cell = std::make_unique<gui::Picture>(nullptr);
    auto selection = std::make_unique<gui::Picture>(nullptr);
    cell->SetTexture(u"cell.png", 0.0f, 0.0f, 1.0f, 1.0f);
    selection->SetTexture(u"selection.png", 0.0f, 0.0f, 1.0f, 1.0f);
    ASSERT_EQ(cell->GetTexture(), cellTexture);
    ASSERT_EQ(selection->GetTexture(), selectionTexture);

    std::optional<ItemButtonLook> look = LookOfTemplates(*cell, *selection);
    const ItemButtonLook copy = *look;
    cell.reset();
    selection.reset();
    EXPECT_EQ(look->texture.Get(), cellTexture);
    EXPECT_EQ(cellTexture->GetRefCount(), 2) << "the look and its copy";
    EXPECT_EQ(selectionTexture->GetRefCount(), 2) << "the look and its copy";
    look.reset();
    EXPECT_EQ(cellTexture->GetRefCount(), 1) << "the copy";
    EXPECT_EQ(copy.selectionTexture.Get(), selectionTexture);
}

} // namespace
