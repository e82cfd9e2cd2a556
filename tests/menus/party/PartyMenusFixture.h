#pragma once
// The party screens as the tests open them: a file in play and adventurers of the small class table.

#include <memory>
#include <string_view>

#include "adventure/adventure/RuleCatalogues.h"
#include "menus/MenusFixture.h"
#include "model/characters/PlayerCharacterData.h"

namespace brim::test {

class PartyMenusFixture : public MenusFixture {
protected:
    PartyMenusFixture() {
        // The game's own classes, skills and items: the screens show skills and real gear.
        BuildRuleCatalogues(rules.dataFiles);
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile().get();
    }
    std::shared_ptr<PlayerCharacterData> Member(std::string_view inClass) {
        if (!file->HasClassData(inClass)) file->AddClassData(inClass);
        auto member = PlayerCharacterData::GetPlayerData(inClass).GetPlayerCopy();
        file->AddPartyMember(member);
        return member;
    }
    static std::shared_ptr<PlayerCharacterData> Patron(std::string_view inClass) {
        return PlayerCharacterData::GetPlayerData(inClass).GetPlayerCopy();
    }
    SaveFile* file = nullptr;
};

}  // namespace brim::test
