#pragma once
// The park's animals: the goat and the pony, each a skinned four-legged actor
// of a KFM file over its model NIF with its own KF files, covered by a coat
// texture carried inside the model. Beside the model lie the maps the game
// finds by the animal's name: "<name>_f" (the heights of the fur's strands,
// which gives the actor the fur shader when fur is switched on) and
// "<name>_n" (a flat normal map, the skinning shader when it is off), and the
// folder's shared fur texture "fur".

#include "SkinnedActor.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gameassets {

// Every animation that the animals' actors carry.
const std::vector<ActorAnimation>& AnimalAnimations();

// The model of one animal by its record name; null for a name that is no animal.
NiNodePtr BuildAnimalModel(const std::string& name);

// Writes the animals below the cast root through the writer; false when a
// file did not read back or could not be written.
bool WriteAnimalModels(const std::filesystem::path& cast, const FileWriter& write);

} // namespace gameassets
