#pragma once
// The stream field of lists kept by level, any of them possibly absent (see
// NiFieldList.h). Items says what one entry of a list is and how it is
// linked:
//   using Item = ...;
//   static constexpr uint32_t Links;                    // link ids per entry
//   static Item Lookup(NiSceneStream& stream);          // in the link pass
//   static void Save(NiSceneStream& stream, const Item& item);
//   static void Register(NiSceneStream& stream, const Item& item);
//   static bool Same(const Item& a, const Item& b);
//   static Item Remap(NiCloneContext& context, const Item& item);

#include "engine/main/stream/NiFieldList.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// A 32-bit count of lists, then for each a 32-bit count of entries and their
// links. The counts are kept with the links, so the link pass sees the same
// shape, and each list reads its links before anything is allocated for it.
// Loading makes every list it reads; saving writes an absent list as empty.
// Lists compare index by index, both absent or entry by entry alike. A copy
// gets its lists in the remap after the clone, each entry remapped; absent
// lists stay absent. Nothing is listed.
template <class Owner, class Items>
struct NiLevelListsValueField : NiFieldCommon<NiLevelListsValueField<Owner, Items>>
{
    using Item = typename Items::Item;
    using List = std::unique_ptr<std::vector<Item>>;

    std::vector<List> Owner::*member = nullptr;

    void Load(Owner&, NiSceneStream& stream) const
    {
        const uint32_t lists = stream.ReadU32();
        stream.PushLinkCount(lists);
        for (uint32_t i = 0; i < lists && !stream.IsDamaged(); ++i)
        {
            const uint32_t entries = stream.ReadU32();
            stream.PushLinkCount(entries);
            for (uint32_t j = 0; j < entries && !stream.IsDamaged(); ++j)
            {
                for (uint32_t k = 0; k < Items::Links; ++k)
                {
                    stream.ReadObjectLink();
                }
            }
        }
    }
    void Link(Owner& object, NiSceneStream& stream) const
    {
        std::vector<List>& lists = object.*member;
        lists.clear();
        const uint32_t count = stream.NextLinkCount();
        for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            auto& list = *lists.emplace_back(std::make_unique<std::vector<Item>>());
            const uint32_t entries = stream.NextLinkCount();
            for (uint32_t j = 0; j < entries && !stream.IsDamaged(); ++j)
            {
                list.push_back(Items::Lookup(stream));
            }
        }
    }
    void Register(const Owner& object, NiSceneStream& stream) const
    {
        for (const List& list : object.*member)
        {
            for (size_t i = 0; list && i < list->size(); ++i)
            {
                Items::Register(stream, (*list)[i]);
            }
        }
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        stream.WriteU32(static_cast<uint32_t>((object.*member).size()));
        for (const List& list : object.*member)
        {
            stream.WriteU32(list ? static_cast<uint32_t>(list->size()) : 0);
            for (size_t i = 0; list && i < list->size(); ++i)
            {
                Items::Save(stream, (*list)[i]);
            }
        }
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return std::equal((a.*member).begin(), (a.*member).end(), (b.*member).begin(),
                          (b.*member).end(), [](const List& x, const List& y) {
                              return !x == !y && (!x || std::equal(x->begin(), x->end(), y->begin(),
                                                                   y->end(), Items::Same));
                          });
    }
    void Copy(const Owner&, Owner&) const {}
    void Remap(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        std::vector<List>& lists = to.*member;
        lists.clear();
        for (const List& list : from.*member)
        {
            List& copy = lists.emplace_back();
            if (list)
            {
                copy = std::make_unique<std::vector<Item>>();
                for (const Item& item : *list)
                {
                    copy->push_back(Items::Remap(context, item));
                }
            }
        }
    }
    void Debug(const Owner&, NiDebugStrings&) const {}
};

template <class Items, class Owner, class List>
constexpr NiLevelListsValueField<Owner, Items> NiLevelListsField(std::vector<List> Owner::*member)
{
    return NiMemberField<NiLevelListsValueField<Owner, Items>>(member, nullptr);
}
