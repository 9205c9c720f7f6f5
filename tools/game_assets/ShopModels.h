#pragma once
// The models of the shops, facilities, decorations and doors, each a list of
// coloured boxes, and their build menu icons drawn from the same boxes.

#include "ModelBuilder.h"
#include "PictureWriter.h"

#include <vector>

namespace gameassets {

struct BoxModel
{
    // Below the cast root, without ".nif": "objects/<data folder>/<record>".
    const char* path;
    std::vector<Box> boxes;
    // The surface material that covers the boxes in the game ("rock", "wood"),
    // or none: then the boxes' colours show. The icon always shows the colours.
    const char* surface = nullptr;
};

// Every model of the family, in a fixed order.
const std::vector<BoxModel>& ShopModels();

// The goods the shops sell have icons and no models: "item/<record>".
const std::vector<BoxModel>& ShopGoods();

// A build category's icon shows one of its models.
struct CategoryIcon
{
    const char* category;
    const char* model; // a path of ShopModels()
};
const std::vector<CategoryIcon>& ShopCategoryIcons();

// The boxes seen from the front right and above, shaded by a light from the
// front left, fitted into a square of the given side; clear around them.
Image BoxIcon(const std::vector<Box>& boxes, uint32_t side);

} // namespace gameassets
