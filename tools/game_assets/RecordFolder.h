#pragma once
// The object records the levels are built from: the data service reads the
// record folder (its type table and records) as the game does, and a new game
// object gets its record's variables and then those the game's variable
// schema adds for them, so that a level holds every variable the game reads
// back when it loads the level. The English texts of the data tree's "text"
// folder, beside the record folder, name the objects as the game names them.

#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodeTableView.h"
#include "ai/codes/NeedCodes.h"
#include "core/LanguageImpl.h"
#include "objects/GameObject.h"
#include "objects/RecordFolderReader.h"
#include "parkdata/AppGameObject.h"
#include "platform/win32/FileSystem.h"

#include <filesystem>

namespace gameassets {

// False when the folder's records, the texts or the code tables cannot be read.
inline bool UseRecordFolder(const std::filesystem::path& records)
{
    const WString texts(platform::FromHostPath((records.parent_path() / "text").string()));
    if (!ReadRecordFolder(records) || !LANGUAGE().Load(u"en", {texts}, false) ||
        !AnimCodes::Build() || !NeedCodes::Build())
    {
        return false;
    }
    // The schema gives actors their need variables from the need table.
    static const NeedCodeTableView needTable;
    AppGameObject::Services services = AppGameObject::GetServices();
    services.needs = &needTable;
    AppGameObject::SetServices(services);
    GameObject::SetVariableHook(
        [](GameObject& object) { return AppGameObject::AddApplicationVariables(&object); });
    return true;
}

} // namespace gameassets
