#pragma once
// A connection's handler for the benchmarks that counts the messages handed to it.
#include "online/transport/NetConnection.h"

#include <cstdint>

class CountingHandler final : public NetConnection::Handler
{
public:
    explicit CountingHandler(int64_t& count) : m_count(count) {}
    void Invoke(NetMessage*) override { ++m_count; }
    bool IsEqual(const NetConnection::Handler& other) const override { return this == &other; }

private:
    int64_t& m_count;
};
