#include "app/SystemNetworkAdapters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Every test machine has the loopback interface: it must come out once,
// with its address, mask and type, and no interface twice.
TEST(SystemNetworkAdapters, LoopbackIsListedOnceWithItsAddressAndType)
{
    std::vector<NetworkAdapter> adapters;
    ASSERT_TRUE(ReadSystemNetworkAdapters(adapters));
    const auto loopback = std::find_if(adapters.begin(), adapters.end(),
                                       [](const NetworkAdapter& a) { return a.description == "lo"; });
    ASSERT_NE(loopback, adapters.end());
    EXPECT_EQ(loopback->type, 24);
    EXPECT_EQ(loopback->ip, "127.0.0.1");
    EXPECT_EQ(loopback->ipMask, "255.0.0.0");
    std::set<std::string> names;
    for (const NetworkAdapter& a : adapters)
        EXPECT_TRUE(names.insert(a.description).second) << a.description;
}

} // namespace
