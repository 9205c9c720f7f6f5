/*
 * Turns the bytes of a KFM file into sequences, transitions and layer groups, and answers lookups,
 * path questions and chain checks on them. A load copies the whole stream into memory, picks the
 * text or the binary parser from the header line, and fills the two id maps; the text parser does
 * so through the same Add methods that callers can use. Both parsers end with a pass over the
 * chains, because a chain can run through sequences defined further down the file. Full paths are
 * built against the folder of the loaded file, so a load sets that folder before parsing.
 * Sequences hold their own outgoing transitions, while the two default transitions are single
 * objects shared by the sequences that refer to them.
 */
#include "engine/animation/NiKfmData.h"

#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiBufferedFile.h"
#include "engine/system/NiErrorReport.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {
constexpr uint32_t KfmFileBufferSize = 32768;
// KFM files are small descriptions; anything larger is not one.
constexpr size_t MaxKfmFileBytes = 16u << 20;
constexpr size_t KfmLineBuffer = 256;
constexpr float DefaultTransitionDuration = 0.25f;
constexpr const char RadavadoHeader[] = ";Radavado KFM File Version ";
constexpr const char OlderHeader[] = ";RaZuzarad Version ";

// Versions are ordered by comparing the parsed numbers, so the tests in this code rely on a later
// version giving a larger number.
uint32_t KfmVersion(const char* text)
{
    return NiSceneStream::ParseVersionString(text);
}

// "NULL" in a text field stands for no text.
std::unique_ptr<char[]> KfmTextOrNull(const std::string& field)
{
    return field == "NULL" ? nullptr : NiCopyText(field.c_str());
}

// Widens byte by byte without decoding: one char16_t for each char, so plain ASCII text keeps its
// values.
std::u16string KfmWiden(std::string_view text)
{
    return std::u16string(text.begin(), text.end());
}
} // namespace

// The file's bytes in memory: lines for the header and the text form,
// little-endian values for the binary form. Every read is checked against
// what is left.
class NiKfmData::Reader
{
public:
    explicit Reader(std::vector<char> bytes) : m_kBytes(std::move(bytes)) {}

    bool AtEnd() const { return m_uiPos >= m_kBytes.size(); }
    // The subtraction is unsigned and relies on the position not passing the end. The read methods
    // keep to that by testing what is left before they move on.
    size_t Remaining() const { return m_kBytes.size() - m_uiPos; }

    // One line without its line feed and carriage returns, at most 255
    // characters (the rest of a longer line is the next line).
    bool ReadLine(std::string& line)
    {
        // False means that nothing was left to read. An empty line gives true with empty text, so
        // a loop over the lines does not stop at a blank one.
        line.clear();
        if (AtEnd())
        {
            return false;
        }
        // A line feed that follows exactly 255 stored characters is not consumed here; the next
        // call meets it first and returns an empty line. Carriage returns are dropped and do not
        // count towards the 255.
        while (!AtEnd() && line.size() < KfmLineBuffer - 1)
        {
            const char c = m_kBytes[m_uiPos++];
            if (c == '\n')
            {
                break;
            }
            if (c != '\r')
            {
                line.push_back(c);
            }
        }
        return true;
    }

    bool ReadS32(int32_t& value)
    {
        uint32_t raw = 0;
        if (!ReadRaw(raw))
        {
            return false;
        }
        value = static_cast<int32_t>(raw);
        return true;
    }
    bool ReadFloat(float& value) { return ReadRaw(value); }
    bool ReadU8(uint8_t& value) { return ReadRaw(value); }
    // A length, then that many bytes; a length below 1 is no string.
    bool ReadString(std::unique_ptr<char[]>& text)
    {
        int32_t length = 0;
        if (!ReadS32(length))
        {
            return false;
        }
        text.reset();
        // An absent string is a successful read that leaves the text null. False is kept for data
        // that is cut off, so callers must test the return value and the pointer separately.
        if (length < 1)
        {
            return true;
        }
        // Tested before the allocation, so a damaged length cannot ask for more memory than the
        // file has bytes left.
        if (size_t(length) > Remaining())
        {
            return false;
        }
        // The stored bytes carry no terminator that the reader relies on; the extra byte holds the
        // one added here.
        text = std::make_unique<char[]>(size_t(length) + 1);
        std::memcpy(text.get(), m_kBytes.data() + m_uiPos, size_t(length));
        text[size_t(length)] = '\0';
        m_uiPos += size_t(length);
        return true;
    }
    // A count whose elements need at least the given bytes each must fit
    // in what is left.
    bool ReadCount(int32_t& count, size_t bytesPerElement)
    {
        // Bounds the loops that follow. With 20 bytes per element and 100 bytes left, a count of 5
        // passes and 6 is refused before any element is read. A negative count is refused too.
        return ReadS32(count) && count >= 0 && size_t(count) * bytesPerElement <= Remaining();
    }

private:
    template <class T> bool ReadRaw(T& value)
    {
        if (Remaining() < sizeof(T))
        {
            return false;
        }
        uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, m_kBytes.data() + m_uiPos, sizeof(T));
        m_uiPos += sizeof(T);
        // Builds the value from its bytes with the lowest first, so the result does not depend on
        // the byte order of the machine. The word has 32 bits, which limits T to four bytes.
        uint32_t word = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
        {
            word |= uint32_t(bytes[i]) << (8 * i);
        }
        // A single byte is converted by value; wider types take over the bit pattern of the word.
        // The bytes 00 00 80 3F become 0x3F800000, which read as a float is 1.0.
        if constexpr (sizeof(T) == 1)
        {
            value = static_cast<T>(word);
        }
        else
        {
            std::memcpy(&value, &word, sizeof(T));
        }
        return true;
    }

    std::vector<char> m_kBytes;
    size_t m_uiPos = 0;
};

