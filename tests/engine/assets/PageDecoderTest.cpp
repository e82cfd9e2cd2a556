#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFixtures.h"
#include "engine/assets/Image.h"
#include "engine/assets/PageDecoder.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TexturePage.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TestGraphics.h"
#include "engine/render/Texture.h"

namespace brim::test {
namespace {

// A page whose pixel (x, y) is (x, y, 7) at alpha (x + 3y) % 256, so that a row out of place or a colour
// not multiplied by its alpha on the card shows.
std::string TranslucentPng(int inWidth, int inHeight) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(inWidth) * inHeight * 4);
    for (int y = 0; y < inHeight; ++y) {
        for (int x = 0; x < inWidth; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * inWidth + x) * 4];
            p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 7;
            p[3] = static_cast<std::uint8_t>((x + 3 * y) % 256);
        }
    }
    return EncodePng(rgba, inWidth, inHeight);
}

// What the card should hold for that file, top-down: its pixels decoded here and multiplied by their alpha.
std::vector<std::uint8_t> ExpectedOnCard(const std::string& inPngBytes) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(inPngBytes.data());
    Image image = *Image::DecodePng(std::span(bytes, inPngBytes.size()));
    PremultiplyAlpha(image.rgba);
    return image.rgba;
}

// What the card holds, top-down, as it is stored.
std::vector<std::uint8_t> OnCard(const Texture& inTexture) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, inTexture.Id(), 0);
    std::vector<std::uint8_t> pixels = ReadFramebufferPixels(0, 0, inTexture.Width(), inTexture.Height(), false);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

// What the first drawing of the page throws; empty when it throws nothing.
std::string ErrorOfDrawing(const TexturePage& inPage) {
    try {
        inPage.GpuTexture();
    } catch (const AssetError& error) {
        return error.what();
    }
    return {};
}

class PageDecoderTest : public ::testing::Test {
protected:
    void SetUp() override { TestGraphics::Get(); }

    std::vector<std::shared_ptr<const TexturePage>> Pages(int inCount, const std::string& inPng) {
        std::vector<std::shared_ptr<const TexturePage>> pages;
        for (int i = 0; i < inCount; ++i)
            pages.push_back(LoadTexturePage(folder.Write("page_" + std::to_string(i) + ".png", inPng).string()));
        return pages;
    }

    ScratchFolder folder;
};

// Pages drawn at every point of their worker's progress (not reached yet, in its hands, done) reach the
// card whole and the same as when the drawing decodes them itself.
TEST_F(PageDecoderTest, APageDrawnBeforeItsWorkerIsDoneArrivesWhole) {
    const std::string png = TranslucentPng(256, 128);
    const std::vector<std::uint8_t> expected = ExpectedOnCard(png);
    for (int round = 0; round < 3; ++round) {
        auto pages = Pages(12, png);
        PageDecoder decoder;
        for (const auto& page : pages) {
            EXPECT_TRUE(page->NeedsDecoding());
            decoder.DecodeAhead(page);
        }
        // The last queued first: the worker is still at the front of the queue.
        for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
            ASSERT_EQ(OnCard((*page)->GpuTexture()), expected) << (*page)->Name() << " in round " << round;
            EXPECT_FALSE((*page)->NeedsDecoding());
            EXPECT_TRUE((*page)->Pixels().Empty());
        }
        decoder.WaitUntilIdle();
        EXPECT_EQ(decoder.QueuedCount(), 0u);
    }
    // Drawn without a decoder: the same.
    EXPECT_EQ(OnCard(Pages(1, png)[0]->GpuTexture()), expected);
}

// Decoded ahead, a page needs its file no more when drawn; queued twice, it is decoded once. A page whose
// pixels were asked for, or that is on the card, is left as it is.
TEST_F(PageDecoderTest, APageDecodedAheadIsDrawnFromWhatTheWorkerMade) {
    const std::string png = TranslucentPng(64, 32);
    auto pages = Pages(3, png);
    const Image straight = pages[1]->Pixels();
    pages[2]->GpuTexture();
    PageDecoder decoder;
    for (const auto& page : pages) decoder.DecodeAhead(page);
    decoder.DecodeAhead(pages[0]);
    decoder.DecodeAhead(nullptr);
    decoder.WaitUntilIdle();
    for (int i = 0; i < 3; ++i) std::filesystem::remove(folder / ("page_" + std::to_string(i) + ".png"));
    EXPECT_FALSE(pages[0]->NeedsDecoding());
    EXPECT_EQ(OnCard(pages[0]->GpuTexture()), ExpectedOnCard(png));
    EXPECT_EQ(pages[1]->Pixels().rgba, straight.rgba);
    EXPECT_EQ(OnCard(pages[1]->GpuTexture()), ExpectedOnCard(png));

    // A page of pixels in memory has nothing to decode.
    EXPECT_FALSE(TexturePage("made", Image(straight)).NeedsDecoding());
}

// A file that breaks after its page was linked reports, at the first drawing after the worker found it
// so, what that drawing would have reported reading it itself; each later drawing reads the file again,
// as before, so a file put right is drawn whole.
TEST_F(PageDecoderTest, AFileTheWorkerCannotReadReportsAsItWouldHaveWithoutIt) {
    const std::string png = TranslucentPng(8, 8);
    struct Case {
        std::string name;
        std::function<void(const std::filesystem::path&)> spoil;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"gone", [](const std::filesystem::path& inFile) { std::filesystem::remove(inFile); },
         "the file is missing or unreadable"},
        {"cut",
         [&](const std::filesystem::path& inFile) { folder.Write(inFile.filename().string(), png.substr(0, 40)); },
         "the page can no longer be read"},
        {"resized",
         [&](const std::filesystem::path& inFile) { folder.Write(inFile.filename().string(), TranslucentPng(8, 9)); },
         "its size has changed"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto plain = folder.Write(each.name + ".png", png);
        auto plainPage = LoadTexturePage(plain.string());
        each.spoil(plain);
        const std::string expected = ErrorOfDrawing(*plainPage);
        EXPECT_NE(expected.find(each.reason), std::string::npos) << expected;
        EXPECT_NE(expected.find(plain.string()), std::string::npos) << expected;

        folder.Write(each.name + ".png", png);
        auto aheadPage = LoadTexturePage(plain.string());
        each.spoil(plain);
        PageDecoder decoder;
        decoder.DecodeAhead(aheadPage);
        decoder.WaitUntilIdle();
        EXPECT_FALSE(aheadPage->NeedsDecoding()) << "the worker has been at it";
        EXPECT_EQ(ErrorOfDrawing(*aheadPage), expected);
        EXPECT_EQ(ErrorOfDrawing(*aheadPage), expected) << "drawn again, read again";
        EXPECT_FALSE(aheadPage->IsUploaded());

        folder.Write(each.name + ".png", png);
        EXPECT_EQ(OnCard(aheadPage->GpuTexture()), ExpectedOnCard(png));
    }
}

// A decoder going away drops what it has not begun: those pages are decoded when first drawn.
TEST_F(PageDecoderTest, PagesLeftInTheQueueOfADecoderThatGoesAreDecodedWhenDrawn) {
    const std::string png = TranslucentPng(256, 128);
    auto pages = Pages(12, png);
    {
        PageDecoder decoder;
        for (const auto& page : pages) decoder.DecodeAhead(page);
    }
    for (const auto& page : pages) EXPECT_EQ(OnCard(page->GpuTexture()), ExpectedOnCard(png)) << page->Name();
}

}  // namespace
}  // namespace brim::test
