#pragma once
// The build-menu icons of the park's animals, and the models and icons of
// their enclosures (fence pieces, gate, water and feed troughs) and of the
// plants with their blossoms and fruit, built from coloured boxes like the
// other generated models.

#include "ModelBuilder.h"

#include <functional>
#include <string>
#include <vector>

namespace gameassets {

struct NatureModel
{
    // Below the cast root, without ".nif": "objects/<folder>/<record>".
    std::string path;
    std::function<void(ModelBuilder&)> build;
};

// What an icon draws: the outline of the thing in its colour.
enum class IconShape
{
    Animal,
    Trough,
    Fence,
    Gate,
    Flower,
    Tree,
    Hedge,
    Person,
};

struct NatureIcon
{
    // "<folder>/<record>": the icon lies at "menu/icon/<folder>/<record>.png"; a
    // build category's icon has no folder.
    std::string path;
    NiColorA colour;
    IconShape shape;
};

std::vector<NatureModel> NatureModels();
// One icon for every record a player buys: the animals, the fence tools, the
// plants and the staff; and the icons of the plants' and fences' build
// categories.
std::vector<NatureIcon> NatureIcons();

} // namespace gameassets
