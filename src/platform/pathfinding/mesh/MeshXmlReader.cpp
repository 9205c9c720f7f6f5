/*
 * Reads the XML text form of a ground mesh into a MeshInput, working through the text once, tag by
 * tag. Parser cuts out the tags, Read checks their nesting against a stack of open elements, and
 * ReadVertex and ReadFace append what a tag describes. Two side lists, heights and zGiven, grow in
 * step with the vertices and faces, so that a last pass can check vertex indices and fill in
 * corner heights. Names and values are views into the caller's text, which must stay unchanged
 * during the call. A failure returns false with its reason in error.
 */
#include "platform/pathfinding/mesh/MeshXmlReader.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pathfinding {

namespace {

// Accepted nesting goes four deep: mesh, mesh3D, verts or tris, vert or tri.
constexpr size_t kMaxDepth = 8;
// A face has ten known attributes (surfaceType and three for each edge); unknown ones take up
// places too.
constexpr size_t kMaxAttributes = 16;
// Must fit in int32_t, as ParseInteger narrows its result to that. Also bounds the surface type.
constexpr int64_t kMaxHeight = 1000000000;

// Gives the reason the mesh is refused; false for the caller to return.
bool Fail(std::string& error, std::string reason)
{
    error = std::move(reason);
    return false;
}

struct Attribute
{
    std::string_view name;
    std::string_view value;
};

struct Tag
{
    std::string_view name;
    std::array<Attribute, kMaxAttributes> attributes;
    size_t attributeCount = 0;
    bool closing = false;
    bool empty = false;
};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == ':' || c == '.';
}

// Accepts an optional sign and then decimal digits only, with no white space. The limit is on the
// magnitude, and testing it after each digit stops long input before the 64-bit value can
// overflow: with limit 100, "-120" passes 1 and 12 and fails at 120. On failure, out is left as it
// was.
bool ParseInteger(std::string_view text, int64_t limit, int32_t& out)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
    {
        return false;
    }
    int64_t value = 0;
    for (; i < text.size(); ++i)
    {
        if (text[i] < '0' || text[i] > '9')
        {
            return false;
        }
        value = value * 10 + (text[i] - '0');
        if (value > limit)
        {
            return false;
        }
    }
    out = int32_t(negative ? -value : value);
    return true;
}

// A cursor over text that needs no terminating null: each read is guarded by end_ instead.
// Entities are not decoded, so values come out exactly as written.
class Parser
{
public:
    Parser(const char* data, size_t size) : p_(data), end_(data + size) {}

    // Next tag, skipping white space, the declaration and comments. False at the end of the
    // text (atEnd) or on malformed text.
    bool NextTag(Tag& tag, bool& atEnd, std::string& error)
    {
        // Tells the two false results apart: error is set only when this stays false.
        atEnd = false;
        for (;;)
        {
            SkipSpace();
            if (p_ == end_)
            {
                atEnd = true;
                return false;
            }
            if (*p_ != '<')
            {
                return Fail(error, "text outside a tag");
            }
            if (StartsWith("<?"))
            {
                if (!SkipPast("?>"))
                {
                    return Fail(error, "unterminated declaration");
                }
                continue;
            }
            if (StartsWith("<!--"))
            {
                if (!SkipPast("-->"))
                {
                    return Fail(error, "unterminated comment");
                }
                continue;
            }
            break;
        }
        ++p_;
        // The caller passes the same Tag each time, so attributes and flags of the previous one
        // must go.
        tag = Tag{};
        if (p_ < end_ && *p_ == '/')
        {
            tag.closing = true;
            ++p_;
        }
        tag.name = Name();
        if (tag.name.empty())
        {
            return Fail(error, "missing element name");
        }
        for (;;)
        {
            SkipSpace();
            if (p_ == end_)
            {
                return Fail(error, "unterminated tag");
            }
            if (*p_ == '>')
            {
                ++p_;
                return true;
            }
            // A slash without '>' right after it falls through and is refused below, since it
            // cannot start a name.
            if (*p_ == '/' && !tag.closing && p_ + 1 < end_ && p_[1] == '>')
            {
                p_ += 2;
                tag.empty = true;
                return true;
            }
            // Tested before the slot is taken, so the index below stays within the array. An end
            // tag may hold white space after its name but nothing else.
            if (tag.closing || tag.attributeCount == kMaxAttributes)
            {
                return Fail(error, "unexpected attribute");
            }
            Attribute& attribute = tag.attributes[tag.attributeCount++];
            attribute.name = Name();
            SkipSpace();
            if (attribute.name.empty() || p_ == end_ || *p_ != '=')
            {
                return Fail(error, "malformed attribute");
            }
            ++p_;
            SkipSpace();
            if (p_ == end_ || (*p_ != '"' && *p_ != '\''))
            {
                return Fail(error, "attribute value without quotes");
            }
            const char quote = *p_++;
            const char* start = p_;
            // Only the opening kind of quote ends the value, so the other kind may occur inside.
            // Stopping at '<' as well reports a missing quote here instead of swallowing the tags
            // that follow.
            while (p_ < end_ && *p_ != quote && *p_ != '<')
            {
                ++p_;
            }
            if (p_ == end_ || *p_ != quote)
            {
                return Fail(error, "unterminated attribute value");
            }
            attribute.value = std::string_view(start, size_t(p_ - start));
            ++p_;
        }
    }

private:
    void SkipSpace()
    {
        while (p_ < end_ && IsSpace(*p_))
        {
            ++p_;
        }
    }

