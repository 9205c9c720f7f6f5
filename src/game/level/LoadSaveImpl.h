#pragma once
// Writes the complete state of a park location into one XML document and
// reads it back: location files ".loc", save games ".sav" (which also carry
// the player's quests) and the older ".jyq" files, read but never written.
//
// A load reads and checks the whole file before the running park is touched:
// a file that is missing, damaged or refused leaves the park as it was. Names
// of locations never reach outside the folder they are given with.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <memory>

class PlayerDataLink;
class XMLDocument;

class LoadSaveImpl
{
public:
    // The version written into every file.
    static constexpr int32_t kFileVersion = 69;

    LoadSaveImpl();
    ~LoadSaveImpl();
    LoadSaveImpl(const LoadSaveImpl&) = delete;
    LoadSaveImpl& operator=(const LoadSaveImpl&) = delete;

    // Loads folder\name (name: a file name with extension, lower-cased first).
    bool LoadLocation(const WString& folder, const WString& name);
    // True when the park file at path can be loaded: readable, of this game and whole. A
    // refused file is logged; nothing of the running park is touched either way.
    bool CanLoadLocation(const WString& path) const;
    // Writes the current location to folder\name; withPlayerData adds the
    // player's quests. On failure the old file stays as it was.
    bool SaveLocation(const WString& folder, const WString& name, bool withPlayerData);
    // Reads an opened document; the lower-case extension selects the file kind.
    // Checks the whole document first and changes nothing when it is refused.
    bool Load(const WString& extension, XMLDocument& document);
    // Writes the location into a document opened for writing.
    bool Save(XMLDocument& document);

    // Which objects SaveObjects writes: those a save keeps (not NOSAVE, owned
    // by no user), or every object of the location, NOSAVE ones too (objects
    // owned by a user belong to the user's profile).
    enum class ObjectChoice
    {
        Saved,
        Location,
    };
    // Writes the "objects" tag into the document: the numbering counters, the
    // chosen objects in ascending id order, each in a tag numbered in that
    // order, then "size" and "geneamount". False when a write fails.
    static bool SaveObjects(XMLDocument& document, ObjectChoice choice);

    // The level name without its last "." and what follows.
    WString GetLevelBaseName() const;
    const WString& GetLevelName() const { return m_levelName; }
    // The digest of the world's objects as the last save wrote them or the
    // last load left them, before the park ran on; empty before either, and
    // kept only when asked for (it reads the whole world once more).
    void KeepStoredObjectsDigest(bool keep) { m_keepStoredDigest = keep; }
    const String& GetStoredObjectsDigest() const { return m_storedObjectsDigest; }
    void SetLevelName(const WString& name) { m_levelName = name; }
    const WString& GetFolder() const { return m_folder; }

    // Files are written in the "COMP" container while set.
    void SetCompress(bool compress);
    bool GetCompress() const;
    // Not owned; null while there is no user manager.
    void SetPlayerData(PlayerDataLink* playerData) { m_playerData = playerData; }
    // Destroys the document; loads and saves fail afterwards.
    void Release();

    // The characters after the last "." of the last path component.
    static WString GetExtension(const WString& name);
    // The "game" tags of the files the game reads: "jyq2", "jyq3" and "qx1".
    static bool IsAcceptedGame(const String& game);

private:
    bool BuildPath(const WString& folder, const WString& name, WString& path) const;
    // Keeps the digest of the world's objects when asked to.
    void KeepDigest();

    std::unique_ptr<XMLDocument> m_document;
    WString m_levelName;
    String m_storedObjectsDigest;
    bool m_keepStoredDigest = false;
    WString m_folder;
    PlayerDataLink* m_playerData = nullptr;
};

inline LoadSaveImpl& LOADSAVE()
{
    return Singleton<LoadSaveImpl>::Instance();
}
