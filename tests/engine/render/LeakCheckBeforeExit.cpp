// Under the address sanitizer the leak check normally runs as the process exits, while the graphics
// driver's threads are being torn down, and the checker's stop of every thread can then crash. Checking
// once all tests have run, before anything exits, finds the same leaks without the race.

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

namespace brim::test {
namespace {

class LeakCheckBeforeExit : public testing::Environment {
public:
    void TearDown() override { __lsan_do_leak_check(); }
};

const testing::Environment* const leakCheck = testing::AddGlobalTestEnvironment(new LeakCheckBeforeExit);

}  // namespace
}  // namespace brim::test
#endif