    bool StartsWith(const char* text) const
    {
        const size_t n = std::strlen(text);
        // The length test comes first, so that memcmp never reads beyond the end of the text.
        return size_t(end_ - p_) >= n && std::memcmp(p_, text, n) == 0;
    }

    bool SkipPast(const char* text)
    {
        const size_t n = std::strlen(text);
        for (; size_t(end_ - p_) >= n; ++p_)
        {
            if (std::memcmp(p_, text, n) == 0)
            {
                p_ += n;
                return true;
            }
        }
        return false;
    }

    // May return an empty view without advancing; the callers treat that as malformed.
    std::string_view Name()
    {
        const char* start = p_;
        while (p_ < end_ && IsNameChar(*p_))
        {
            ++p_;
        }
        return std::string_view(start, size_t(p_ - start));
    }

    const char* p_;
    const char* end_;
};

// Unknown attributes are ignored, a repeated one takes its last value, and a missing z means
// height 0. Nothing is appended on failure, which keeps both lists the same length.
bool ReadVertex(const Tag& tag, MeshInput& mesh, std::vector<float>& heights, std::string& error)
{
    bool hasX = false;
    bool hasY = false;
    Vec2 v;
    int32_t z = 0;
    for (size_t i = 0; i < tag.attributeCount; ++i)
    {
        const Attribute& a = tag.attributes[i];
        bool ok = true;
        if (a.name == "x")
        {
            ok = ParseInteger(a.value, kMaxCoordinate, v.x);
            hasX = true;
        }
        else if (a.name == "y")
        {
            ok = ParseInteger(a.value, kMaxCoordinate, v.y);
            hasY = true;
        }
        else if (a.name == "z")
        {
            ok = ParseInteger(a.value, kMaxHeight, z);
        }
        if (!ok)
        {
            return Fail(error, "bad vertex coordinate");
        }
    }
    // Flags are needed because 0 is a valid coordinate and so cannot mark a missing one.
    if (!hasX || !hasY)
    {
        return Fail(error, "vertex without x or y");
    }
    if (mesh.vertices.size() >= size_t(kMaxMeshVertices))
    {
        return Fail(error, "too many vertices");
    }
    mesh.vertices.push_back(v);
    heights.push_back(float(z));
    return true;
}

