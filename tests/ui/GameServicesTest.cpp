/*
 * Checks that nested scopes install services and restore the previous ones on leaving.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/GameServices.h"

namespace brim::test {

TEST(GameServicesTest, ScopesNestAndPutBackWhatWasInstalled) {
    // The installed services are static state, so this holds only if no earlier test left some
    // installed.
    EXPECT_FALSE(GameServices::IsInstalled());
    EXPECT_THROW(GameServices::Get(), std::logic_error);
    GameServices outer, inner;
    {
        ScopedGameServices outerScope(outer);
        EXPECT_EQ(&GameServices::Get(), &outer);
        {
            ScopedGameServices innerScope(inner);
            EXPECT_EQ(&GameServices::Get(), &inner);
        }
        EXPECT_EQ(&GameServices::Get(), &outer);
    }
    EXPECT_FALSE(GameServices::IsInstalled());
}

}  // namespace brim::test
