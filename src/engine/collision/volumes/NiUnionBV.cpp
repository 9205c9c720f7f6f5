/*
 * Applies each volume operation to the children in index order, so one union may hold shapes of
 * several kinds and further unions. A union made by Create has the same tree of kinds as its
 * source, which lets UpdateWorldData pair model and world children by index. Reading passes the
 * nesting depth down through NiBoundingVolume::CreateFromStream, where the limit is checked.
 */
#include "engine/collision/volumes/NiUnionBV.h"

#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

std::unique_ptr<NiBoundingVolume> NiUnionBV::CreateFromStream(NiSceneStream& stream,
                                                              uint32_t nesting)
{
    auto result = std::make_unique<NiUnionBV>();
    result->LoadChildren(stream, nesting);
    return result;
}

void NiUnionBV::LoadBinary(NiSceneStream& stream)
{
    // Counts the depth from 0 again, and adds to the children already held.
    LoadChildren(stream, 0);
}

void NiUnionBV::LoadChildren(NiSceneStream& stream, uint32_t nesting)
{
    // The count comes from outside data: children are read one by one and
    // the reading stops as soon as the stream runs dry or is refused, so the
    // count never sizes anything by itself.
    const uint32_t count = stream.ReadU32();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        // Children lie one level deeper than this union, which is what makes the nesting limit
        // take effect.
        std::unique_ptr<NiBoundingVolume> child =
            NiBoundingVolume::CreateFromStream(stream, nesting + 1);
        if (child && !stream.IsDamaged())
        {
            m_kChildren.push_back(std::move(child));
        }
    }
}

void NiUnionBV::SaveBinary(NiSceneStream& stream) const
{
    NiBoundingVolume::SaveBinary(stream);
    // The count and then each child with its own kind number, in the order LoadChildren reads
    // them.
    stream.WriteU32(GetSize());
    for (const auto& child : m_kChildren)
    {
        child->SaveBinary(stream);
    }
}

void NiUnionBV::UpdateWorldData(const NiBoundingVolume& model, const NiXform& xform)
{
    if (model.Type() != UNION_BV)
    {
        return;
    }
    const auto& other = static_cast<const NiUnionBV&>(model);
    // With unequal counts only the common part is moved; further children keep their former data.
    const size_t count = std::min(m_kChildren.size(), other.m_kChildren.size());
    for (size_t i = 0; i < count; ++i)
    {
        m_kChildren[i]->UpdateWorldData(*other.m_kChildren[i], xform);
    }
}

std::unique_ptr<NiBoundingVolume> NiUnionBV::Create() const
{
    auto result = std::make_unique<NiUnionBV>();
    for (const auto& child : m_kChildren)
    {
        // The new children have the right kinds in the right order but default values until they
        // are updated or copied into.
        result->AddBoundingVolume(child->Create());
    }
    return result;
}

std::unique_ptr<NiBoundingVolume> NiUnionBV::Clone() const
{
    auto result = std::make_unique<NiUnionBV>();
    for (const auto& child : m_kChildren)
    {
        result->AddBoundingVolume(child->Clone());
    }
    return result;
}

void NiUnionBV::Copy(const NiBoundingVolume& other)
{
    // Copying a union onto itself must stop here, as the clear below would destroy the source's
    // children.
    if (other.Type() != UNION_BV || &other == this)
    {
        return;
    }
    const auto& source = static_cast<const NiUnionBV&>(other);
    m_kChildren.clear();
    for (const auto& child : source.m_kChildren)
    {
        // Create gives a volume of the child's own kind, without which its Copy would ignore the
        // source.
        std::unique_ptr<NiBoundingVolume> copy = child->Create();
        copy->Copy(*child);
        m_kChildren.push_back(std::move(copy));
    }
}

bool NiUnionBV::IsEqual(const NiBoundingVolume& other) const
{
    if (other.Type() != UNION_BV)
    {
        return false;
    }
    const auto& source = static_cast<const NiUnionBV&>(other);
    if (m_kChildren.size() != source.m_kChildren.size())
    {
        return false;
    }
    for (size_t i = 0; i < m_kChildren.size(); ++i)
    {
        // Order counts: a sphere and a box do not equal the same box and sphere.
        if (*m_kChildren[i] != *source.m_kChildren[i])
        {
            return false;
        }
    }
    return true;
}

void NiUnionBV::AddViewerStrings(const char* prefix, NiDebugStrings& strings) const
{
    strings.push_back(NiDebugFormat("%s = %s", prefix, KindName(UNION_BV)));
    for (size_t i = 0; i < m_kChildren.size(); ++i)
    {
        // The third child, a sphere, begins its text with "   child 2 = SPHERE_BV".
        const std::string childPrefix = NiDebugFormat("   child %i", static_cast<int>(i));
        m_kChildren[i]->AddViewerStrings(childPrefix.c_str(), strings);
    }
}

void NiUnionBV::AddBoundingVolume(std::unique_ptr<NiBoundingVolume> volume)
{
    // Null is dropped, so the loops over the children can use each one unchecked.
    if (volume)
    {
        m_kChildren.push_back(std::move(volume));
    }
}
