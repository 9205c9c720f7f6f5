#pragma once
// One service's part of a save game or location file: the service writes its
// own tags into the document and reads them back.

#include <cstdint>

class XMLDocument;

class LocationSection
{
public:
    virtual ~LocationSection() = default;

    // Writes the section at the document's current level; false when a write failed.
    virtual bool Save(XMLDocument& document) = 0;
    // Reads the section from the document's current level; version is the
    // file's. False when the section is missing or refused.
    virtual bool Load(XMLDocument& document, int32_t version) = 0;
};
