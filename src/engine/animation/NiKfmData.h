#pragma once
// The description of an actor read from a KFM file: the NIF file with its
// model and the model's root node, the actor's sequences (each an id naming
// one animation of a KF file) with the transitions between them, and layer
// groups. Two forms are read, a keyword text form and a binary form; the
// first line names the form and its version.
//
// Everything in the file is outside data: counts and lengths are checked
// against what the file holds, chains that expand without end are refused,
// and with a cast root set, a model or KF path that would leave it is not
// given out.

#include "engine/animation/NiKfmLayerGroup.h"
#include "engine/animation/NiKfmSequenceInfo.h"

#include <string>
#include <vector>

class NiByteStream;

// The sequence id that names no sequence.
inline constexpr int32_t InvalidSequenceID = -2;

class NiKfmData : public NiRefObject
{
public:
    enum KFM_RC : int32_t
    {
        KFM_SUCCESS = 0,
        KFM_ERR_SEQUENCE = 2,
        KFM_ERR_NO_TRANSITION = 3,
        KFM_ERR_TRANSITION_TYPE = 4,
        KFM_ERR_NULL_TEXT_KEYS = 6,
        KFM_ERR_CHAIN_CYCLE = 10,
        KFM_ERR_LAYER_GROUP = 11,
        KFM_ERR_FILE_IO = 13,
        KFM_ERR_FILE_FORMAT = 14,
        KFM_ERR_FILE_VERSION = 15
    };
    // An expanded chain longer than this is a cycle.
    static constexpr size_t MaxChainEntries = 1000;

    explicit NiKfmData(const char* basePath = nullptr);

    // Fills the data from the file; the file's folder becomes the base path.
    KFM_RC LoadFile(const char* path);
    // The same from an open stream; the path gives the base path and names
    // the file in log entries (either may be null).
    KFM_RC LoadFromStream(NiByteStream& stream, const char* path);

    KFM_RC AddSequence(int32_t sequenceID, const char* name, const char* kfFile, int32_t animIndex);
    KFM_RC AddTransition(int32_t sourceID, int32_t destinationID, int32_t type, float duration);
    KFM_RC AddChainStep(int32_t sourceID, int32_t destinationID, int32_t stepID, float duration);
    KFM_RC AddBlendPair(int32_t sourceID, int32_t destinationID, const char* startKey,
                        const char* targetKey);
    KFM_RC AddLayerGroup(int32_t groupID, const char* name);
    KFM_RC AddLayerMember(int32_t groupID, int32_t sequenceID, int32_t priority, float weight,
                          float easeIn, float easeOut, int32_t synchronizeID);

    NiKfmSequenceInfo* GetSequence(int32_t sequenceID) const;
    NiKfmTransition* GetTransition(int32_t sourceID, int32_t destinationID) const;
    // KFM_ERR_SEQUENCE when the source has no entry, leaving the flag as it
    // was; otherwise KFM_SUCCESS, with the flag telling whether a transition
    // leads to the destination.
    KFM_RC HasTransition(int32_t sourceID, int32_t destinationID, bool& hasTransition) const;
    // Every sequence id in map order.
    std::vector<int32_t> GetSequenceIDs() const;
    NiKfmLayerGroup* GetLayerGroup(int32_t groupID) const;
    NiKfmTransition& GetDefaultSyncTransition() { return *m_spDefaultSync; }
    NiKfmTransition& GetDefaultNonSyncTransition() { return *m_spDefaultNonSync; }

    const char* GetBasePath() const { return m_kBasePath.empty() ? nullptr : m_kBasePath.c_str(); }
    void SetBasePath(const char* path) { m_kBasePath = path ? path : ""; }
    // The folder under which every model and KF path must stay; none by
    // default.
    void SetCastRoot(const char* root) { m_kCastRoot = root ? root : ""; }
    const char* GetModelPath() const { return m_pcModelPath.get(); }
    const char* GetModelRoot() const { return m_pcModelRoot.get(); }

    // The path made absolute against the base path; null when it is
    // missing, relative without a base path, or leaves the cast root. The
    // text stays valid until the next call.
    const char* GetFullModelPath();
    const char* GetFullKfPath(int32_t sequenceID);
    const char* MakeFullPath(const char* path);

    // Appends the ids a chain passes through, source and destination
    // included; stops growing past MaxChainEntries.
    void ExpandChain(int32_t sourceID, int32_t destinationID, const NiKfmTransition& transition,
                     std::vector<int32_t>& ids) const;
    bool IsChainValid(int32_t sourceID, int32_t destinationID,
                      const NiKfmTransition& transition) const;

private:
    class Reader;

    KFM_RC ReadText(Reader& reader, uint32_t version, bool olderHeader);
    KFM_RC ReadBinary(Reader& reader, uint32_t version);
    // Calls visit(sourceID, destinationID, transition) for each chain
    // transition until it returns false; false when it did.
    template <class Visit> bool VisitChains(Visit&& visit) const;
    // A chain step of -1.0 before a blend that starts at "end" is left at
    // once.
    void ResolveChainEnds();
    // With a cast root: whether the full path stays below it.
    bool StaysUnderCastRoot(const char* fullPath) const;
    // MakeFullPath, refused with a log entry when it leaves the cast root.
    const char* FullPathUnderCastRoot(const char* path, const char* what);
    KFM_RC Refuse(KFM_RC code, const char* reason) const;
    // The transition between the two ids when it is of the type.
    KFM_RC FindTransitionOfType(int32_t sourceID, int32_t destinationID, int32_t type,
                                NiKfmTransition*& transition) const;

    std::string m_kBasePath;
    std::string m_kFullPath;
    std::string m_kCastRoot;
    std::string m_kFileName;
    std::unique_ptr<char[]> m_pcModelPath;
    std::unique_ptr<char[]> m_pcModelRoot;
    NiMapTpl<int32_t, NiKfmSequenceInfoPtr> m_kSequences;
    NiMapTpl<int32_t, NiKfmLayerGroupPtr> m_kLayerGroups;
    NiKfmTransitionPtr m_spDefaultSync;
    NiKfmTransitionPtr m_spDefaultNonSync;
    // Only while a file is read.
    std::string m_kDefaultNifPath;
    std::string m_kDefaultKfPath;
};

using NiKfmDataPtr = NiRefPtr<NiKfmData>;
