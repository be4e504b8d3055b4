// The program refuses every number the page sends outside the protocol's
// tables, and takes each one inside as the value of that name.
#include "toolkit/web/protocol.h"

#include <gtest/gtest.h>

#include <string>

namespace rose::web {
namespace {

template <typename E> void expectTable(int below, int above) {
    const std::string group(Protocol<E>::group);
    for (const ProtocolName &entry : Protocol<E>::names)
        EXPECT_EQ(static_cast<int>(fromPage<E>(entry.value)), entry.value)
            << group << "." << entry.name;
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
    expectTable<KeyName>(-1, static_cast<int>(KeyName::Other) + 1);
    expectTable<FocusedKind>(-1, 3);
    expectTable<KeyAction>(-1, 11);
    expectTable<ElementKind>(-1, 5);
    // A record left at zero is no event.
    expectTable<EventKind>(static_cast<int>(EventKind::None), 7);
}

} // namespace
} // namespace rose::web
