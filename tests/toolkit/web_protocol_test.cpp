// The program refuses every number the page sends outside the protocol's
// tables, and takes each one inside as the value of that name.
#include "toolkit/web/protocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace rose::web {
namespace {

// BELOW and one past the table's largest value are refused.
template <typename E> void expectTable(int below) {
    const std::string group(Protocol<E>::group);
    int above = below + 1;
    for (const ProtocolName &entry : Protocol<E>::names) {
        EXPECT_EQ(static_cast<int>(fromPage<E>(entry.value)), entry.value)
            << group << "." << entry.name;
        above = std::max(above, entry.value + 1);
    }
    for (int outside : {below, above}) {
        try {
            fromPage<E>(outside);
            ADD_FAILURE() << group << " took " << outside;
        } catch (const EPageProtocol &error) {
            EXPECT_EQ(error.message(), "The page sent " + std::to_string(outside) + " as a " +
                                           group + ", which has no such value.");
        }
    }
}

TEST(WebProtocol, EachTableTakesItsValuesAndRefusesTheRest) {
    expectTable<KeyName>(-1);
    expectTable<FocusedKind>(-1);
    expectTable<KeyAction>(-1);
    expectTable<ElementKind>(-1);
    // A record left at zero is no event.
    expectTable<EventKind>(static_cast<int>(EventKind::None));
}

} // namespace
} // namespace rose::web
