/*
 * Shows one news item as a list with a single cell, so that a long body can scroll. SetNewsItem
 * needs the widgets from Awake; it measures the body, works out the link's place and only then
 * creates the scroller, because the list callbacks read those results. GetCellView finally moves
 * the body into the cell and adds the link button.
 */
#include "menus/files/UIMenuViewNewsItem.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SizedCellTemplate.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/device/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/lists/ListScrollerManager.h"

namespace brim {

const CellTemplate& CellViewNews::Template() {
    static const CellTemplate cellTemplate = SizedCellTemplate<CellViewNews>("cell_view_news", glm::vec2{450, 100});
    return cellTemplate;
}

void CellViewNews::AddLinkButton(const std::string& inDescription, const std::string& inUrl, float inYPos) {
    // The click handler reads this member when pressed, so it follows the latest address given to
    // the cell.
    url = inUrl;
    // The cell can be filled again, and without this a second button would lie over the first.
    if (btnLink.sceneObject) btnLink.sceneObject->Destroy();
    btnLink = GameServices::Get().uiBuilder->AddTextButtonTo(
        gameObject, inDescription, {.x = 0, .y = inYPos, .width = 190, .height = 50, .size = 30});
    btnLink.sceneObject->SetName("Btn News Link");
    btnLink.text->SetRichText(false);
    // Set again now that rich text is off, so tags in a description appear as plain characters.
    btnLink.text->SetText(inDescription);
    btnLink.button->onClick
        .Connect([this] {
            // Checked again at the door: only a web address ever reaches the system.
            if (!UrlOpener::IsAllowed(url) || !(url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0)) return;
            // The recorder comes after the address check, so it receives just what the device's
            // browser would have been given.
            if (UIMenuViewNewsItem::openUrl) return UIMenuViewNewsItem::openUrl(url);
            static const UrlOpener opener;
            opener.Open(url);
        })
        .Release();
}

void UIMenuViewNewsItem::Awake() {
    UIManager::Awake();
    AddBacking(0.6f);
    AddCloseButton();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    GameObject& root = Root().gameObject;
    subject = &builder.AddTextBoxTo(
        root,
        {.x = -275, .y = 135, .width = 550, .height = 30, .size = 28, .color = Color::FromBytes(0xFF, 0xEB, 0x04)});
    subject->gameObject.SetName("Txt News Subject");
    subject->SetRichText(false);
    UIBuilder::AllowAutosize(*subject);
    body = &builder.AddTextBoxTo(root, {.x = -200, .y = 0, .width = forcedTextWidth, .height = 30, .size = 28});
    body->gameObject.SetName("Txt News Body");
    body->SetRichText(false);
    body->SetRaycastTarget(false);
}

void UIMenuViewNewsItem::SetNewsItem(const NewsItem& inItem) {
    subject->SetText(inItem.subject);
    body->SetText(inItem.body);
    auto& rect = *body->gameObject.GetComponent<RectTransform>();
    rect.SetSizeDelta({forcedTextWidth, 30});
    // The height depends on where lines wrap, so text and width must be set before measuring; the
    // 30 is a placeholder until then.
    calculatedTextHeight = body->PreferredHeight();
    rect.SetSizeDelta({forcedTextWidth, calculatedTextHeight});
    if (auto link = NewsLink(inItem.link)) {
        hasValidLink = true;
        linkDescription = link->first;
        linkURL = link->second;
        // For a text 200 high the link sits at -(100 + 10) = -110. The body's lower edge is raised
        // from -100 to -50, which leaves 60 between that edge and the link's position.
        linkYPos = -(calculatedTextHeight / 2 + 10);
    }
    // Placed by its lower-left corner; raised to leave room for the link under it.
    body->gameObject.transform.SetLocalPosition(
        glm::vec2(-forcedTextWidth / 2, -calculatedTextHeight / 2 + (hasValidLink ? linkBuffer / 2 : 0)));
    scroller = &GameServices::Get().uiBuilder->AddListScrollRectTo(Root().gameObject, 0, -10, false);
    scroller->SetGenericBackingAndSize();
    scroller->SetScrollableAreaSize(450, 270);
    // The delegate must be in place before the reload, which needs it for the cell count, size and
    // view.
    scroller->SetDelegate(this);
    scroller->ReloadData(0);
}

int UIMenuViewNewsItem::GetNumberOfCells(ListScroller&) { return 1; }

float UIMenuViewNewsItem::GetCellViewSize(ListScroller&, int) {
    // Continuing the example of a text 200 high: 200 + 40 + 100 = 340 with a link, 240 without.
    return calculatedTextHeight + verticalBuffer + (hasValidLink ? linkBuffer : 0);
}

CellView& UIMenuViewNewsItem::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    // The cast holds because the template passed in is the one made for CellViewNews.
    auto& cell = static_cast<CellViewNews&>(inScroller.GetCellView(CellViewNews::Template()));
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    body->gameObject.SetParent(&cell.gameObject, false);
    if (hasValidLink) cell.AddLinkButton(linkDescription, linkURL, linkYPos);
    return cell;
}

}  // namespace brim
