#pragma once
// Verifies that the data files a version file lists under "hkfiles" are
// unchanged: their SHA-1 digest texts, followed by the digest text of the
// version file's lower-cased base name, must equal its "hk" text exactly.

#include "core/Strings.h"

#include <string_view>

class IniFile;

// On a pass the digest texts of the listed files are added to digests.
bool CheckVersionFileIntegrity(IniFile& versionFile, StringList* digests = nullptr);

// The fingerprint text of the files and a version-file name; false when a
// file cannot be read, lies outside the working folder, or the name is empty.
// The files' own digest texts are added to digests when given.
bool ComputeFingerprint(const StringList& files, std::u16string_view versionFilePath,
                        String& fingerprint, StringList* digests = nullptr);