// Until a file says otherwise, the synchronized default is a morph and the other a cross-fade,
// both of 0.25 seconds. A transition of a default type refers to one of these two objects, so a
// change to either reaches every sequence that uses it.
NiKfmData::NiKfmData(const char* basePath)
    : m_kBasePath(basePath ? basePath : ""),
      m_spDefaultSync(new NiKfmTransition(NiKfmTransition::TYPE_MORPH, DefaultTransitionDuration,
                                          NiKfmTransition::TYPE_DEFAULT_SYNC)),
      m_spDefaultNonSync(new NiKfmTransition(NiKfmTransition::TYPE_CROSSFADE,
                                             DefaultTransitionDuration,
                                             NiKfmTransition::TYPE_DEFAULT_NONSYNC))
{
}

// Reports the reason under the current file name and hands the code back, so a caller can refuse
// in a single return statement. The file name has to be set before the first call.
NiKfmData::KFM_RC NiKfmData::Refuse(KFM_RC code, const char* reason) const
{
    NiErrorReport::Report(m_kFileName.c_str(), reason);
    return code;
}

NiKfmData::KFM_RC NiKfmData::LoadFile(const char* path)
{
    auto file =
        NiBufferedFile::GetFile(path ? path : "", NiBufferedFile::READ_ONLY, KfmFileBufferSize);
    if (!file || !file->IsGood())
    {
        // LoadFromStream, which normally records the name, is not reached on this path, and the
        // report needs it.
        m_kFileName = path ? path : "";
        return Refuse(KFM_ERR_FILE_IO, "the KFM file cannot be opened");
    }
    return LoadFromStream(*file, path);
}

