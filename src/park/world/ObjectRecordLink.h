#pragma once
// The game recording as the actor helpers and the replay state use it:
// whether a game is being recorded or replayed, the record of an object's
// changed variables, and the playing of a recorded game.

#include "core/Strings.h"
#include "park/online/LocationObjectMessage.h"

#include <cstdint>
#include <vector>

class ObjectRecordLink
{
public:
    virtual ~ObjectRecordLink() = default;

    virtual bool IsRecording() const = 0;
    // While a recorded game is played back the recorded updates drive the
    // objects, so the helpers write nothing of their own.
    virtual bool IsReplaying() const = 0;
    // Writes the record of the object's changed variables, stamped with the AI
    // clock's tick; false (nothing written) while replaying, when not
    // recording or when the list is empty.
    virtual bool AddObjectRecord(uint32_t objectId,
                                 const std::vector<LocationObjectMessage::Entry>& entries) = 0;
    // Loads folder\name (".rec" added unless the lower-cased extension is "rec"):
    // the save game, then the data flow. False only when the file cannot be opened.
    virtual bool OpenRecord(const WString& name, const WString& folder) = 0;
    // Starts playing the opened recording; true.
    virtual bool StartReplay() = 0;
    // Empties the stream, closes the document, stops recording and replaying; true.
    virtual bool Reset() = 0;
};
