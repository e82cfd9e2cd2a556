#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/assets/Image.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TexturePage.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/files/NewsItem.h"
#include "menus/files/OnlineMenusFixture.h"
#include "menus/files/UIMenuViewNewsItem.h"
#include "menus/files/UIPanelNews.h"
#include "ui/WorldBox.h"

namespace brim::test {
namespace {

constexpr const char* kThreeItems = R"({"result":[
    {"id":7,"icon":"x","subject":"Seven","body":"Body seven","link":"Read on|https://example.org/seven"},
    {"id":9,"icon":"x","subject":"<b>Nine</b>","body":"Body <i>nine</i>","link":"Home|file:///etc/passwd"},
    {"id":8,"icon":"x","subject":"Eight","body":"Never shown","link":""}]})";

TEST(NewsText, TheNewestIsChosenAmongTheItemsThatCount) {
    // Item 8 stands third and so is never read.
    const NewsText three = ReadTitleNews(kThreeItems);
    ASSERT_EQ(three.items.size(), 2u);
    EXPECT_EQ(NewestNewsItem(three.items)->id, 9);
    EXPECT_FALSE(NewestNewsItem({}));
}

TEST(NewsText, ALinkIsADescriptionAndAWebAddress) {
    struct Case {
        const char* link;
        bool valid;
    };
    const Case cases[] = {
        {"Read on|https://example.org/a", true},    {"Read on|http://example.org/a", true},
        {"|https://example.org/a", false},          {"Read on|", false},
        {"Read|on|https://example.org/a", false},   {"No bar at all", false},
        {"Open|file:///etc/passwd", false},         {"Run|javascript:alert(1)", false},
        {"Mail|mailto:someone@example.org", false}, {"Spaces|https://example.org/a b", false},
    };
    for (const Case& each : cases) EXPECT_EQ(NewsLink(each.link).has_value(), each.valid) << each.link;
}

// How deep a sliced panel's frame reaches, in its own pixels: from each edge, along the middle row or
// column, to the first pixel of the calm field that fills its centre (the rail, the bead, the bead's
// shadow and the lit lip all count as frame). The deepest side.
float FrameDepth(const Sprite& inPanel) {
    const Image& pixels = inPanel.page->Pixels();
    const auto at = [&](int inX, int inY) {
        const std::size_t from =
            (static_cast<std::size_t>(inPanel.rect.y + inY) * pixels.width + inPanel.rect.x + inX) * 4;
        return std::array{pixels.rgba[from], pixels.rgba[from + 1], pixels.rgba[from + 2], pixels.rgba[from + 3]};
    };
    const int w = inPanel.rect.width, h = inPanel.rect.height;
    const auto field = at(w / 2, h / 2);
    int deepest = 0;
    for (const auto& [x, y, dx, dy] : {std::array{0, h / 2, 1, 0}, std::array{w - 1, h / 2, -1, 0},
                                       std::array{w / 2, 0, 0, 1}, std::array{w / 2, h - 1, 0, -1}}) {
        int depth = 0;
        while (depth < std::max(w, h) / 2 && at(x + dx * depth, y + dy * depth) != field) ++depth;
        deepest = std::max(deepest, depth);
    }
    return static_cast<float>(deepest);
}

class NewsPanelTest : public OnlineMenusFixture {
protected:
    UIPanelNews& Panel() {
        GameObject& holder = world.Create("News Holder", &uiSystem->gameObject);
        return holder.AddComponent<UIPanelNews>();
    }
};

TEST_F(NewsPanelTest, TheNewestItemShowsItselfOnceAndItsTextStaysAsWritten) {
    backend->titleNews = kThreeItems;
    UIPanelNews& panel = Panel();
    ASSERT_EQ(panel.newsCellViews().size(), 2u);
    EXPECT_EQ(panel.newsCellViews()[1]->txtSubject().GetText(), "<b>Nine</b>");
    EXPECT_FALSE(panel.newsCellViews()[1]->txtSubject().RichText());
    EXPECT_EQ(panel.txtCantLoadNews().GetText(), "");

    panel.ShowLatestNewsIfUnread();
    Steps(2);
    auto* viewer = uiSystem->GetActiveMenu<UIMenuViewNewsItem>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->txtSubject().GetText(), "<b>Nine</b>");
    EXPECT_FALSE(viewer->txtBody().RichText());
    EXPECT_FALSE(viewer->hasValidLink);  // a local file is no link
    EXPECT_EQ(saves->GetLatestNewsReadId(), 9);
    viewer->Withdraw();
    Steps(2);
    panel.ShowLatestNewsIfUnread();
    Steps(2);
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuViewNewsItem>(), nullptr);

    // Tapping a line opens it; its link goes to the browser, and only a web address would.
    std::vector<std::string> opened;
    UIMenuViewNewsItem::openUrl = [&](const std::string& inUrl) { opened.push_back(inUrl); };
    panel.newsCellViews()[0]->btnMain().onClick();
    Steps(2);
    viewer = uiSystem->GetActiveMenu<UIMenuViewNewsItem>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->hasValidLink);
    GameObject* link = viewer->gameObject.Find("Canvas/Cell 0/Btn News Link");
    if (!link) link = world.Find("Btn News Link");
    ASSERT_NE(link, nullptr);
    link->GetComponent<Button>()->onClick();
    UIMenuViewNewsItem::openUrl = nullptr;
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/seven"});
}