NiKfmData::KFM_RC NiKfmData::LoadFromStream(NiByteStream& stream, const char* path)
{
    // Does not clear what the object already holds: sequences and groups with new ids are added,
    // those with known ids replaced. A refused file can leave the part read before the error in
    // place, so callers must go by the returned code.
    m_kFileName = path ? path : "";
    std::vector<char> bytes;
    char chunk[4096];
    for (uint32_t got = 0; (got = stream.Read(chunk, sizeof(chunk))) > 0;)
    {
        // Tested before the chunk is added, so the buffer never holds more than 16,777,216 bytes.
        // A file of exactly that size is still accepted.
        if (bytes.size() + got > MaxKfmFileBytes)
        {
            return Refuse(KFM_ERR_FILE_FORMAT, "the KFM file is too large");
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    Reader reader(std::move(bytes));
    std::string line;
    // The result can be ignored: an empty stream leaves the line empty, which matches neither
    // header and is refused below.
    reader.ReadLine(line);

    bool binary = false;
    bool olderHeader = false;
    std::string versionText;
    // The array size includes the terminating zero, so one is taken off to get the length of the
    // text.
    const size_t radavado = sizeof(RadavadoHeader) - 1;
    const size_t older = sizeof(OlderHeader) - 1;
    if (line.compare(0, radavado, RadavadoHeader) == 0)
    {
        // The header text fills positions 0 to 26, so the version starts at 27. "1.2.4b" puts its
        // 'b' at 32 and has a version of five characters; "1.2b" puts it at 30 and has three. The
        // length tests keep both positions inside the line.
        const size_t n = line.size();
        if (n > 32)
        {
            binary = line[32] == 'b';
            versionText = line.substr(radavado, binary ? 5 : 3);
        }
        else
        {
            versionText = line.substr(radavado, 3);
            binary = n > 30 && line[30] == 'b';
        }
    }
    else if (line.compare(0, older, OlderHeader) == 0)
    {
        versionText = line.substr(older, 3);
        olderHeader = true;
    }
    else
    {
        return Refuse(KFM_ERR_FILE_VERSION, "the first line is no KFM header");
    }
    const uint32_t version = KfmVersion(versionText.c_str());
    // The two headers number their versions separately: "2.0" under the older header is a text
    // file, although the number is above 1.2. The header kind therefore has to be tested along
    // with the version here and in the range check.
    const bool textForm = olderHeader || version < KfmVersion("1.2");
    if (olderHeader ? (version < KfmVersion("1.1") || version > KfmVersion("5.0"))
                    : (version > KfmVersion("1.2.4")))
    {
        return Refuse(KFM_ERR_FILE_VERSION, "the KFM version is not one this program reads");
    }

    // The folder keeps its trailing backslash, so relative paths can be appended directly:
    // "C:\game\actor.kfm" gives "C:\game\". A name without a backslash gives an empty base, and
    // MakeFullPath then returns null for relative paths.
    const size_t slash = m_kFileName.find_last_of('\\');
    m_kBasePath = slash == std::string::npos ? "" : m_kFileName.substr(0, slash + 1);
    if (textForm)
    {
        return ReadText(reader, version, olderHeader);
    }
    if (!binary)
    {
        return Refuse(KFM_ERR_FILE_FORMAT, "a KFM file of version 1.2 is not marked binary");
    }
    return ReadBinary(reader, version);
}

// ---------------------------------------------------------------------------
// The text form

namespace {
// The fields of a text line, ended by '#' or the line end, read in order.
class KfmFields
{
public:
    // Splits the whole line at once. "MODEL#a.nif#Root#" gives three fields, since the empty one
    // after the last '#' is dropped. Empty fields in between are kept so that later fields do not
    // move up, and an empty line gives no field at all.
    explicit KfmFields(const std::string& line)
    {
        size_t start = 0;
        while (start <= line.size())
        {
            const size_t end = line.find('#', start);
            m_kFields.push_back(line.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos)
            {
                break;
            }
            start = end + 1;
        }
        if (!m_kFields.empty() && m_kFields.back().empty())
        {
            m_kFields.pop_back();
        }
    }

    bool Next(std::string& field)
    {
        if (m_uiNext >= m_kFields.size())
        {
            return false;
        }
        field = m_kFields[m_uiNext++];
        return true;
    }
    // A field "KEYWORD value": the keyword must match exactly.
    bool Keyword(const char* keyword, std::string& value)
    {
        // Takes the field even when the keyword does not match, so a failed call cannot be retried
        // with another keyword. "EVENTCODE 12" gives "12", "EVENTCODES 12" fails, and a bare
        // "EVENTCODE" succeeds with empty text.
        std::string field;
        if (!Next(field))
        {
            return false;
        }
        const size_t length = std::strlen(keyword);
        if (field.compare(0, length, keyword) != 0 ||
            (field.size() > length && field[length] != ' ' && field[length] != '\t'))
        {
            return false;
        }
        const size_t start = field.find_first_not_of(" \t", length);
        value = start == std::string::npos ? "" : field.substr(start);
        return true;
    }
    bool KeywordInt(const char* keyword, int32_t& value)
    {
        std::string text;
        if (!Keyword(keyword, text))
        {
            return false;
        }
        // Text without a number reads as 0. Failure is reported only for a missing field or a
        // different keyword.
        value = int32_t(std::strtol(text.c_str(), nullptr, 10));
        return true;
    }
    bool Int(int32_t& value)
    {
        std::string text;
        if (!Next(text))
        {
            return false;
        }
        value = int32_t(std::strtol(text.c_str(), nullptr, 10));
        return true;
    }

private:
    std::vector<std::string> m_kFields;
    size_t m_uiNext = 0;
};
} // namespace

NiKfmData::KFM_RC NiKfmData::ReadText(Reader& reader, uint32_t version, bool olderHeader)
{
    // Files with the older header below version 2.0 store no step or pair counts: their
    // transitions have no intermediate sequences and exactly one text key pair.
    const bool withCounts = !(olderHeader && version < KfmVersion("2.0"));
    const bool withDefaultPaths = !(olderHeader && version < KfmVersion("2.1"));
    // TRANSITION lines do not name their source. They belong to the ANIMATION line read last,
    // which is remembered here across lines.
    bool haveSource = false;
    int32_t sourceID = 0;
    std::string line;
    auto malformed = [this](const char* reason) { return Refuse(KFM_ERR_FILE_FORMAT, reason); };
    while (reader.ReadLine(line))
    {
        KfmFields fields(line);
        std::string first;
        // Skips blank lines, lines that begin with '#', and comment lines that begin with ';'.
        if (!fields.Next(first) || first.empty() || first[0] == ';')
        {
            continue;
        }
        if (first == "END_KFM_FILE")
        {
            break;
        }
        if (first == "DEFAULTPATHS")
        {
            int32_t flag = 0;
            if (!fields.Int(flag))
            {
                return malformed("a DEFAULTPATHS line has no flag");
            }
            // Without the flag 1 no path lines are taken, and the next line goes through the
            // keyword tests like any other.
            if (flag != 1 || !withDefaultPaths)
            {
                continue;
            }
            std::string nif;
            std::string kf;
            std::string keyword;
            // The two path lines are read here rather than by the main loop, so they must follow
            // directly and in this order. The temporary only checks the keyword; the line is split
            // again below to reach the path.
            if (!reader.ReadLine(line) || !KfmFields(line).Next(keyword) ||
                keyword != "DEFAULTNIFPATH")
            {
                return malformed("DEFAULTPATHS is not followed by DEFAULTNIFPATH");
            }
            KfmFields nifFields(line);
            nifFields.Next(keyword);
            if (!nifFields.Next(nif) || !reader.ReadLine(line))
            {
                return malformed("DEFAULTNIFPATH has no path");
            }
            KfmFields kfFields(line);
            if (!kfFields.Next(keyword) || keyword != "DEFAULTKFPATH" || !kfFields.Next(kf))
            {
                return malformed("DEFAULTNIFPATH is not followed by DEFAULTKFPATH");
            }
            // These are prefixes put in front of later model and KF names by plain joining, so any
            // separator has to come from the file. Lines read before this one are not affected.
            m_kDefaultNifPath = nif == "NULL" ? "" : nif;
            m_kDefaultKfPath = kf == "NULL" ? "" : kf;
        }
        else if (first == "MODEL")
        {
            std::string path;
            std::string root;
            if (!fields.Next(path) || !fields.Next(root))
            {
                return malformed("a MODEL line lacks a field");
            }
            // "NULL" is tested on the bare field, before the prefix is joined on, because
            // afterwards it could no longer be recognized.
            m_pcModelPath =
                path == "NULL" ? nullptr : NiCopyText((m_kDefaultNifPath + path).c_str());
            m_pcModelRoot = KfmTextOrNull(root);
        }
        else if (first == "ANIMATION")
        {
            int32_t id = 0;
            int32_t index = 0;
            std::string name;
            std::string kf;
            // For example "ANIMATION#EVENTCODE 5#Walk#walk.kf#INDEX 0" adds sequence 5 with the
            // name "Walk", the file "walk.kf" and index 0.
            if (!fields.KeywordInt("EVENTCODE", id) || !fields.Next(name) || !fields.Next(kf) ||
                !fields.KeywordInt("INDEX", index))
            {
                return malformed("an ANIMATION line is malformed");
            }
            AddSequence(id, KfmTextOrNull(name).get(), (m_kDefaultKfPath + kf).c_str(), index);
            haveSource = true;
            sourceID = id;
        }
        else if (first == "\tTRANSITION")
        {
            // The fields are not trimmed, so the leading tab is part of the keyword. Without a
            // source id from an earlier line the transition could not be attached to anything.
            if (!haveSource)
            {
                return malformed("a TRANSITION line comes before any ANIMATION line");
            }
            int32_t destination = 0;
            std::string type;
            std::string durationText;
            if (!fields.KeywordInt("EVENTCODE", destination) || !fields.Keyword("TYPE", type) ||
                (type != "BLEND" && type != "MORPH") || !fields.Keyword("DURATION", durationText))
            {
                return malformed("a TRANSITION line is malformed");
            }
            // The source was added by its ANIMATION line, so this succeeds, and the lookup that
            // changes the type below finds the transition. It is a new object, not one of the
            // shared defaults, so that change stays local to it.
            AddTransition(sourceID, destination,
                          type == "BLEND" ? NiKfmTransition::TYPE_BLEND
                                          : NiKfmTransition::TYPE_MORPH,
                          std::strtof(durationText.c_str(), nullptr));
            int32_t pairs = 1;
            if (withCounts)
            {
                int32_t steps = 0;
                if (!fields.KeywordInt("INTERMEDIATEANIMS", steps))
                {
                    return malformed("a TRANSITION line has no INTERMEDIATEANIMS");
                }
                if (steps > 0)
                {
                    // The text form has no type name for a chain; a step count above zero makes it
                    // one. The type must change before the loop, because AddChainStep accepts
                    // chains only.
                    GetTransition(sourceID, destination)->m_eType = NiKfmTransition::TYPE_CHAIN;
                }
                for (int32_t i = 0; i < steps; ++i)
                {
                    int32_t step = 0;
                    if (!fields.Int(step))
                    {
                        return malformed("a TRANSITION line lacks an intermediate animation");
                    }
                    // The text form stores no step durations, so -1.0 is entered, which lets the
                    // step play to its end. A step that AddChainStep refuses is left out and the
                    // line is read on.
                    AddChainStep(sourceID, destination, step, -1.0f);
                }
                if (!fields.KeywordInt("TEXTKEYPAIRS", pairs))
                {
                    return malformed("a TRANSITION line has no TEXTKEYPAIRS");
                }
            }
            for (int32_t i = 0; i < pairs; ++i)
            {
                std::string start;
                std::string target;
                if (!fields.Next(start) || !fields.Next(target))
                {
                    return malformed("a TRANSITION line lacks a text key pair");
                }
                // A pair of two "NULL" fields carries no key and adds nothing. For a morph or a
                // chain the pairs are still read and checked for completeness, but AddBlendPair
                // turns them down because of the type.
                const std::unique_ptr<char[]> startKey = KfmTextOrNull(start);
                const std::unique_ptr<char[]> targetKey = KfmTextOrNull(target);
                if (startKey || targetKey)
                {
                    AddBlendPair(sourceID, destination, startKey.get(), targetKey.get());
                }
            }
        }
        else if (first == "LAYERGROUP")
        {
            int32_t group = 0;
            int32_t layers = 0;
            std::string name;
            if (!fields.KeywordInt("GROUPID", group) || !fields.Next(name) ||
                !fields.KeywordInt("LAYERS", layers))
            {
                return malformed("a LAYERGROUP line is malformed");
            }
            AddLayerGroup(group, KfmTextOrNull(name).get());
            for (int32_t i = 0; i < layers; ++i)
            {
                int32_t sequence = 0;
                int32_t priority = 0;
                if (!fields.Int(sequence) || !fields.Int(priority))
                {
                    return malformed("a LAYERGROUP line lacks a layer");
                }
                // The text form stores only the sequence and its priority. The layer gets full
                // weight, no easing and no sequence to synchronize with.
                AddLayerMember(group, sequence, priority, 1.0f, 0.0f, 0.0f, InvalidSequenceID);
            }
        }
        else
        {
            return malformed("a KFM line starts with an unknown keyword");
        }
    }
    // The prefixes are already joined into the stored paths. Clearing them keeps them from being
    // applied to a file loaded later into this object.
    m_kDefaultNifPath.clear();
    m_kDefaultKfPath.clear();
    // Has to wait for the last line, since it looks up the transitions that leave the steps, and
    // those may stand below the chain itself.
    ResolveChainEnds();
    return KFM_SUCCESS;
}

template <class Visit> bool NiKfmData::VisitChains(Visit&& visit) const
{
    // Calls the visitor for each transition of chain type and stops at the first one it answers
    // with false. The result is true when no visitor call objected, which includes data without
    // chains.
    for (int32_t id : GetSequenceIDs())
    {
        const NiMapTpl<int32_t, NiKfmTransitionPtr>& transitions =
            GetSequence(id)->GetTransitions();
        for (auto pos = transitions.GetFirstPos(); pos;)
        {
            int32_t destination = 0;
            NiKfmTransitionPtr transition;
            transitions.GetNext(pos, destination, transition);
            if (transition->m_eType == NiKfmTransition::TYPE_CHAIN &&
                !visit(id, destination, *transition))
            {
                return false;
            }
        }
    }
    return true;
}

void NiKfmData::ResolveChainEnds()
{
    // A step set to play to its end gets duration 0 when the transition leaving it is a blend with
    // the single start key "end". Such a blend waits for that key by itself, so it can be asked
    // for at once. In a chain from 1 to 4 through 2 and 3, step 2 is judged by its transition to
    // 3, and step 3 by its transition to 4.
    VisitChains([this](int32_t, int32_t destination, NiKfmTransition& transition) {
        std::vector<NiKfmChainStep>& steps = transition.m_kChainSteps;
        for (size_t i = 0; i < steps.size(); ++i)
        {
            // Exact comparison works because the marker is assigned as the constant -1.0 and not
            // computed.
            if (steps[i].m_fDuration != -1.0f)
            {
                continue;
            }
            const int32_t next = i + 1 < steps.size() ? steps[i + 1].m_iSequenceID : destination;
            const NiKfmTransition* onward = GetTransition(steps[i].m_iSequenceID, next);
            if (onward && onward->m_eType == NiKfmTransition::TYPE_BLEND &&
                onward->m_kBlendPairs.size() == 1 && onward->m_kBlendPairs[0].m_pcStartKey &&
                std::strcmp(onward->m_kBlendPairs[0].m_pcStartKey.get(), "end") == 0)
            {
                steps[i].m_fDuration = 0.0f;
            }
        }
        return true;
    });
}

// ---------------------------------------------------------------------------
// The binary form

NiKfmData::KFM_RC NiKfmData::ReadBinary(Reader& reader, uint32_t version)
{
    auto malformed = [this](const char* reason) { return Refuse(KFM_ERR_FILE_FORMAT, reason); };
    std::unique_ptr<char[]> nifPath;
    std::unique_ptr<char[]> kfPath;
    // Versions below 1.2.3 start with a flag byte; when it is not zero, two path prefixes follow.
    // Later versions go straight to the model.
    if (version < KfmVersion("1.2.3"))
    {
        uint8_t defaults = 0;
        if (!reader.ReadU8(defaults) ||
            (defaults && (!reader.ReadString(nifPath) || !reader.ReadString(kfPath))))
        {
            return malformed("the KFM default paths are cut off");
        }
    }
    const std::string nifPrefix = nifPath ? nifPath.get() : "";
    const std::string kfPrefix = kfPath ? kfPath.get() : "";
    std::unique_ptr<char[]> model;
    if (!reader.ReadString(model) || !reader.ReadString(m_pcModelRoot))
    {
        return malformed("the KFM model is cut off");
    }
    m_pcModelPath = model ? NiCopyText((nifPrefix + model.get()).c_str()) : nullptr;
    // Versions below 1.2.2 store no default transitions and keep the ones the constructor made.
    // Here the shared objects are changed in place, so transitions read later that refer to them
    // carry the stored types and durations.
    if (version >= KfmVersion("1.2.2"))
    {
        int32_t syncType = 0;
        int32_t nonSyncType = 0;
        if (!reader.ReadS32(syncType) || !reader.ReadS32(nonSyncType) ||
            !reader.ReadFloat(m_spDefaultSync->m_fDuration) ||
            !reader.ReadFloat(m_spDefaultNonSync->m_fDuration))
        {
            return malformed("the KFM default transitions are cut off");
        }
        m_spDefaultSync->m_eType = syncType;
        m_spDefaultNonSync->m_eType = nonSyncType;
    }
    // Smallest stored forms: a sequence 20 bytes, a transition 8, a pair 8,
    // a chain step 8, a layer group 12, a member 20.
    int32_t sequences = 0;
    // The 20 bytes are the id, the two string lengths, the index and the transition count, four
    // bytes each, with both strings absent. A larger figure here would refuse valid files.
    if (!reader.ReadCount(sequences, 20))
    {
        return malformed("the KFM sequence count does not fit the file");
    }
    for (int32_t s = 0; s < sequences; ++s)
    {
        int32_t id = 0;
        int32_t animIndex = 0;
        int32_t transitions = 0;
        std::unique_ptr<char[]> name;
        std::unique_ptr<char[]> kf;
        if (!reader.ReadS32(id) || !reader.ReadString(name) || !reader.ReadString(kf) ||
            !reader.ReadS32(animIndex) || !reader.ReadCount(transitions, 8))
        {
            return malformed("a KFM sequence is cut off");
        }
        // The prefix is added only to a name that exists. A sequence without a KF file keeps a
        // null name instead of being given the bare prefix.
        const std::string kfFile = kf ? kfPrefix + kf.get() : std::string();
        NiKfmSequenceInfoPtr info =
            new NiKfmSequenceInfo(id, name.get(), kf ? kfFile.c_str() : nullptr, animIndex);
        // Stored before its transitions are read; the map and the local pointer refer to the same
        // object, so transitions set below reach the stored sequence. An id that occurs twice
        // keeps the later entry.
        m_kSequences.SetAt(id, info);
        for (int32_t t = 0; t < transitions; ++t)
        {
            int32_t destination = 0;
            int32_t type = 0;
            if (!reader.ReadS32(destination) || !reader.ReadS32(type))
            {
                return malformed("a KFM transition is cut off");
            }
            // A default type ends the record after its 8 bytes: no duration, pairs or steps
            // follow. Reading on would take the next record for them.
            if (type == NiKfmTransition::TYPE_DEFAULT_SYNC ||
                type == NiKfmTransition::TYPE_DEFAULT_NONSYNC)
            {
                info->SetTransition(destination, type == NiKfmTransition::TYPE_DEFAULT_SYNC
                                                     ? m_spDefaultSync
                                                     : m_spDefaultNonSync);
                continue;
            }
            float duration = 0.0f;
            int32_t pairs = 0;
            if (!reader.ReadFloat(duration) || !reader.ReadCount(pairs, 8))
            {
                return malformed("a KFM transition is cut off");
            }
            NiKfmTransitionPtr transition = new NiKfmTransition(type, duration);
            for (int32_t p = 0; p < pairs; ++p)
            {
                NiKfmBlendPair& pair = transition->m_kBlendPairs.emplace_back();
                if (!reader.ReadString(pair.m_pcStartKey) || !reader.ReadString(pair.m_pcTargetKey))
                {
                    return malformed("a KFM text key pair is cut off");
                }
            }
            int32_t steps = 0;
            if (!reader.ReadCount(steps, 8))
            {
                return malformed("the KFM chain step count does not fit the file");
            }
            for (int32_t c = 0; c < steps; ++c)
            {
                NiKfmChainStep step;
                if (!reader.ReadS32(step.m_iSequenceID) || !reader.ReadFloat(step.m_fDuration))
                {
                    return malformed("a KFM chain step is cut off");
                }
                // Files before 1.2.4 store one step too many in front.
                if (c > 0 || version >= KfmVersion("1.2.4"))
                {
                    // The extra step is still read in full, only not stored, so the position stays
                    // right for what follows. In a file before 1.2.4 a count of 3 leaves two
                    // steps.
                    transition->m_kChainSteps.push_back(step);
                }
            }
            info->SetTransition(destination, transition);
        }
    }
    // Chains are checked once every sequence is known.
    const bool chainsEnd =
        VisitChains([this](int32_t source, int32_t destination, NiKfmTransition& transition) {
            // Checking while reading would miss a loop closed by a later sequence, because a
            // lookup of a sequence not yet read finds no transition to expand.
            return transition.m_kChainSteps.empty() ||
                   IsChainValid(source, destination, transition);
        });
    if (!chainsEnd)
    {
        return malformed("a KFM chain expands without end");
    }
    int32_t groups = 0;
    if (!reader.ReadCount(groups, 12))
    {
        return malformed("the KFM layer group count does not fit the file");
    }
    // From version 1.2.1 on a member also names the sequence it synchronizes with, four bytes
    // more. For older files that field keeps the value a new member starts with.
    const size_t memberBytes = version >= KfmVersion("1.2.1") ? 24 : 20;
    for (int32_t g = 0; g < groups; ++g)
    {
        int32_t groupID = 0;
        int32_t members = 0;
        std::unique_ptr<char[]> name;
        if (!reader.ReadS32(groupID) || !reader.ReadString(name) ||
            !reader.ReadCount(members, memberBytes))
        {
            return malformed("a KFM layer group is cut off");
        }
        NiKfmLayerGroupPtr group = new NiKfmLayerGroup(groupID, std::move(name));
        for (int32_t m = 0; m < members; ++m)
        {
            NiKfmLayerMember member;
            if (!reader.ReadS32(member.m_iSequenceID) || !reader.ReadS32(member.m_iPriority) ||
                !reader.ReadFloat(member.m_fWeight) || !reader.ReadFloat(member.m_fEaseInTime) ||
                !reader.ReadFloat(member.m_fEaseOutTime) ||
                (memberBytes == 24 && !reader.ReadS32(member.m_iSynchronizeSequenceID)))
            {
                return malformed("a KFM layer member is cut off");
            }
            group->m_kMembers.push_back(member);
        }
        m_kLayerGroups.SetAt(groupID, group);
    }
    return KFM_SUCCESS;
}

// ---------------------------------------------------------------------------
// Building and reading the data

NiKfmData::KFM_RC NiKfmData::AddSequence(int32_t sequenceID, const char* name, const char* kfFile,
                                         int32_t animIndex)
{
    // An existing entry with this id is replaced together with its outgoing transitions.
    // Transitions that lead to the id belong to other sequences and stay.
    m_kSequences.SetAt(sequenceID, new NiKfmSequenceInfo(sequenceID, name, kfFile, animIndex));
    return KFM_SUCCESS;
}

NiKfmData::KFM_RC NiKfmData::AddTransition(int32_t sourceID, int32_t destinationID, int32_t type,
                                           float duration)
{
    // Only the source has to exist. The destination is not checked, which lets a file describe a
    // transition to a sequence that is defined later.
    NiKfmSequenceInfo* source = GetSequence(sourceID);
    if (!source)
    {
        return KFM_ERR_SEQUENCE;
    }
    // For the two default types the duration argument is ignored, because the shared object brings
    // its own.
    if (type == NiKfmTransition::TYPE_DEFAULT_SYNC)
    {
        source->SetTransition(destinationID, m_spDefaultSync);
    }
    else if (type == NiKfmTransition::TYPE_DEFAULT_NONSYNC)
    {
        source->SetTransition(destinationID, m_spDefaultNonSync);
    }
    else
    {
        source->SetTransition(destinationID, new NiKfmTransition(type, duration));
    }
    return KFM_SUCCESS;
}

NiKfmData::KFM_RC NiKfmData::FindTransitionOfType(int32_t sourceID, int32_t destinationID,
                                                  int32_t type, NiKfmTransition*& transition) const
{
    if (!GetSequence(sourceID))
    {
        return KFM_ERR_SEQUENCE;
    }
    // The pointer is set even when the type turns out to be different, so callers must go by the
    // code and not by the pointer.
    transition = GetTransition(sourceID, destinationID);
    if (!transition)
    {
        return KFM_ERR_NO_TRANSITION;
    }
    return transition->m_eType == type ? KFM_SUCCESS : KFM_ERR_TRANSITION_TYPE;
}

NiKfmData::KFM_RC NiKfmData::AddChainStep(int32_t sourceID, int32_t destinationID, int32_t stepID,
                                          float duration)
{
    NiKfmTransition* transition = nullptr;
    // The condition relies on success being the zero code: any other value enters the branch and
    // is passed on.
    if (const KFM_RC found =
            FindTransitionOfType(sourceID, destinationID, NiKfmTransition::TYPE_CHAIN, transition))
    {
        return found;
    }
    // The step is added first and taken back if the chain becomes invalid, because the check
    // follows nested chains through the stored transitions and has to see the new step there. A
    // chain from 1 to 2 with step 2 shows why: its first leg is the transition from 1 to 2, which
    // is the chain itself.
    transition->m_kChainSteps.push_back({stepID, duration});
    if (!IsChainValid(sourceID, destinationID, *transition))
    {
        transition->m_kChainSteps.pop_back();
        return KFM_ERR_CHAIN_CYCLE;
    }
    return KFM_SUCCESS;
}

NiKfmData::KFM_RC NiKfmData::AddBlendPair(int32_t sourceID, int32_t destinationID,
                                          const char* startKey, const char* targetKey)
{
    NiKfmTransition* transition = nullptr;
    if (const KFM_RC found =
            FindTransitionOfType(sourceID, destinationID, NiKfmTransition::TYPE_BLEND, transition))
    {
        return found;
    }
    // One of the two keys may be missing, but not both. A pair without a start key is reached at
    // once.
    if (!startKey && !targetKey)
    {
        return KFM_ERR_NULL_TEXT_KEYS;
    }
    // The pair owns copies of both keys, so the caller may release its text after the call;
    // ReadText does so for every pair.
    transition->m_kBlendPairs.push_back({NiCopyText(startKey), NiCopyText(targetKey)});
    return KFM_SUCCESS;
}

NiKfmData::KFM_RC NiKfmData::AddLayerGroup(int32_t groupID, const char* name)
{
    // An existing group with this id is replaced and its members are lost, so the group has to be
    // added before its members.
    m_kLayerGroups.SetAt(groupID, new NiKfmLayerGroup(groupID, NiCopyText(name)));
    return KFM_SUCCESS;
}

NiKfmData::KFM_RC NiKfmData::AddLayerMember(int32_t groupID, int32_t sequenceID, int32_t priority,
                                            float weight, float easeIn, float easeOut,
                                            int32_t synchronizeID)
{
    NiKfmLayerGroup* group = GetLayerGroup(groupID);
    if (!group)
    {
        return KFM_ERR_LAYER_GROUP;
    }
    group->m_kMembers.push_back({sequenceID, priority, weight, easeIn, easeOut, synchronizeID});
    return KFM_SUCCESS;
}

NiKfmSequenceInfo* NiKfmData::GetSequence(int32_t sequenceID) const
{
    // The local reference ends on return, and the one in the map keeps the object alive. The
    // returned pointer is therefore good only while the entry stays in the map, and it is null for
    // an unknown id.
    NiKfmSequenceInfoPtr info;
    m_kSequences.GetAt(sequenceID, info);
    return info;
}

NiKfmTransition* NiKfmData::GetTransition(int32_t sourceID, int32_t destinationID) const
{
    NiKfmSequenceInfo* source = GetSequence(sourceID);
    return source ? source->GetTransition(destinationID) : nullptr;
}

NiKfmData::KFM_RC NiKfmData::HasTransition(int32_t sourceID, int32_t destinationID,
                                           bool& hasTransition) const
{
    // For an unknown source the output is left untouched, so the code must be tested before the
    // flag is used.
    NiKfmSequenceInfo* source = GetSequence(sourceID);
    if (!source)
    {
        return KFM_ERR_SEQUENCE;
    }
    hasTransition = source->GetTransition(destinationID) != nullptr;
    return KFM_SUCCESS;
}

std::vector<int32_t> NiKfmData::GetSequenceIDs() const
{
    // Returns a copy of the ids in the order of the map, not sorted and not in file order by any
    // promise.
    std::vector<int32_t> ids;
    for (auto pos = m_kSequences.GetFirstPos(); pos;)
    {
        int32_t id = 0;
        NiKfmSequenceInfoPtr info;
        m_kSequences.GetNext(pos, id, info);
        ids.push_back(id);
    }
    return ids;
}

NiKfmLayerGroup* NiKfmData::GetLayerGroup(int32_t groupID) const
{
    NiKfmLayerGroupPtr group;
    m_kLayerGroups.GetAt(groupID, group);
    return group;
}

// ---------------------------------------------------------------------------
// Paths and chains

const char* NiKfmData::MakeFullPath(const char* path)
{
    // The result points into a member that the next path request overwrites, so a caller that
    // needs two paths must copy the first. Null means there is no path, or a relative one without
    // a base folder.
    if (!path)
    {
        return nullptr;
    }
    // A path with a drive colon or two leading backslashes is taken as it stands and needs no base
    // folder.
    if (std::strchr(path, ':') || std::strncmp(path, "\\\\", 2) == 0)
    {
        m_kFullPath = path;
        return m_kFullPath.c_str();
    }
    if (m_kBasePath.empty())
    {
        return nullptr;
    }
    std::string folder = m_kBasePath;
    const char* rest = path;
    // Each leading "..\" removes one folder from the base. From "C:\game\actor\" the path
    // "..\anim\walk.kf" first leaves "C:\game\" and then gives "C:\game\anim\walk.kf". Only
    // leading ones are resolved; those further inside stay in the text.
    while (std::strncmp(rest, "..\\", 3) == 0)
    {
        // Dropping the trailing backslash lets the search find the one before it. A root such as
        // "C:\" has just three characters and keeps its own, so climbing further leaves it
        // unchanged.
        if (folder.size() > 3 && folder.back() == '\\')
        {
            folder.pop_back();
        }
        const size_t slash = folder.find_last_of('\\');
        folder.resize(slash == std::string::npos ? 0 : slash + 1);
        rest += 3;
    }
    m_kFullPath = folder + rest;
    return m_kFullPath.c_str();
}

bool NiKfmData::StaysUnderCastRoot(const char* fullPath) const
{
    // Without a cast root there is no limit on where paths may lead.
    if (m_kCastRoot.empty())
    {
        return true;
    }
    // The part of the path after the root, joined under the root again: a
    // drive, a network name or ".." that climbs out is refused.
    auto sameChar = [](char a, char b) {
        const auto fold = [](char c) {
            // Case and the direction of slashes do not matter in the comparison. The cast is
            // needed because tolower is undefined for negative char values.
            return c == '/' ? '\\' : char(std::tolower(static_cast<unsigned char>(c)));
        };
        return fold(a) == fold(b);
    };
    const std::string path(fullPath);
    std::u16string joined;
    // The length test has to come first: std::equal reads as many characters from the path as the
    // root has, and would run past the end of a shorter path.
    return path.size() >= m_kCastRoot.size() &&
           std::equal(m_kCastRoot.begin(), m_kCastRoot.end(), path.begin(), sameChar) &&
           platform::JoinUnderRoot(KfmWiden(m_kCastRoot),
                                   KfmWiden(std::string_view(path).substr(m_kCastRoot.size())),
                                   joined);
}

const char* NiKfmData::FullPathUnderCastRoot(const char* path, const char* what)
{
    // Null comes back both for a path that cannot be built and for one outside the cast root, but
    // only the second is reported. The returned text lives in the same buffer as that of
    // MakeFullPath.
    const char* full = MakeFullPath(path);
    if (full && !StaysUnderCastRoot(full))
    {
        const std::string reason = std::string(what) + " leaves the cast root: " + full;
        // Called for its report; the code is dropped because this method answers with a pointer.
        Refuse(KFM_ERR_FILE_FORMAT, reason.c_str());
        return nullptr;
    }
    return full;
}

const char* NiKfmData::GetFullModelPath()
{
    return FullPathUnderCastRoot(m_pcModelPath.get(), "the model path");
}

const char* NiKfmData::GetFullKfPath(int32_t sequenceID)
{
    NiKfmSequenceInfo* info = GetSequence(sequenceID);
    return info ? FullPathUnderCastRoot(info->GetKfFile(), "a KF path") : nullptr;
}

void NiKfmData::ExpandChain(int32_t sourceID, int32_t destinationID,
                            const NiKfmTransition& transition, std::vector<int32_t>& ids) const
{
    // Besides ending the work for other types, the size test is what stops the recursion when a
    // chain leads back into itself. The list then ends above the limit, which IsChainValid takes
    // as the sign of an endless chain.
    if (transition.m_eType != NiKfmTransition::TYPE_CHAIN || ids.size() > MaxChainEntries ||
        transition.m_kChainSteps.empty())
    {
        return;
    }
    // Writes the chain as a flat list of ids, with nested chains expanded in place. For a chain
    // from 1 to 4 through 2 and 3, where 2 reaches 3 by a chain through 7, the list is 1, 2, 2, 7,
    // 3, 4. The nested chain enters its own source again, and that entry counts towards the limit.
    ids.push_back(sourceID);
    int32_t current = sourceID;
    for (const NiKfmChainStep& step : transition.m_kChainSteps)
    {
        if (ids.size() > MaxChainEntries)
        {
            return;
        }
        // The transition looked up is the one from the previous entry to this step, so the current
        // id must move on after each step whether or not it was expanded.
        const NiKfmTransition* nested = GetTransition(current, step.m_iSequenceID);
        if (nested && nested->m_eType == NiKfmTransition::TYPE_CHAIN)
        {
            ExpandChain(current, step.m_iSequenceID, *nested, ids);
        }
        else
        {
            ids.push_back(step.m_iSequenceID);
        }
        current = step.m_iSequenceID;
    }
    ids.push_back(destinationID);
}

bool NiKfmData::IsChainValid(int32_t sourceID, int32_t destinationID,
                             const NiKfmTransition& transition) const
{
    std::vector<int32_t> ids;
    ExpandChain(sourceID, destinationID, transition, ids);
    // There is no separate search for loops: a chain that is merely longer than the limit is
    // refused just like one that never ends. Exactly MaxChainEntries ids still pass, and a
    // transition that is no chain gives an empty list and passes too.
    return ids.size() <= MaxChainEntries;
}
