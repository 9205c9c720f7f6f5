#pragma once
// The people of the generated data tree: visitors in three looks and the
// three staff kinds, each a skinned actor of a KFM file over its model NIF
// and one KF file per animation, and the staff hut and the litter they use.

#include "ModelBuilder.h"
#include "SkinnedActor.h"

#include "engine/main/scene/NiNode.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gameassets {

// Every animation that the people's actors carry.
const std::vector<ActorAnimation>& PeopleAnimations();

// The model of one actor (the record name of a visitor or staff kind): its
// root node named after it over the skeleton and the skinned shape "hd";
// null for a name that is none of the people.
NiNodePtr BuildPersonModel(const std::string& name);

// The standing body of a visitor look or staff kind, in its colours: "<folder>/<record>",
// the path of its icon below "menu/icon".
struct PersonIcon
{
    std::string path;
    std::vector<Box> boxes;
};
std::vector<PersonIcon> PeopleIcons();

// Writes the people below the cast root through the writer; false when a
// file did not read back or could not be written.
bool WritePeopleModels(const std::filesystem::path& cast, const FileWriter& write);

} // namespace gameassets
