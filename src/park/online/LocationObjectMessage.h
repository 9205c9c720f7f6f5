#pragma once
// The object messages of the online mode that park objects fill: updates of
// variables between clients and the location service, and the destruction of
// an object on every client.

#include "core/Strings.h"
#include "objects/variables/HashKey.h"

#include <cstdint>
#include <vector>

struct LocationObjectMessage
{
    enum class Kind
    {
        // From the location service to clients: object id, server id, entries.
        ClientUpdateLocationObject,
        // From a client to the location service: object id, entries.
        LocationServiceUpdateObject,
        // From the location service to clients: server id, object id.
        ClientDestroyLocationObject,
        // From a client to the location service: record and folder names of a
        // build item to create for the client's user.
        LocationServiceCreateObject,
        // From a client to the location service: object id of an object to remove.
        LocationServiceDestroyObject,
    };

    // Type codes of the entries: the message carries the current value of the
    // variable each entry names.
    static constexpr uint8_t kBool = 0;
    static constexpr uint8_t kUShort = 4;
    static constexpr uint8_t kLong = 5;
    static constexpr uint8_t kULong = 6;
    static constexpr uint8_t kFloat = 8;
    static constexpr uint8_t kAnimCode = 10;
    static constexpr uint8_t kPoint = 12;
    static constexpr uint8_t kPosition = 13;
    static constexpr uint8_t kString = 14;
    // The object's path; its changed flag is the object's path-changed flag.
    static constexpr uint8_t kPathPointer = 31;
    static constexpr uint8_t kULongList = 22;

    struct Entry
    {
        uint8_t type = 0;
        HashKey key = 0;
        bool operator==(const Entry&) const = default;
    };

    Kind kind = Kind::ClientUpdateLocationObject;
    uint32_t objectId = 0;
    uint32_t serverId = 0;
    std::vector<Entry> entries;
    // The record of a LocationServiceCreateObject.
    WString recordName;
    WString folderName;

    void AddEntry(uint8_t type, HashKey key) { entries.push_back({type, key}); }
};
