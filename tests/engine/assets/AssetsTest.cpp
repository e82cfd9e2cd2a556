/*
 * Checks atlas files, sprites and sound clips from the JSON that describes them to the objects a
 * game holds. The fixture writes a small set of atlases and bundles to a scratch folder, and most
 * tests then ask a manager built over it for sprites and clips. Identity is tested by comparing
 * pointers: the same pointer means a cached answer, a different one means the asset was made anew.
 * Where a difference is expected the test still holds the old object, so its address cannot have
 * been reused. Later tests cover missing assets, decoding on a worker and misuse of ids.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFixtures.h"
#include "engine/assets/AtlasLayout.h"
#include "engine/assets/BundleManager.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace brim::test {
namespace {

// button_blue is trimmed: 30 by 12 pixels placed at (1, 2) inside 32 by 16, which fits since 1 +
// 30 <= 32 and 2 + 12 <= 16. Its border numbers all differ, so a mixed-up order shows.
// cursor_hover fills its 8 by 8 page exactly, so a smaller page can no longer hold it.
constexpr const char* UI_ATLAS = R"({ "atlas": "ui", "pages": ["ui_0.png", "ui_1.png"],
  "sprites": [
    { "name": "button_blue", "page": 0, "x": 10, "y": 20, "w": 30, "h": 12, "ox": 1, "oy": 2,
      "sw": 32, "sh": 16, "px": 0.5, "py": 0.0, "border": [4, 3, 5, 6] },
    { "name": "cursor_hover", "page": 1, "x": 0, "y": 0, "w": 8, "h": 8, "ox": 0, "oy": 0,
      "sw": 8, "sh": 8, "px": 0, "py": 1 } ] })";

// Position and size differ on both axes, so x and y or width and height read the wrong way round
// would show in the rectangle and in the pixels.
constexpr const char* ITEMS_ATLAS = R"({ "atlas": "items", "pages": ["items_0.png"],
  "sprites": [ { "name": "i12", "page": 0, "x": 2, "y": 3, "w": 4, "h": 5, "ox": 0, "oy": 0,
                 "sw": 4, "sh": 5, "px": 0.5, "py": 0.5 } ] })";

class AssetsTest : public ::testing::Test {
protected:
    // Two entries are spoilt on purpose: gone.png is listed but not written, and sfx_broken.ogg
    // starts like an Ogg file without holding any sound. Both bundles must still load, because the
    // fault is to come out when the asset itself is asked for.
    void SetUp() override {
        folder.Write("atlases/ui.json", UI_ATLAS);
        folder.Write("atlases/ui_0.png", PngBytes(64, 64));
        folder.Write("atlases/ui_1.png", PngBytes(8, 8));
        folder.Write("atlases/items.json", ITEMS_ATLAS);
        folder.Write("atlases/items_0.png", PngBytes(16, 16));
        folder.Write("bundles/not_atlassed.json", R"({ "bundle": "not_atlassed", "pages": ["title.png", "gone.png"],
          "sprites": [ { "name": "title_backdrop", "page": 0, "x": 0, "y": 0, "w": 20, "h": 10, "ox": 0, "oy": 0,
                         "sw": 20, "sh": 10, "px": 0.5, "py": 0.5 },
                       { "name": "lost_picture", "page": 1, "x": 0, "y": 0, "w": 2, "h": 2, "ox": 0, "oy": 0,
                         "sw": 2, "sh": 2, "px": 0.5, "py": 0.5 } ] })");
        folder.Write("bundles/title.png", PngBytes(20, 10));
        // loopStart is in seconds: 0.25 at 44100 frames a second becomes frame 11025. sfx_broken
        // leaves it out, so the index has to load without it.
        folder.Write("bundles/audio/index.json", R"({ "clips": [
            { "name": "sfx_hit", "file": "sfx_hit.ogg", "seconds": 0.25, "loopStart": 0 },
            { "name": "music_town", "file": "music_town.ogg", "seconds": 0.5, "loopStart": 0.25 },
            { "name": "sfx_broken", "file": "sfx_broken.ogg", "seconds": 1 } ] })");
        std::filesystem::copy_file(FixtureSound("tone_mono.ogg"), folder / "bundles/audio/sfx_hit.ogg");
        std::filesystem::copy_file(FixtureSound("tone_stereo.ogg"), folder / "bundles/audio/music_town.ogg");
        folder.Write("bundles/audio/sfx_broken.ogg", "OggS but not really");
    }

    // Gives the state the manager tests start from: both bundles loaded, both atlases linked, and
    // "ui" exempt from sprite flushes while "items" is not. Tests of flushing rely on that
    // difference.
    std::unique_ptr<BundleManager> MakeManager() {
        auto manager = std::make_unique<BundleManager>((folder / "bundles").string());
        manager->LoadBundle(BundleManager::AUDIO);
        manager->LoadBundle(BundleManager::NOT_ATLASSED);
        manager->LinkAtlas("ui", SpriteAtlas::Load((folder / "atlases/ui.json").string()));
        manager->LinkAtlas("items", SpriteAtlas::Load((folder / "atlases/items.json").string()));
        manager->KeepAcrossFlushes("ui");
        return manager;
    }

    // SetUp fills this before each test, so a test may overwrite or remove files without the next
    // one seeing it. As a fixture member it also outlives the managers that tests create as
    // locals.
    ScratchFolder folder;
};

TEST_F(AssetsTest, AnAtlasReadsEveryFieldOfItsSprites) {
    auto atlas = SpriteAtlas::Load((folder / "atlases/ui.json").string());
    EXPECT_EQ(atlas->Name(), "ui");
    EXPECT_EQ(atlas->SpriteCount(), 2u);
    auto button = atlas->CreateSprite("button_blue");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->name, "button_blue");
    EXPECT_EQ(button->rect, (PixelRect{.x = 10, .y = 20, .width = 30, .height = 12}));
    EXPECT_EQ(button->offsetX, 1);
    EXPECT_EQ(button->offsetY, 2);
    EXPECT_EQ(button->width, 32);
    EXPECT_EQ(button->height, 16);
    EXPECT_FLOAT_EQ(button->pivotX, 0.5f);
    EXPECT_FLOAT_EQ(button->pivotY, 0.f);
    EXPECT_EQ(button->border, (SpriteBorder{.left = 4, .bottom = 3, .right = 5, .top = 6}));
    ASSERT_TRUE(button->page);
    EXPECT_EQ(button->page->Width(), 64);
    // Four bytes a pixel and 64 pixels a row put pixel (10, 20) at byte (20 * 64 + 10) * 4 = 5160.
    // PngBytes stores x in red and y in green, hence 10 here and 20 in the next byte.
    EXPECT_EQ(button->page->Pixels().rgba[(20 * 64 + 10) * 4 + 0], 10);  // pixel (10, 20) of page 0
    EXPECT_EQ(button->page->Pixels().rgba[(20 * 64 + 10) * 4 + 1], 20);

    auto cursor = atlas->CreateSprite("cursor_hover");
    ASSERT_TRUE(cursor);
    EXPECT_FALSE(cursor->border.has_value());
    EXPECT_EQ(cursor->page->Width(), 8);
    EXPECT_NE(cursor->page, button->page);

    EXPECT_FALSE(atlas->CreateSprite("button_red"));
    EXPECT_NE(atlas->CreateSprite("button_blue"), button);  // a new object each time; caching is the caller's
}

// Parse gets the text directly together with a path that is not on disk. The path serves the
// messages alone, and each message must hold both it and the expected phrase.
TEST_F(AssetsTest, MalformedAtlasFilesNameTheFileAndWhatWasExpected) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // A valid sprite that most cases below spoil in one place, so the error can come from that
    // change alone.
    const std::string sprite = R"("name": "a", "page": 0, "x": 0, "y": 0, "w": 2, "h": 2, "ox": 0, "oy": 0,
                                  "sw": 2, "sh": 2, "px": 0.5, "py": 0.5)";
    auto atlasWith = [&](const std::string& inSprite) {
        return R"({ "atlas": "t", "pages": ["t_0.png"], "sprites": [ {)" + inSprite + "} ] }";
    };
    // Some cases turn on arithmetic. Border [1, 0, 2, 0] needs 1 + 2 = 3 pixels across a sprite 2
    // wide, "ox" 1 plus "w" 2 passes the untrimmed width of 2, and page 1 does not exist when one
    // page is listed. The replace lengths 9, 6 and 7 are those of the searched texts; change them
    // together.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{ not json", "a JSON object"},
        {R"({ "pages": [], "sprites": [] })", "\"atlas\""},
        {R"({ "atlas": "t", "pages": ["../t_0.png"], "sprites": [] })", "a file name beside the atlas"},
        {R"({ "atlas": "t", "pages": ["t_0.png"] })", "\"sprites\""},
        {atlasWith(R"("name": "a", "page": 0)"), "sprite \"a\": expected a member \"x\""},
        {atlasWith(sprite + R"(, "border": [1, 2, 3])"), "four whole numbers"},
        {atlasWith(sprite + R"(, "border": [1, 0, 2, 0])"), "a border that fits"},
        {atlasWith(std::string(sprite).replace(sprite.find("\"page\": 0"), 9, "\"page\": 1")), "a page below 1"},
        {atlasWith(std::string(sprite).replace(sprite.find("\"x\": 0"), 6, "\"x\": -1")), "\"x\" to be a whole number"},
        {atlasWith(std::string(sprite).replace(sprite.find("\"ox\": 0"), 7, "\"ox\": 1")), "inside the untrimmed size"},
        {R"({ "atlas": "t", "pages": ["t_0.png"], "sprites": [ {)" + sprite + "}, {" + sprite + "} ] }",
         "each sprite name once"},
    };
    for (const auto& [json, expected] : cases) {
        // A case wrongly accepted is recorded and the loop goes on to the next. An exception of
        // another type is not caught here and ends the test.
        try {
            AtlasLayout::Parse(json, "atlases/t.json");
            ADD_FAILURE() << "accepted: " << json;
        } catch (const AssetError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("atlases/t.json"), std::string::npos) << message;
            EXPECT_NE(message.find(expected), std::string::npos) << message;
        }
    }
}

// ui_0.png stays intact, so one bad page is enough to refuse the whole atlas. The refusal comes
// from Load, before any sprite is asked for.
TEST_F(AssetsTest, AnAtlasWhosePagesDoNotHoldItsSpritesIsRefused) {
    folder.Write("atlases/ui_1.png", PngBytes(4, 4));  // cursor_hover needs 8 by 8
    EXPECT_THROW(SpriteAtlas::Load((folder / "atlases/ui.json").string()), AssetError);
    folder.Write("atlases/ui_1.png", "not a picture");
    EXPECT_THROW(SpriteAtlas::Load((folder / "atlases/ui.json").string()), AssetError);
    std::filesystem::remove(folder / "atlases/ui_1.png");
    EXPECT_THROW(SpriteAtlas::Load((folder / "atlases/ui.json").string()), AssetError);
}

TEST_F(AssetsTest, SpritesAreCachedUntilTheCacheIsFlushedExceptThoseOfKeptAtlases) {
    auto manager = MakeManager();
    auto item = manager->Get("items", "i12");
    auto cursor = manager->Get("ui", "cursor_hover");
    ASSERT_TRUE(item && cursor);
    EXPECT_EQ(manager->Get("items", "i12"), item);
    EXPECT_EQ(manager->Get("ui", "cursor_hover"), cursor);

    manager->FlushSpriteCache();
    auto itemAfter = manager->Get("items", "i12");
    EXPECT_NE(itemAfter, item);
    EXPECT_EQ(manager->Get("ui", "cursor_hover"), cursor);
    // The sprite made after the flush is a new object with the same content.
    EXPECT_EQ(itemAfter->rect, item->rect);
}

TEST_F(AssetsTest, AHeldSpriteOutlivesFlushesAndTheManagerItself) {
    auto manager = MakeManager();
    std::shared_ptr<const Sprite> item = manager->Get("items", "i12");
    std::shared_ptr<const Sprite> backdrop = manager->GetNonAtlassedSprite("title_backdrop");
    // Asking for cursor_hover puts a sprite of the kept atlas in the cache, which is the one
    // counted after the flushes below.
    ASSERT_TRUE(item && backdrop && manager->Get("ui", "cursor_hover"));

    manager->FlushSpriteCache();
    manager->FlushAllBundles();
    EXPECT_EQ(manager->CachedSpriteCount(), 1u);  // the kept atlas's sprite
    manager.reset();

    // Still whole: the name, the rectangle and the page's pixels under it.
    EXPECT_EQ(item->name, "i12");
    // The pixels are first asked for here, with the manager gone. Pixel (2, 3) of the 16 wide page
    // starts at byte (3 * 16 + 2) * 4 = 200, with red 2 and green 3.
    const Image& pixels = item->page->Pixels();
    EXPECT_EQ(pixels.rgba[(3 * 16 + 2) * 4 + 0], 2);
    EXPECT_EQ(pixels.rgba[(3 * 16 + 2) * 4 + 1], 3);
    EXPECT_EQ(backdrop->page->Width(), 20);
    EXPECT_EQ(backdrop->page->Pixels().rgba.size(), 20u * 10 * 4);
}

TEST_F(AssetsTest, BundlePicturesAreKeptUntilTheirBundleIsFlushed) {
    auto manager = MakeManager();
    auto backdrop = manager->GetNonAtlassedSprite("title_backdrop");
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(manager->GetNonAtlassedSprite("title_backdrop"), backdrop);
    manager->FlushSpriteCache();  // bundle pictures are not atlas sprites
    EXPECT_EQ(manager->GetNonAtlassedSprite("title_backdrop"), backdrop);
    manager->FlushBundle(BundleManager::NOT_ATLASSED);
    EXPECT_NE(manager->GetNonAtlassedSprite("title_backdrop"), backdrop);

    // A flush reads the index again, so a picture added to the bundle since appears.
    folder.Write("bundles/not_atlassed.json", R"({ "atlas": "not_atlassed", "pages": ["title.png"],
      "sprites": [ { "name": "title_logo", "page": 0, "x": 0, "y": 0, "w": 20, "h": 10, "ox": 0, "oy": 0,
                     "sw": 20, "sh": 10, "px": 0.5, "py": 0.5 } ] })");
    // The index was rewritten after the previous flush, so it takes another one for title_logo to
    // be found.
    manager->FlushBundle(BundleManager::NOT_ATLASSED);
    EXPECT_TRUE(manager->GetNonAtlassedSprite("title_logo"));
    // Flushing a bundle that was not loaded must be harmless; an exception here would fail the
    // test.
    manager->FlushBundle("never_loaded");
}

TEST_F(AssetsTest, ClipsAreDecodedOnceAndAHeldClipOutlivesItsBundle) {
    auto manager = MakeManager();
    auto music = manager->GetAudio("music_town");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->Name(), "music_town");
    EXPECT_EQ(music->Channels(), 2);
    EXPECT_EQ(music->SampleRate(), 44100);
    EXPECT_NEAR(music->Seconds(), 0.5, 0.01);
    EXPECT_EQ(music->LoopStartFrame(), 44100 / 4);
    EXPECT_EQ(manager->GetAudio("music_town"), music);

    manager->FlushBundle(BundleManager::AUDIO);
    EXPECT_NE(manager->GetAudio("music_town"), music);
    manager.reset();
    // The samples are still there to play: the tone reaches about half of full scale.
    std::int16_t loudest = 0;
    // Starting from 0, this finds the highest positive sample of the first channel. Half of the
    // 16-bit maximum 32767 is about 16384, and the bounds below leave room on both sides of it for
    // lossy coding.
    for (std::int64_t frame = 0; frame < music->Frames(); ++frame) {
        loudest = std::max<std::int16_t>(loudest, music->Sample(frame, 0));
    }
    EXPECT_GT(loudest, 12000);
    EXPECT_LT(loudest, 20000);
}

TEST_F(AssetsTest, AFadingMusicPlaysOnAfterItsBundleIsFlushed) {
    auto manager = MakeManager();
    AudioMixer mixer;
    // Declared after the mixer it is built on, so it is destroyed before it.
    AudioSource music(mixer, AudioBus::MUSIC);
    music.SetClip(manager->GetAudio("music_town"));
    // Looping rules out the half-second clip simply running out, so the stop at the end is down to
    // the fade.
    music.SetLoop(true);
    music.Play();
    music.FadeTo(0.f, 0.85f, true);

    manager->FlushBundle(BundleManager::AUDIO);
    manager.reset();
    // 30 steps of 1/60 make 0.5 seconds, short of the 0.85 second fade, so the music must still be
    // heard. The 30 steps further down bring it to 1 second, past the end, where it must have
    // stopped.
    for (int frame = 0; frame < 30; ++frame) mixer.Update(1.f / 60.f);
    ASSERT_TRUE(music.IsPlaying());
    std::vector<float> samples(2048);
    mixer.Render(samples);
    EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.05f);
    for (int frame = 0; frame < 30; ++frame) mixer.Update(1.f / 60.f);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AssetsTest, MissingAssetsAreRecordedAndAnswerNothing) {
    auto manager = MakeManager();
    // The callback fills this by reference, so it is declared before the connection and outlives
    // it.
    std::vector<MissingAsset> heard;
    auto listening = manager->missingAssets.onMissing.Connect([&](const MissingAsset& m) { heard.push_back(m); });

    EXPECT_FALSE(manager->Get("items", "i999"));
    EXPECT_FALSE(manager->Get("items", "i999"));  // answered from the cache
    // The miss itself takes a cache entry, which is how the second question was answered.
    EXPECT_EQ(manager->CachedSpriteCount(), 1u);
    EXPECT_FALSE(manager->GetAudio("sfx_nothing"));
    EXPECT_FALSE(manager->GetAudio("sfx_nothing"));
    EXPECT_FALSE(manager->GetAudio("sfx_broken"));                // listed, but no sound in the file
    EXPECT_FALSE(manager->GetNonAtlassedSprite("lost_picture"));  // listed, but its page is gone
    // Six questions leave four entries, in the order in which each name was first found missing.
    // The listener must have heard the same four.
    const std::vector<MissingAsset> expected = {
        {"items", "i999"}, {"audio", "sfx_nothing"}, {"audio", "sfx_broken"}, {"not_atlassed", "lost_picture"}};
    EXPECT_EQ(manager->missingAssets.Entries(), expected);
    EXPECT_EQ(heard, expected);

    // Each is on the list once, however often and after however many flushes it is asked for.
    manager->FlushSpriteCache();
    EXPECT_EQ(manager->CachedSpriteCount(), 0u);
    // The flush dropped the remembered miss, so this looks the name up afresh, yet neither the
    // list nor the listener gets it again.
    EXPECT_FALSE(manager->Get("items", "i999"));
    EXPECT_FALSE(manager->GetNonAtlassedSprite("lost_picture"));
    EXPECT_EQ(manager->missingAssets.Entries(), expected);
    EXPECT_EQ(heard, expected);
}

// The game asks for clips without waiting: the answer comes at once and is decoded on a worker. A name
// the index lacks is recorded as missing at once; a file found broken plays nothing and is recorded when
// it is next asked for.
TEST_F(AssetsTest, ARequestedClipAnswersAtOnceAndIsDecodedMeanwhile) {
    auto manager = MakeManager();
    auto music = manager->RequestAudio("music_town");
    ASSERT_TRUE(music);
    // The name is known before decoding is done, whereas the channels and the loop start are read
    // after the wait.
    EXPECT_EQ(music->Name(), "music_town");
    EXPECT_EQ(manager->RequestAudio("music_town"), music) << "asked for twice, decoded once";
    music->WaitUntilReady();
    EXPECT_EQ(music->Channels(), 2);
    EXPECT_EQ(music->LoopStartFrame(), 44100 / 4);
    EXPECT_EQ(manager->GetAudio("music_town"), music);

    EXPECT_FALSE(manager->RequestAudio("sfx_nothing"));
    auto broken = manager->RequestAudio("sfx_broken");
    ASSERT_TRUE(broken);
    // Without this wait the second request could come before the worker has found the file broken,
    // and would then get the same clip back instead of nothing.
    broken->WaitUntilReady();
    EXPECT_EQ(broken->Frames(), 0);
    EXPECT_FALSE(manager->RequestAudio("sfx_broken"));
    // The sfx_broken entry stems from its second request; the first returned a clip.
    const std::vector<MissingAsset> expected = {{"audio", "sfx_nothing"}, {"audio", "sfx_broken"}};
    EXPECT_EQ(manager->missingAssets.Entries(), expected);
}

// Pictures known to be wanted before they are drawn are decoded on a worker: the pages of the atlases a
// screen names ahead, and a bundle's picture once asked for.
TEST_F(AssetsTest, PicturesWantedAheadAreDecodedBeforeTheyAreDrawn) {
    auto manager = MakeManager();
    // Both sprites are fetched before decoding is asked for, so that their pages can be inspected
    // afterwards. Fetching an atlas sprite does not by itself start decoding, as the last check
    // shows for button.
    auto button = manager->Get("ui", "button_blue");
    auto item = manager->Get("items", "i12");
    const std::string_view ahead[] = {"relics", "items"};  // one never linked is passed over
    manager->DecodeAtlasesAhead(ahead);
    auto backdrop = manager->GetNonAtlassedSprite("title_backdrop");
    ASSERT_TRUE(backdrop);
    // The worker runs alongside the test, so the checks below have a settled answer only after
    // this.
    manager->WaitForDecodedPictures();
    EXPECT_FALSE(item->page->NeedsDecoding());
    EXPECT_FALSE(backdrop->page->NeedsDecoding());
    EXPECT_TRUE(button->page->NeedsDecoding()) << "an atlas not named waits for its drawing";
}

// An id nobody loaded or linked, a bundle of the wrong kind and a second link under one id throw,
// unlike a missing name, which answers nothing and is listed. The list must therefore stay empty.
TEST_F(AssetsTest, UnknownIdsAreProgrammingErrors) {
    auto manager = MakeManager();
    EXPECT_THROW(manager->Get("relics", "r1"), std::out_of_range);
    EXPECT_THROW(manager->GetClip("music", "x"), std::out_of_range);
    EXPECT_THROW(manager->GetClip(BundleManager::NOT_ATLASSED, "title_backdrop"), std::logic_error);
    // Loading the file succeeds, since SetUp wrote it whole; the throw is for "ui" being linked
    // already by MakeManager.
    EXPECT_THROW(manager->LinkAtlas("ui", SpriteAtlas::Load((folder / "atlases/ui.json").string())), std::logic_error);
    // The folder holds no such bundle, which is a fault of the files and so an AssetError. The
    // failed load must not undo the loaded state checked next.
    EXPECT_THROW(manager->LoadBundle("fonts"), AssetError);
    EXPECT_TRUE(manager->AssetBundlesHaveBeenLoaded());
    EXPECT_FALSE(BundleManager((folder / "bundles").string()).AssetBundlesHaveBeenLoaded());
    EXPECT_TRUE(manager->missingAssets.Empty());
}

}  // namespace
}  // namespace brim::test
