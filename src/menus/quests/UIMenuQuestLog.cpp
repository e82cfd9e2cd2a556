/*
 * Lists the current save file's quests in two tabs beside a panel showing the selected one.
 * SetQuestType picks the tab and RefreshQuests rebuilds the shared quests list, from which the
 * scroller then draws its rows through the delegate methods. The panel's target quest doubles as
 * the selection: rows compare themselves with it to decide on the arrow. A claim reported on the
 * global event queue rebuilds the list while the menu is open.
 */
#include "menus/quests/UIMenuQuestLog.h"

#include <algorithm>

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/quests/UIPanelQuest.h"
#include "persistence/save/SaveFile.h"
#include "progression/quests/Quest.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"

namespace brim {

void UIMenuQuestLog::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    const Locale& texts = *GameServices::Get().locale;
    AddBacking(0.6f);

    scroller = &builder.AddListScrollRectTo(gameObject, -183, -9, false);
    scroller->SetBacking(builder.GetUISprite("panel_backing_quest_log"), 13.6f, 10);
    scroller->SetScrollbarBacking(builder.GetUISprite("scrollbar_backing_quest"));
    scroller->SetScrollbarHandle(builder.GetUISprite("scrollbar_handle_quest"));
    scroller->SetScrollbarHandleColor(Color::White());
    scroller->SetScrollbarHandleWidth(20);
    // The board is a wooden frame round a sunk field: the rows and the strap both keep inside its rim,
    // and it is drawn wide enough that a row holds its selection arrow beside the strap.
    scroller->imgBacking->Rect().SetSizeDelta(BOARD_SIZE);
    scroller->FitInsideBacking(BOARD_RIM);
    scroller->SetDelegate(this);

    txtNoActiveQuests = &builder.AddTextBoxTo(
        gameObject, {.x = -250, .y = -100, .width = 150, .height = 200, .size = 33, .color = {1, 1, 1, 0.5f}});
    UIBuilder::AllowAutosize(*txtNoActiveQuests, true);
    txtNoActiveQuests->SetText(texts.Get("NO_ACTIVE_QUESTS"));

    // The title stands on a plaque: the head-up display's corner (the info book, the dimension) lies
    // right beneath it on a wide screen and would otherwise show through the letters.
    UIImage& plaque = builder.AddPanelTo(gameObject, 9, -279, 151, 220, 50);
    plaque.gameObject.SetName("Title Plaque");
    // With the pivot at the middle of the left side, x -279 is the plaque's left edge. The
    // position is set after the pivot so that it is measured from there.
    plaque.Rect().SetPivot({0, 0.5f});
    plaque.transform.SetLocalPosition(glm::vec2(-279, 151));
    txtTitle = &builder.AddTextBoxTo(
        gameObject,
        {.x = -269, .y = 126, .width = 200, .height = 50, .size = 36, .font = GameServices::Get().fonts.titleFont});
    UIBuilder::AllowAutosize(*txtTitle);
    txtTitle->SetText(texts.Get("MENU_QUEST_LOG_TITLE"));

    imgQuestLabels = &builder.AddImageTo(gameObject, "quest_labels_active", -170, -154, false);
    // Builds one tab from its type, which serves as text key, object name suffix and the value
    // handed to SetQuestType. The text takes raycasts because it carries the button itself.
    auto tab = [&](const char* inType, float inX) {
        UIText& text = builder.AddTextBoxTo(
            gameObject, {.x = inX, .y = -180, .width = 100, .height = 40, .size = 28, .allowRaycast = true});
        text.SetVerticalAlignment(TextVerticalAlign::TOP);
        UIBuilder::AllowAutosize(text);
        text.SetText(texts.Get(inType));
        text.gameObject.SetName(std::string("Tab ") + inType);
        Button& button = builder.AddButtonComponentTo(text.gameObject, false);
        // The click handler outlives this call, so it keeps its own copy of the type.
        const std::string type = inType;
        connections += button.onClick.Connect([this, type] { SetQuestType(type); });
        return &text;
    };
    txtActive = tab(ACTIVE, -278);
    txtComplete = tab(COMPLETE, -162);

    questPanel = &UIPanelQuest::Create(gameObject, 150, 0);
    AddCloseButton();
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        listening = true;
    }
    // This comes last because it touches the labels, both tab texts, the panel and the scroller,
    // all of which must exist by now.
    SetQuestType(ACTIVE);
}

void UIMenuQuestLog::SetQuestType(const std::string& inType) {
    // Pressing the tab already open changes nothing, so the selected quest stays on the panel. A
    // claim needs a rebuild within the same tab and therefore calls RefreshQuests directly.
    if (questTypeToDisplay == inType) return;
    questTypeToDisplay = inType;
    const bool active = inType == ACTIVE;
    UIImage& labels = *imgQuestLabels;
    labels.SetSprite(
        GameServices::Get().uiBuilder->GetUISprite(active ? "quest_labels_active" : "quest_labels_complete"));
    labels.SetNativeSize();
    txtActive->SetColor({1, 1, 1, active ? 1.f : 0.2f});
    txtComplete->SetColor({1, 1, 1, active ? 0.2f : 1.f});
    RefreshQuests();
}