// Reads the face's own attributes; corner heights are filled in once every vertex is known.
bool ReadFace(const Tag& tag, MeshInput& mesh, std::vector<std::array<bool, 3>>& zGiven,
              std::string& error)
{
    MeshInputFace face;
    std::array<bool, 3> hasVertex{false, false, false};
    std::array<bool, 3> hasZ{false, false, false};
    for (size_t i = 0; i < tag.attributeCount; ++i)
    {
        const Attribute& a = tag.attributes[i];
        const std::string_view n = a.name;
        bool ok = true;
        if (n == "surfaceType")
        {
            ok = ParseInteger(a.value, kMaxHeight, face.surfaceType);
        }
        else if (n.size() > 5 && n.substr(0, 4) == "edge" && n[4] >= '0' && n[4] <= '2')
        {
            const int edge = n[4] - '0';
            const std::string_view rest = n.substr(5);
            if (rest == "StartVert")
            {
                // Bounds the magnitude only; whether the vertex exists is checked at the end of
                // Read, as vertices may follow the faces.
                ok = ParseInteger(a.value, kMaxMeshVertices, face.vertex[edge]);
                hasVertex[edge] = true;
            }
            else if (rest == "Connection")
            {
                ok = ParseInteger(a.value, kMaxMeshFaces, face.connection[edge]);
            }
            else if (rest == "StartZ")
            {
                int32_t z = 0;
                ok = ParseInteger(a.value, kMaxHeight, z);
                face.z[edge] = float(z);
                hasZ[edge] = true;
            }
        }
        if (!ok)
        {
            return Fail(error, "bad face attribute");
        }
    }
    if (!hasVertex[0] || !hasVertex[1] || !hasVertex[2])
    {
        return Fail(error, "face without its three vertices");
    }
    if (mesh.faces.size() >= size_t(kMaxMeshFaces))
    {
        return Fail(error, "too many faces");
    }
    mesh.faces.push_back(face);
    zGiven.push_back(hasZ);
    return true;
}

} // namespace

// Clears mesh first, so its old contents are lost even on failure, and a failed read can leave it
// partly filled. Its connectSharedEdges stays false, since faces name their connections here.
bool MeshXmlReader::Read(const char* data, size_t size, MeshInput& mesh, std::string& error)
{
    mesh = MeshInput{};
    if (data == nullptr)
    {
        return Fail(error, "no data");
    }
    Parser parser(data, size);
    std::vector<std::string_view> open;
    std::vector<float> heights;
    std::vector<std::array<bool, 3>> zGiven;
    bool sawMesh = false;
    Tag tag;
    bool atEnd = false;
    while (parser.NextTag(tag, atEnd, error))
    {
        if (tag.closing)
        {
            // The empty test must come first, as back() needs an element.
            if (open.empty() || open.back() != tag.name)
            {
                return Fail(error, "mismatched end tag");
            }
            open.pop_back();
            continue;
        }
        const std::string_view parent = open.empty() ? std::string_view() : open.back();
        bool ok = true;
        if (tag.name == "mesh")
        {
            // Evaluated before sawMesh is set, so the first root passes and a second one is
            // refused.
            ok = open.empty() && !sawMesh;
            sawMesh = true;
        }
        else if (tag.name == "mesh3D")
        {
            ok = parent == "mesh";
        }
        else if (tag.name == "verts" || tag.name == "tris")
        {
            ok = parent == "mesh3D";
        }
        else if (tag.name == "vert")
        {
            if (parent != "verts")
            {
                return Fail(error, "misplaced vert");
            }
            if (!ReadVertex(tag, mesh, heights, error))
            {
                return false;
            }
        }
        else if (tag.name == "tri")
        {
            if (parent != "tris")
            {
                return Fail(error, "misplaced tri");
            }
            if (!ReadFace(tag, mesh, zGiven, error))
            {
                return false;
            }
        }
        else
        {
            ok = false;
        }
        if (!ok)
        {
            return Fail(error, "unexpected element " + std::string(tag.name));
        }
        // A self-closed element has no end tag to pop it, so it is not pushed.
        if (!tag.empty)
        {
            if (open.size() == kMaxDepth)
            {
                return Fail(error, "elements nested too deeply");
            }
            open.push_back(tag.name);
        }
    }
    // The loop also ends on malformed text, for which NextTag has already given the reason.
    if (!atEnd)
    {
        return false;
    }
    // Catches text cut off between tags. A mesh without vertices or faces passes.
    if (!sawMesh || !open.empty())
    {
        return Fail(error, "incomplete mesh");
    }
    for (size_t f = 0; f < mesh.faces.size(); ++f)
    {
        MeshInputFace& face = mesh.faces[f];
        for (int c = 0; c < 3; ++c)
        {
            // Must precede the height lookup, which uses the same index. The negative test comes
            // before the cast, which would turn -1 into a huge value.
            if (face.vertex[c] < 0 || size_t(face.vertex[c]) >= mesh.vertices.size())
            {
                return Fail(error, "face names a missing vertex");
            }
            // With vertex heights of 40 and only edge1StartZ given as 55, the corners become 40,
            // 55 and 40.
            if (!zGiven[f][c])
            {
                face.z[c] = heights[size_t(face.vertex[c])];
            }
        }
    }
    return true;
}

} // namespace pathfinding
