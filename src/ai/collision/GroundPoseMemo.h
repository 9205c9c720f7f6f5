#pragma once
// The last ground and swim pose of each object with everything it was made of. An object that
// stands, waits or turns on the spot is placed on the ground every motion step at the same
// place: its pose is given again, without sampling the terrain, while every input is the same
// bit for bit (the terrain's height generation among them).

#include <array>
#include <cstdint>
#include <vector>

// The ground and swim heights at an object's own place, each with its pitch and roll.
struct GroundAndSwimPose
{
    float ground = 0.0f;
    float groundPitch = 0.0f;
    float groundRoll = 0.0f;
    float swim = 0.0f;
    float swimPitch = 0.0f;
    float swimRoll = 0.0f;
};

class GroundPoseMemo
{
public:
    // The bit patterns of everything a pose is made of; the caller decides what goes in.
    using Inputs = std::array<uint32_t, 11>;

    struct Entry
    {
        uint32_t id = 0; // 0: empty (objects without an id are not kept)
        Inputs inputs{};
        GroundAndSwimPose pose;

        bool Holds(uint32_t objectId, const Inputs& wanted) const
        {
            if (id != objectId)
            {
                return false;
            }
            for (size_t i = 0; i < wanted.size(); ++i)
            {
                if (inputs[i] != wanted[i])
                {
                    return false;
                }
            }
            return true;
        }
    };

    // Slots are taken by id modulo this: objects whose ids differ by a multiple of it take turns
    // in one slot, which costs them a sampling but never gives one another's pose.
    static constexpr uint32_t kMaxSlots = 1u << 16;

    // The slot of the object with the id, made on first use; null for id 0.
    Entry* SlotOf(uint32_t id)
    {
        const uint32_t slot = id & (kMaxSlots - 1);
        if (id == 0)
        {
            return nullptr;
        }
        if (slot >= m_entries.size())
        {
            Grow(slot);
        }
        return &m_entries[slot];
    }

private:
    void Grow(uint32_t slot);

    std::vector<Entry> m_entries;
};
