#pragma once
// The generated files of the rides: the models of the park railway's
// station, track piece, signal, engine and car, of the coaster's station,
// track piece and car, of the boat house and its swan boat and of the
// balloon field and its balloon, with the
// moving parts keyframed (the vehicles' wheels, the station clock's hand, the
// signal's arm) on the object's animation time, and their build menu icons.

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
