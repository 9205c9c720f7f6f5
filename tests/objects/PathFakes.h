#pragma once
// Pathfinding objects that record their destruction, and an interpolator
// that records its deletion.

#include "engine/main/object/NiRefObject.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <string>
#include <vector>

class FakeShape : public iShape
{
public:
    explicit FakeShape(std::vector<std::string>& log) : m_log(log) {}
    void destroy() override
    {
        // Logged before the delete, because no member may be used after it.
        m_log.push_back("shape");
        delete this;
    }
    int32_t size() const override { return 0; }
    void vertex(int32_t, int32_t& x, int32_t& y) const override { x = y = 0; }

private:
    std::vector<std::string>& m_log;
};

class FakePath : public iPath
{
public:
    FakePath(std::vector<std::string>& log, std::string bytes) : bytes(std::move(bytes)), m_log(log)
    {
    }
    void destroy() override
    {
        // The bytes tell several paths apart: bytes "ab" give the entry "path ab".
        m_log.push_back("path " + bytes);
        delete this;
    }
    uint32_t size() const override { return 0; }
    cPosition position(uint32_t) const override { return {}; }
    uint32_t length() const override { return 0; }

    std::string bytes;

private:
    std::vector<std::string>& m_log;
};

class TrackedInterpolator : public NiRefObject
{
public:
    explicit TrackedInterpolator(bool& deleted) : m_deleted(deleted) {}
    ~TrackedInterpolator() override { m_deleted = true; }

private:
    bool& m_deleted;
};
