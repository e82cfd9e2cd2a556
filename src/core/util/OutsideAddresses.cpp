#include "core/util/OutsideAddresses.h"

// The build passes these in (CMake cache entries BRIMHOLD_URL_*); a tree built without them has none.
#ifndef BRIMHOLD_URL_SOCIAL
#define BRIMHOLD_URL_SOCIAL ""
#endif
#ifndef BRIMHOLD_URL_CHAT
#define BRIMHOLD_URL_CHAT ""
#endif
#ifndef BRIMHOLD_URL_FORUM
#define BRIMHOLD_URL_FORUM ""
#endif
#ifndef BRIMHOLD_URL_ISSUE_FORM
#define BRIMHOLD_URL_ISSUE_FORM ""
#endif

namespace brim {

OutsideAddresses& OutsideAddresses::Get() {
    static OutsideAddresses addresses{.social = BRIMHOLD_URL_SOCIAL,
                                      .chat = BRIMHOLD_URL_CHAT,
                                      .forum = BRIMHOLD_URL_FORUM,
                                      .issueForm = BRIMHOLD_URL_ISSUE_FORM};
    return addresses;
}

}  // namespace brim
