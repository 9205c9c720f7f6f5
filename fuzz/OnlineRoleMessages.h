#pragma once
// The services and the message registry that the online fuzz targets read with: quiet
// services, and the messages of both roles registered once per process.
#include "FuzzSupport.h"
#include "core/files/FolderRelations.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "online/messages/NetMessageFactory.h"
#include "online/messages/RoleMessages.h"

namespace fuzzing {

// False when the registry could not be filled; the target then reads nothing.
inline bool PrepareRoleMessages()
{
    QuietServices<DataImpl, HashKeyCache, GameObjectManager, NetMessageFactory, FolderRelations>();
    static const bool ready = [] {
        NetMessageFactory::Initialize();
        RegisterClientMessages();
        RegisterLocationServiceMessages();
        return true;
    }();
    return ready;
}

} // namespace fuzzing
