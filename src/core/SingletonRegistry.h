#pragma once
// The one registry of every service: a fixed table of slots filled in order of
// creation, each holding the service and the callback that deletes it. At exit
// DestroyAll deletes the services last-created-first.

#include <array>
#include <memory>

class Callback;

class SingletonRegistry
{
public:
    static constexpr int kCapacity = 255;

    static SingletonRegistry& Instance();

    // Takes ownership of the callback when the object is stored. Refuses an
    // object already registered ("Object is added twice??" on the debugger
    // output). When every slot has been used, the slots of removed services are
    // given up first (the others keep their order); a registration that still
    // finds no slot is refused with "Singleton registry is full".
    void Add(void* object, std::unique_ptr<Callback> callback);

    // Clears the object's slot and releases its callback; the slot stays used
    // until the table runs full.
    void Remove(void* object);

    // Invokes the callbacks from the last slot to the first.
    void DestroyAll();

    int Count() const { return m_count; }
    bool Contains(const void* object) const;

private:
    // Moves the occupied slots down over the cleared ones, keeping their order.
    void Compact();

    struct Slot
    {
        void* object = nullptr;
        std::unique_ptr<Callback> callback;
    };

    std::array<Slot, kCapacity> m_slots;
    int m_count = 0;
};