TEST_F(NewsPanelTest, WhatIsMissingOrBrokenSaysSoAndOpensNothing) {
    struct Case {
        std::optional<std::string> text;
        const char* message;
    };
    const Case cases[] = {
        {std::nullopt, "CANT_LOAD_NEWS"}, {std::string(), "CANT_LOAD_NEWS"}, {std::string("{oops"), "CANT_PARSE_NEWS"}};
    for (const Case& each : cases) {
        backend->titleNews = each.text;
        UIPanelNews& panel = Panel();
        EXPECT_EQ(panel.txtCantLoadNews().GetText(), locale.Get(each.message));
        EXPECT_TRUE(panel.newsCellViews().empty());
        panel.ShowLatestNewsIfUnread();
        Steps(2);
        EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuViewNewsItem>(), nullptr);
    }
    // Already read further than these two.
    saves->SetLatestNewsReadId(9);
    backend->titleNews = R"({"result":[{"id":5,"subject":"a","body":"b"},{"id":6,"subject":"c","body":"d"}]})";
    UIPanelNews& panel = Panel();
    EXPECT_EQ(panel.newsCellViews().size(), 2u);
    panel.ShowLatestNewsIfUnread();
    Steps(2);
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuViewNewsItem>(), nullptr);
}

// The panel is framed in the house's kind, and the heading, the item lines and the message that no news
// came all stand inside its rim, the texts a few pixels clear of it; the heading keeps as clear of the
// first line under it.
TEST_F(NewsPanelTest, TheHeadingAndEveryLineStandInsideTheRim) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    for (const auto& [language, withNews] :
         {std::pair{Language::EN, false}, std::pair{Language::EN, true}, std::pair{Language::DE, true},
          std::pair{Language::RU, true}, std::pair{Language::ZH, true}, std::pair{Language::KO, true}}) {
        SCOPED_TRACE(std::string(EnumName(language)) + (withNews ? ", two items" : ", no news"));
        SpeakLanguage(language);
        backend->titleNews = withNews ? std::optional<std::string>(kThreeItems) : std::nullopt;
        UIPanelNews& panel = Panel();
        Steps(1);
        const UIImage* frame = nullptr;
        for (const UIImage* image : panel.gameObject.GetComponentsInChildren<UIImage>())
            if (image->gameObject.Name() == "Panel News") frame = image;
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->GetSprite() && frame->GetSprite()->border);  // a sliced panel, not a bare dark box
        // The frame's depth, read from the panel's own picture: narrower than its slices, which hold its
        // plated corners as well.
        const float RIM = FrameDepth(*frame->GetSprite());
        constexpr float CLEAR = 4;  // between a text's letters and a frame or a line
        WorldRect field = WorldBox(frame->gameObject);
        const float perPixel = (field.maxX - field.minX) / frame->Rect().SizeDelta().x;
        const auto inset = [](WorldRect inBox, float inBy) {
            return WorldRect{inBox.minX + inBy, inBox.minY + inBy, inBox.maxX - inBy, inBox.maxY - inBy};
        };
        field = inset(field, RIM * perPixel);
        const WorldRect clearOfRim = inset(field, CLEAR * perPixel);
        int checked = 0;
        for (UIText* text : panel.gameObject.GetComponentsInChildren<UIText>()) {
            if (text->GetText().empty()) continue;
            const bool onALine = text->gameObject.Name() == "Txt Subject";
            EXPECT_TRUE(Holds(onALine ? field : clearOfRim, InkBox(*text)))
                << text->gameObject.Name() << " " << text->GetText();
            ++checked;
        }
        for (const CellViewNewsItem* cell : panel.newsCellViews()) {
            EXPECT_TRUE(Holds(field, WorldBox(cell->gameObject))) << cell->gameObject.Name();
            ++checked;
        }
        EXPECT_EQ(checked, withNews ? 5 : 2);
        if (withNews) {
            UIText* heading = nullptr;
            for (UIText* text : panel.gameObject.GetComponentsInChildren<UIText>())
                if (text->gameObject.Name() == "Txt News") heading = text;
            ASSERT_NE(heading, nullptr);
            const WorldRect firstLine = WorldBox(panel.newsCellViews().front()->gameObject);
            EXPECT_GE(InkBox(*heading).minY, firstLine.maxY + CLEAR * perPixel - 0.01f)
                << "the heading sits on the first line";
        }
        panel.gameObject.Destroy();
        Steps(1);
    }
}

}  // namespace
}  // namespace brim::test
