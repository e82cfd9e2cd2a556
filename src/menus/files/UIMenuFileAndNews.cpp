/*
 * Shows one save slot at a time together with the news, and turns a tap on the slot into play.
 * ShowFile is the one place where the slot number changes: the chooser, the quick start and the
 * file events all go through it, so chooser, panel, notice and the save manager's last examined
 * file stay in step. Global events redraw the slot and fill or clear the news until Cleanup leaves
 * the queue.
 */
#include "menus/files/UIMenuFileAndNews.h"

#include "base/BigInteger.h"
#include "core/context/GameContext.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Flag.h"
#include "core/ids/ModuleId.h"
#include "core/locale/Locale.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/files/UIPanelFileInfo.h"
#include "menus/files/UIPanelNews.h"
#include "persistence/save/QuickStart.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/system/UISound.h"
#include "ui/util/KeyboardUtils.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim {

void UIMenuFileAndNews::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0.6f);
    AddCloseButton();

    fileChooser = &builder.AddSelectionBoxTo(gameObject, 0, 140);
    fileChooser->SetArrowSpacing(75);
    fileChooser->AllowLabelAutosize();
    Locale& locale = *GameServices::Get().locale;
    fileChooser->SetLabels({locale.Get("FILE_X", {"1"}), locale.Get("FILE_X", {"2"}), locale.Get("FILE_X", {"3"})});
    // The data values are the slot numbers as text. The handler below passes them to stoi, so each
    // must stay a number.
    fileChooser->SetLabelDataValues(std::vector<std::string>{"1", "2", "3"});
    connections +=
        fileChooser->EChanged.Connect([this](UISelectionBox& inBox) { ShowFile(std::stoi(inBox.curData())); });

    cloudNotice = &builder.AddTextBoxTo(
        gameObject, {.x = -200, .y = -40, .width = 400, .height = 20, .size = 15, .color = {1, 0, 0, 1}});
    cloudNotice->gameObject.SetName("Txt Cloud Notice");

    RectTransform& holder = builder.AddElementTo(gameObject, "File Panel Info", PANEL_FILE_START.x, PANEL_FILE_START.y);
    panel = &holder.gameObject.AddComponent<UIPanelFileInfo>();
    connections += panel->EClick.Connect([this](UIPanelFileInfo&) { ClickBtnMainFile(); });
    panel->AddSettingsButton();
    // ShowFile writes to the chooser, the panel and the cloud notice, so this first call has to
    // come after all three are built.
    ShowFile(1);

    RectTransform& newsHolder = builder.AddElementTo(gameObject, "News Panel", PANEL_NEWS_START.x, PANEL_NEWS_START.y);
    news = &newsHolder.gameObject.AddComponent<UIPanelNews>();
    // The newest item shows itself once the screen has settled, and only news already here count.
    Tween().DelayedCall(
        0.225f, [this] { news->ShowLatestNewsIfUnread(); }, false);

    // The dimming and the two panels arriving together, the file from above and the news from below.
    auto sequence = Tween().Sequence();
    // The local copy lets the tween's lambdas capture the image itself instead of this.
    UIImage* dim = backing;
    sequence.Append(Tween().Value<float>([dim] { return dim->GetColor().a; }, [dim](float a) { dim->SetAlpha(a); },
                                         0.6f, 0.25f, dim));
    sequence.Join(Tween().LocalMove(holder.gameObject, PANEL_FILE_POSITION, 0.25f).Ease(Ease::OUT_CIRC));
    sequence.Join(Tween().LocalMove(newsHolder.gameObject, PANEL_NEWS_POSITION, 0.25f).Ease(Ease::OUT_CIRC));
    // The dimming starts from nothing and the sequence raises it to 0.6, the same alpha that
    // AddBacking was given.
    backing->SetAlpha(0);
    SetPresentationSequence(sequence);

    if (GameServices::Get().globalEventQueue) {
        GameServices::Get().globalEventQueue->AddListener(*this);
        listening = true;
    }
}

void UIMenuFileAndNews::Present() {
    UIManager::Present();
    PlayUISfx("can");
}

