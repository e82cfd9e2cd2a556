/*
 * Writes the party's team bonuses into a popup: ShowStats builds a temporary CharacterTeam from
 * the file's party, has it add up the bonuses and keeps only the resulting text, so each call
 * starts afresh.
 */
#include "menus/party/UIMenuPartyStats.h"

#include "adventure/battle/CharacterTeam.h"
#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "model/characters/RelicsLeftOut.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

void UIMenuPartyStats::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0.6f);
    AllowBackingToClose();
    AddCloseButton();
    AddTitle("MENU_PARTY_STATS_TITLE", false, -256, 130);
    builder.AddPanelTo(gameObject, 0, 40, GameContext::NATIVE_WIDTH * 0.8f, GameContext::NATIVE_HEIGHT * 0.5f);
    stats = &builder.AddTextBoxTo(
        gameObject, {.x = -244, .y = -33, .width = 488, .height = 150, .size = 19, .align = TextAlignment::Left});
    stats->gameObject.SetName("Txt Party Stats");
    stats->SetVerticalAlignment(TextVerticalAlign::TOP);
    stats->SetWrap(true);

    // Must follow the making of the text box, which ShowStats writes to.
    ShowStats(false);
}

void UIMenuPartyStats::ShowStats(bool inRelicsLeftOut) {
    std::string text;
    if (const auto file = GameServices::SharedCurrentFile()) {
        CharacterTeam team(0, Faction::PLAYER);
        // A list of player pointers does not convert to a list of base pointers, so it is copied
        // element by element.
        std::vector<std::shared_ptr<CharacterData>> members(file->GetParty().begin(), file->GetParty().end());
        team.AddPlayerCharactersFromList(members);
        RelicsLeftOut withoutRelics(*file);
        // The cast gives both arms one pointer type; the relic-free view lives until the block
        // ends, past this call.
        team.CalculateTeamBonusStats(inRelicsLeftOut ? static_cast<const CharacterFileView*>(&withoutRelics)
                                                     : file.get());
        text = team.teamBonusStats.ToStringFormatted(true, false, false);
        team.Cleanup();
    }
    // Empty text means either no file or no bonuses to print.
    stats->SetText(text.empty() ? GameServices::Get().locale->Get("NO_BONUS_STATS") : text);
}

}  // namespace brim
