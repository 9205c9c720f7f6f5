#pragma once
// A move of the collision system in the object's test set, handed to RunCollisionMove: set names
// the set, test tells whether the object's own colliders take part; it answers whether the object
// moved. It refers to the caller's callable without owning or copying it, so that the moves of
// every walking step allocate nothing; the callable must outlive the call it is passed to, as a
// lambda written in the call's arguments does.

#include <string_view>

class CollisionMove
{
public:
    // A copy of another CollisionMove takes the copy constructor, which wins over the template.
    template <typename Move>
    CollisionMove(const Move& move) // NOLINT: converts from a lambda as a std::function does
        : m_move(&move), m_call([](const void* callable, std::string_view set, bool test) {
              return (*static_cast<const Move*>(callable))(set, test);
          })
    {
    }

    bool operator()(std::string_view set, bool test) const { return m_call(m_move, set, test); }

private:
    const void* m_move;
    bool (*m_call)(const void* callable, std::string_view set, bool test);
};
