#pragma once
// UIMenuCharacterStatsAndLoadout: one adventurer's bonus stats and his skills with their descriptions,
// five to a page. For a member of the party in play it also offers firing him and, once the coat check
// is built, saving or forgetting the gear his class remembers for the next one hired. Opened from a
// party panel, from the hire card and from the shop's class offer; only the first is a party member.

#include <memory>

#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;
class PlayerCharacterData;
class UIImage;
class UISkillReadout;
class UIText;

class UIMenuCharacterStatsAndLoadout : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuCharacterStatsAndLoadout";
    static constexpr int MAX_SKILLS_PER_PAGE = 5;
    static constexpr float DISABLED_ARROW_ALPHA = 0.2f;

    void SetCharacter(std::shared_ptr<PlayerCharacterData> inCharacter);
    void SetSkillsPage(int inPage);
    // The skills other than the two every adventurer has.
    static int CountNonbasicSkills(const PlayerCharacterData& inCharacter);

    void ClickBtnSkillsPagePrev() { SetSkillsPage(curSkillsPage - 1); }
    void ClickBtnSkillsPageNext() { SetSkillsPage(curSkillsPage + 1); }
    void ClickBtnFire();
    void ClickBtnSaveLoadout();
    void ClickBtnClearLoadout();
    void OnFireYes();
    void OnSaveLoadoutYes();
    void OnClearLoadoutYes();

    const std::shared_ptr<PlayerCharacterData>& targetCharacter() const { return character; }
    UIText& txtStats() const { return *stats; }
    UIText& txtNoUniqueSkills() const { return *noUniqueSkills; }
    Button& btnSkillsPagePrev() const { return *prevPage; }
    Button& btnSkillsPageNext() const { return *nextPage; }
    const TextButton& btnFire() const { return fire; }
    Button& btnSaveLoadout() const { return *saveLoadout; }
    Button& btnClearLoadout() const { return *clearLoadout; }
    int curSkillsPageNumber() const { return curSkillsPage; }
    int numSkillPages() const { return skillPages; }
    int skillsShown() const;
    UISkillReadout& skillReadout() const { return *readout; }

    void Cleanup() override;

protected:
    void Awake() override;

private:
    std::shared_ptr<PlayerCharacterData> character;
    UIText* stats = nullptr;
    UISkillReadout* readout = nullptr;
    UIText* noUniqueSkills = nullptr;
    Button* prevPage = nullptr;
    Button* nextPage = nullptr;
    TextButton fire;
    Button* saveLoadout = nullptr;
    Button* clearLoadout = nullptr;
    int curSkillsPage = 1;
    int skillPages = 0;
};

}  // namespace brim
