#include "app/EngineErrorLog.h"
#include "engine/main/stream/NiSceneStream.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

TEST(EngineErrorLog, EngineRefusalsArriveInTheErrorLog)
{
    CapturedLog log;
    InstallEngineErrorLog();
    NiSceneStream stream;
    const char junk[] = "no scene here\n";
    EXPECT_FALSE(stream.LoadFromBuffer(junk, sizeof(junk) - 1));
    RemoveEngineErrorLog();
    EXPECT_FALSE(stream.LoadFromBuffer(junk, sizeof(junk) - 1));

    EXPECT_EQ(log.errors, std::vector<std::string>{"<memory>: Not a NIF file"});
}
