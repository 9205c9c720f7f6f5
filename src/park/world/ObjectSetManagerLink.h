#pragma once
// What park objects need of the object-set files: loading the objects of a
// set when an object-set object is created, and removing them with it.

#include "core/Strings.h"

#include <cstdint>
#include <set>
#include <vector>

class ObjectSetManagerLink
{
public:
    virtual ~ObjectSetManagerLink() = default;

    // Loads the set file, creates its objects and stores their ids in ids.
    // False on failure; the loader logs why.
    virtual bool LoadObjectSet(std::vector<uint32_t>& ids, const WString& name,
                               const WString& folder) = 0;
    // Removes the objects listed in the OBJECTSETIDLIST of the set object.
    virtual void RemoveObjectSet(uint32_t setObjectId) = 0;
    // Writes the objects of ids to the set file at path; on failure the old
    // file stays as it was.
    virtual bool SaveSet(const WString& path, const WString& setName,
                         const std::set<uint32_t>& ids) = 0;
    // Creates the objects of the set file at path under new ids, appended to newIds.
    virtual bool LoadSet(std::vector<uint32_t>& newIds, const WString& setName,
                         const WString& path) = 0;
};