void UIMenuQuestLog::RefreshQuests() {
    txtNoActiveQuests->gameObject.SetActive(false);
    quests.clear();
    if (SaveFile* file = GameServices::CurrentFile()) {
        // The tabs split on whether the reward was claimed, not on completion: a finished quest
        // stays under ACTIVE until it is claimed. The sort is stable, so log order holds within
        // each group. Open A, finished B, open C and finished D are listed as B, D, A, C.
        const bool wantClaimed = questTypeToDisplay == COMPLETE;
        for (const auto& quest : file->GetQuests())
            if (quest->rewardClaimed() == wantClaimed) quests.push_back(quest);
        // Open quests: the finished ones first, waiting for their claim.
        if (!wantClaimed)
            std::stable_sort(quests.begin(), quests.end(),
                             [](const auto& inA, const auto& inB) { return inA->isComplete() && !inB->isComplete(); });
    }
    // Reached with an empty list also when there is no current save file. The notice is used for
    // both tabs.
    if (quests.empty()) {
        questPanel->gameObject.SetActive(false);
        txtNoActiveQuests->gameObject.SetActive(true);
    } else {
        questPanel->gameObject.SetActive(true);
        questPanel->SetQuest(quests.front());
    }
    // The reload follows the panel's SetQuest because GetCellView asks the panel which quest is
    // selected. Done earlier, the arrow would be judged against the previous quest.
    scroller->ReloadData(0);
}

void UIMenuQuestLog::ShowQuest(std::shared_ptr<Quest> inQuest) {
    questPanel->gameObject.SetActive(true);
    questPanel->SetQuest(std::move(inQuest));
}

bool UIMenuQuestLog::NoQuestsTextShown() const { return txtNoActiveQuests->gameObject.ActiveSelf(); }

UIText& UIMenuQuestLog::TabText(const std::string& inType) const {
    // Any type other than ACTIVE yields the complete tab's text.
    return inType == ACTIVE ? *txtActive : *txtComplete;
}

int UIMenuQuestLog::GetNumberOfCells(ListScroller&) { return static_cast<int>(quests.size()); }

float UIMenuQuestLog::GetCellViewSize(ListScroller&, int) { return 40; }

// Fills one row from the quest at the data index; at() throws if the index lies outside the
// current list.
CellView& UIMenuQuestLog::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewGeneric&>(inScroller.GetCellView(CellViewGeneric::Template()));
    std::shared_ptr<Quest> quest = quests.at(static_cast<std::size_t>(inDataIndex));
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    cell.SetData(quest);
    cell.SetText(quest->name());
    cell.SetupForQuestCells();
    cell.HideIcon();
    const SaveFile* file = GameServices::CurrentFile();
    // A complete quest takes precedence. The turn-in look needs a fetch quest whose tasks are all
    // fulfilled according to the save file, so without a file such a row falls back to the plain
    // backing.
    const char* backing = quest->isComplete() ? "listbox_quest_complete"
                          : quest->IsFetchQuest() && file && quest->HasFulfilledAllFetchQuestTasks(*file)
                              ? "listbox_quest_turn_in"
                              : "listbox_quest";
    cell.SetBackingSprite(GameServices::Get().uiBuilder->GetUISprite(backing));
    if (questPanel->TargetQuest() == quest)
        cell.HighlightWithArrow();
    else
        cell.Dehighlight();
    // The handler reads the quest from the clicked cell instead of capturing one. GetDataAs has to
    // name the same shared_ptr type that SetData was given above.
    connections += cell.ESelected.Connect([this](CellViewGeneric& inCell) {
        ShowQuest(*inCell.GetDataAs<std::shared_ptr<Quest>>());
        scroller->RefreshActiveCellViews();
        inCell.HighlightWithArrow();
    });
    return cell;
}

void UIMenuQuestLog::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    // A claimed quest moves from one tab to the other, so the list is rebuilt and the panel goes
    // to its first entry, or is hidden if none remain.
    if (inEvent == GlobalEvent::QUEST_CLAIMED) RefreshQuests();
}

void UIMenuQuestLog::Cleanup() {
    UIManager::Cleanup();
    // The scroller is cleaned up before the quests its delegate calls read are released.
    if (scroller) scroller->Cleanup();
    quests.clear();
    if (questPanel) questPanel->Cleanup();
    // Only a menu that registered itself removes itself, and clearing the flag makes a repeated
    // Cleanup skip this step.
    if (listening)
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) bus->RemoveListener(*this);
    listening = false;
}

}  // namespace brim
