#pragma once
// The generated files of the park railway: the models of its station, track
// piece, signal, engine and car, with the moving parts keyframed (the
// engine's wheels, the station clock's hand, the signal's arm) on the
// object's animation time, and their build menu icons.

#include <string>
#include <vector>

namespace gameassets {

struct GeneratedFile
{
    std::string path; // below the data folder
    std::string bytes;
};

// Each model is read back through the engine's reader before it is handed
// out; an empty list means one of them was refused.
std::vector<GeneratedFile> RideModelFiles();
std::vector<GeneratedFile> RideIconFiles();

} // namespace gameassets