// Fetches the file anew from the save manager on each call, so calling it with the same number
// picks up a file that was replaced in its slot.
void UIMenuFileAndNews::ShowFile(int inFileNum) {
    fileNum = inFileNum;
    fileChooser->SetCurLabelByData(std::to_string(inFileNum));
    SaveManager* saves = GameServices::Get().saveManager;
    std::shared_ptr<SaveFile> file = saves ? saves->GetFile(inFileNum) : nullptr;
    panel->SetFile(file);
    if (saves && file) saves->SetLastExaminedFile(file);
    // The notice is for a file that is not the main one, on a build with cloud saves that does not
    // run on the web. In the other cases the text is set empty, which wipes the notice left by the
    // slot shown before.
    const bool notice =
        GameContext::ALLOW_CLOUD_SAVE && !GameContext::isWeb && file && saves && !saves->IsMainFile(*file);
    cloudNotice->SetText(
        notice ? GameServices::Get().locale->Get("FILE_NOT_CLOUD_ENABLED",
                                                 {GameContext::GetPlatformCloudName(*GameServices::Get().locale)})
               : "");
}

void UIMenuFileAndNews::ClickBtnMainFile() {
    SaveManager* saves = GameServices::Get().saveManager;
    std::shared_ptr<SaveFile> file = panel->targetFile();
    if (!saves || !file) return;
    IModuleLoader* loader = GameServices::Get().moduleLoader;
    // A player who has been deep into the castle before may skip the early game: shift on a new file
    // makes it a quick start at the eleventh dimension, kept at once, and it opens in town.
    if (file->IsNew() && Utils::PlayerIsHoldingShift() &&
        saves->AnyFileHasCompletedDungeonLevel(DungeonId::CASTLE, BigInteger(QUICK_START_CASTLE_LEVEL))) {
        // The replacement is prepared and saved before play starts, and ShowFile then points the
        // panel at it, since the panel still holds the old file. If no replacement comes back, the
        // tap goes on as an ordinary start with the original file.
        if (std::shared_ptr<SaveFile> fresh = saves->DeleteFileAndTransferAccountToNewOne(*file)) {
            fresh->StartFresh();
            SetDimensionInFile(*fresh, QUICK_START_DIMENSION, 0, 0);
            saves->SaveGameData();
            file = std::move(fresh);
            ShowFile(file->id);
        }
    }
    bool started = false;
    if (file->IsNew()) {
        // Read before LoadFileForPlay, so the choice between cutscene and town rests on the file
        // as it stood at the tap.
        const bool seenIntro = file->FlagIsSet(Flag::SEEN_INTRO_CUTSCENE);
        saves->LoadFileForPlay(file);
        started = true;
        if (!seenIntro) {
            // The trip is filled in before LoadModule, so that the cutscene number is in place
            // when the module loads.
            GameContext::nextTrip.cutscene = 1;
            if (loader) loader->LoadModule(ModuleId::CUTSCENE_BOOKEND, LoadScreen::NONE, false);
            return;
        }
    }
    // A new file that has already seen the intro was loaded above; the flag keeps it from being
    // loaded twice.
    if (!started) saves->LoadFileForPlay(file);
    if (loader) loader->LoadModule(ModuleId::TOWN, LoadScreen::FULL, false);
}

void UIMenuFileAndNews::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    if (inEvent == GlobalEvent::LOCAL_FILE_REPLACED_WITH_IMPORTED_FILE ||
        inEvent == GlobalEvent::LOCAL_FILE_RESTARTED_AS_NEW)
        ShowFile(fileNum);
    if (inEvent == GlobalEvent::NEWS_DOWNLOADED && news) news->LoadNews();
    if (inEvent == GlobalEvent::LOCALE_SET && news) news->ClearNews();
}

// Leaves the queue before the panel is torn down, so no event reaches a half-closed screen.
// Clearing the flag makes a second call skip the removal.
void UIMenuFileAndNews::Cleanup() {
    if (listening && GameServices::Get().globalEventQueue) GameServices::Get().globalEventQueue->RemoveListener(*this);
    listening = false;
    panel->Cleanup();
    UIManager::Cleanup();
}

}  // namespace brim
