#pragma once
// Object sets: groups of game objects stored in a file of their own ("qvo"
// documents) so the whole group can be placed again as one unit. Loading
// gives the members new ids and re-links parents within the set; containers
// are never stored inside a set.

#include "core/Strings.h"
#include "park/world/ObjectSetManagerLink.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class XMLDocument;

class ObjectSetManager : public ObjectSetManagerLink
{
public:
    ObjectSetManager();
    ~ObjectSetManager() override;
    ObjectSetManager(const ObjectSetManager&) = delete;
    ObjectSetManager& operator=(const ObjectSetManager&) = delete;

    // Replaces the document with a new one; true.
    bool CreateDocument();
    void ReleaseDocument();
    void SetCompress(bool compress);
    // The folders searched for sets named by container objects.
    void SetSetFolders(WStringList folders) { m_setFolders = std::move(folders); }

    // Writes the objects of ids (ascending) to path; on failure the old file
    // at path stays as it was.
    bool SaveSet(const WString& path, const WString& setName,
                 const std::set<uint32_t>& ids) override;
    // Creates the objects of the set file under new ids, appended to newIds.
    bool LoadSet(std::vector<uint32_t>& newIds, const WString& setName,
                 const WString& path) override;
    // Removes every object listed in the container's OBJECTSETIDLIST.
    void RemoveSetMembers(uint32_t containerId);

    // The set folder\name".set" in the first set folder that holds it.
    bool LoadObjectSet(std::vector<uint32_t>& ids, const WString& name,
                       const WString& folder) override;
    void RemoveObjectSet(uint32_t setObjectId) override { RemoveSetMembers(setObjectId); }

private:
    std::unique_ptr<XMLDocument> m_document;
    bool m_compress = false;
    WStringList m_setFolders;
};
