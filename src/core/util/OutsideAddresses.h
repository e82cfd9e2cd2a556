#pragma once
// OutsideAddresses: the game's pages on the outside services (its social page, chat, forum and issue
// form). They are settings of the build, empty unless a release names them, so that no address of ours
// is built in by accident; a button whose page has no address tells the player the page is unavailable
// instead of opening anything.

#include <string>

namespace brim {

struct OutsideAddresses {
    std::string social;
    std::string chat;
    std::string forum;
    std::string issueForm;

    // The addresses this build was made with; tests may change them.
    static OutsideAddresses& Get();
};

}  // namespace brim
