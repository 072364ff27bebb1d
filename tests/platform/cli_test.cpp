// The `parlour` program from the outside: every kind of bad input gives one clear message and
// exit code 2 before anything runs; headless runs write their screenshots and replay exactly,
// and a headless picture of a phone's shape shows the backdrop in its bars.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixture_assets.h"
#include "image_compare.h"
#include "run_program.h"

namespace {

using platform_test::run_parlour;

// No display at all: a run that tried to open a window would fail with 1, not 2.
const std::vector<std::string> kNoDisplay = {"-DISPLAY", "-WAYLAND_DISPLAY",
                                             "SDL_AUDIODRIVER=dummy"};

// Gives each test a folder with a full set of assets in it. Tests add scripts, pictures and
// damaged copies under folder_, which has to be set first because the other paths are built from
// it.
class Program : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = platform_test::make_temp_folder("cli");
        assets_ = platform_test::write_manifest_assets(folder_ + "/assets");
    }
    std::string script(const std::string& name, const std::string& text) {
        std::string path = folder_ + "/" + name;
        platform_test::write_file(path, text);
        return path;
    }
    std::string folder_;
    std::string assets_;
};

TEST_F(Program, BadInputGivesOneClearMessageAndExitCode2) {
    std::string good_script = script("good.txt", "at 0 quit\n");
    std::string bad_script = script("bad.txt", "# fine\nat 1 touch 10\nat 2 quit\n");

    std::string missing = folder_ + "/missing";
    // Each damaged folder starts from the intact assets_, so the faults of one do not show up in
    // the messages expected for the other.
    std::filesystem::copy(assets_, missing);
    std::filesystem::remove(missing + "/MS_BG.png");
    std::filesystem::remove(missing + "/Button_Click.mp3");

    std::string broken = folder_ + "/broken";
    std::filesystem::copy(assets_, broken);
    platform_test::write_file(broken + "/loding.png", "not a picture");
    platform_test::write_file(broken + "/mainbg.mp3", "RIFF....WAVE");
    // The backdrops are optional, but one that is there is checked like any image.
    platform_test::write_file(broken + "/MS_BG_backdrop.png", "not a picture");
    std::filesystem::remove(broken + "/01.png");
    // A denser copy must be exactly its density times its 1x size.
    std::filesystem::create_directory(broken + "/2x");
    // Only the width is wrong: twice 420 x 140 is 840 x 280, so a check of the height alone would
    // let this through.
    platform_test::write_file(broken + "/2x/Magic_01.png", platform_test::png_of_size(800, 280));

    // Every string in says must occur somewhere in the error output; their order is not checked.
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> says;
    };
    const Case kCases[] = {
        {{"--bogus"}, {"unknown option '--bogus'"}},
        {{"-x"}, {"unknown option '-x'"}},
        {{"stray"}, {"unexpected argument 'stray'"}},
        {{"--seed"}, {"--seed needs a value"}},
        {{"--seed", "abc"}, {"--seed needs a whole number", "'abc'"}},
        {{"--seed", "-1"}, {"--seed needs a whole number", "'-1'"}},
        {{"--seed=99999999999999999999"}, {"--seed needs a whole number"}},
        {{"--size", "600"}, {"--size needs WIDTHxHEIGHT", "'600'"}},
        {{"--size", "0x100"}, {"--size needs WIDTHxHEIGHT", "'0x100'"}},
        {{"--size", "600x800x2"}, {"--size needs WIDTHxHEIGHT"}},
        {{"--assets"}, {"--assets needs a value"}},
        {{"--assets", ""}, {"--assets needs a non-empty path"}},
        {{"--help=yes"}, {"--help takes no value"}},
        {{"--headless", "--record", "r.txt"}, {"--record", "needs a window"}},
        {{"--headless", "--fullscreen"}, {"--fullscreen needs a window"}},
        {{"--headless", "--size", "5000x800"},
         {"--size is at most 4096x4096 headless", "5000x800"}},
        {{"--script", folder_ + "/none.txt"}, {"cannot read the script", "none.txt"}},
        {{"--headless", "--script", bad_script}, {"bad.txt line 2:", "'touch' takes two numbers"}},
        {{"--headless", "--assets", folder_ + "/nowhere"}, {"nowhere does not exist"}},
        {{"--headless", "--assets", missing},
         {"incomplete", missing, "missing: \"MS_BG.png\", \"Button_Click.mp3\""}},
        {{"--headless", "--assets", broken, "--script", good_script},
         {broken, "missing: \"01.png\"", "broken \"loding.png\": not a PNG file",
          "broken \"mainbg.mp3\": a WAV file, not an MP3 file",
          "broken \"MS_BG_backdrop.png\": not a PNG file",
          "broken \"2x/Magic_01.png\": 800 x 280 pixels, but a 2x copy of the 420 x 140 image "
          "must be exactly 840 x 280"}},
    };
    for (const Case& c : kCases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        // Names the command line in any failure below, since all the cases share the same checks.
        SCOPED_TRACE(shown);
        platform_test::ProgramRun r = run_parlour(c.args, kNoDisplay);
        EXPECT_EQ(r.exit_code, 2) << r.err;
        for (const std::string& s : c.says) EXPECT_NE(r.err.find(s), std::string::npos) << r.err;
        // rfind from position 0 can match only at the very start, so this tests the prefix.
        EXPECT_EQ(r.err.rfind("parlour: ", 0), 0u) << r.err;
        // Complaints go to the error stream alone, which leaves standard output free for real
        // results such as the help text.
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST_F(Program, HelpAndVersion) {
    platform_test::ProgramRun help = run_parlour({"--help"}, kNoDisplay);
    EXPECT_EQ(help.exit_code, 0);
    for (const char* o : {"--assets DIR", "--seed N", "--size WxH", "--headless", "--script FILE",
                          "--record FILE", "--fullscreen", "--mute", "--log", "--version"})
        EXPECT_NE(help.out.find(o), std::string::npos) << o;
    platform_test::ProgramRun version = run_parlour({"--version"}, kNoDisplay);
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.out.rfind("parlour ", 0), 0u) << version.out;
}

TEST_F(Program, AWindowWithNoDisplayFailsInsteadOfRunningUnseen) {
    // SDL would fall back on its offscreen driver and run a window nobody can see or close.
    platform_test::ProgramRun r = run_parlour({"--assets", assets_, "--mute"}, kNoDisplay);
    // The arguments and assets are good here, so the exit code is 1, for a run that failed, and
    // not the 2 of bad input.
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("parlour: there is no display"), std::string::npos) << r.err;
}

TEST_F(Program, HeadlessRunsWriteTheirFramesAndRepeatExactly) {
    // The two scripts differ only in the tag of their output files, so neither run overwrites the
    // other's pictures. The touch at 1.3 s falls between the two screenshots, so the later one
    // also covers input.
    auto shots = [&](const std::string& tag) {
        return script(tag + ".txt", "at 0 screenshot " + folder_ + "/" + tag + "_0.png\n" +
                                        "at 1.3 touch 384 512\n"
                                        "at 3 screenshot " +
                                        folder_ + "/" + tag + "_3.png\n");
    };
    // Only this run has --log. The comparison below therefore also shows that logging does not
    // change what is drawn.
    platform_test::ProgramRun a = run_parlour(
        {"--headless", "--log", "--seed", "7", "--assets", assets_, "--script", shots("a")},
        kNoDisplay);
    ASSERT_EQ(a.exit_code, 0) << a.err;
    platform_test::ProgramRun b = run_parlour(
        {"--headless", "--seed", "7", "--assets", assets_, "--script", shots("b")}, kNoDisplay);
    ASSERT_EQ(b.exit_code, 0) << b.err;
    EXPECT_NE(a.err.find("x= 384"), std::string::npos)
        << "the debug log shows the touch: " << a.err;
    EXPECT_EQ(b.err.find("x= 384"), std::string::npos) << "no debug log without --log";
    for (const char* t : {"_0.png", "_3.png"}) {
        platform_test::ImageDiff d =
            platform_test::compare_png(folder_ + "/a" + t, folder_ + "/b" + t);
        // A picture that could not be read must stop the test with its own message before the
        // result of the comparison is used.
        ASSERT_TRUE(d.error.empty()) << d.error;
        EXPECT_TRUE(d.identical) << t;
    }
    // Without this, a program that drew the same still frame each time would pass the comparison
    // above.
    platform_test::ImageDiff moving =
        platform_test::compare_png(folder_ + "/a_0.png", folder_ + "/a_3.png");
    EXPECT_FALSE(moving.identical) << "the loading screen moves between 0 s and 3 s";
}

TEST_F(Program, TheGamesOwnAssetsPassTheWholeFileCheck) {
    // No --assets: the build's generated folder, read whole at start-up like any other.
    platform_test::ProgramRun r =
        run_parlour({"--headless", "--script", script("q.txt", "at 0 quit\n")}, kNoDisplay);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // The error output must be empty as well: a warning about the game's own assets fails the test
    // even when the run succeeds.
    EXPECT_TRUE(r.err.empty()) << r.err;
}

// The colour of a pixel of a PNG (0xRRGGBB), after it was loaded.
struct Png {
    // Stays null when the file cannot be loaded, so a test must check it before calling at().
    SDL_Surface* s = nullptr;
    explicit Png(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            // One fixed format of 32 bits a pixel lets at() read any PNG the same way. The
            // conversion makes a new surface, so the loaded one is freed at once.
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Png() { SDL_FreeSurface(s); }
    std::uint32_t at(int x, int y) const {
        // The pitch is the length of a row in bytes and may include padding, so the row is found
        // in bytes before the cast to pixels. There is no bounds check: x and y must lie inside
        // the picture.
        auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        // The mask drops the alpha byte, so an opaque black pixel compares equal to 0.
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    }
};

TEST_F(Program, APhoneShapedPictureShowsTheBackdropInItsBarsAndThePictureAsBefore) {
    // Takes one picture at 0.5 s and returns its path. The seed and time are fixed, so pictures of
    // different sizes show the same moment of the game.
    auto shot = [&](const std::string& tag, const std::string& size, const std::string& assets) {
        std::vector<std::string> args{
            "--headless",
            "--seed",
            "3",
            "--size",
            size,
            "--script",
            script(tag + ".txt", "at 0.5 screenshot " + folder_ + "/" + tag + ".png\n")};
        // An empty string leaves the option out, and the program then uses its own generated
        // assets, the ones with backdrops.
        if (!assets.empty()) args.insert(args.end(), {"--assets", assets});
        platform_test::ProgramRun r = run_parlour(args, kNoDisplay);
        // EXPECT and not ASSERT: a fatal check returns without a value, which does not compile in
        // a lambda that returns a string. A run that wrote no picture is caught by the null checks
        // below.
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_TRUE(r.err.empty()) << r.err;
        return folder_ + "/" + tag + ".png";
    };
    // 390 x 844: the design rectangle is 390 x 520 at y 162, with bars above and below.
    const Png tall(shot("tall", "390x844", "")), design(shot("design", "390x520", ""));
    const Png bare(shot("bare", "390x844", assets_));  // an art folder without backdrops
    ASSERT_TRUE(tall.s && design.s && bare.s);
    // The loops below read up to row 843 and at() checks no bounds.
    ASSERT_EQ(tall.s->h, 844);
    // Counted and checked once after the loops, so a bad picture gives one message and not up to
    // 329,160 of them.
    int black = 0, changed = 0;
    for (int y = 0; y < 844; ++y)
        for (int x = 0; x < 390; ++x) {
            // The bars share 844 - 520 = 324 rows, 162 each, so the design covers rows 162 to 681.
            // Row 162 here is row 0 of the picture taken without bars.
            if (y >= 162 && y < 682)
                changed += tall.at(x, y) != design.at(x, y - 162) ? 1 : 0;
            else
                black += tall.at(x, y) == 0 ? 1 : 0;
        }
    EXPECT_EQ(black, 0) << "black pixels in the bars";
    EXPECT_EQ(changed, 0) << "pixels of the design rectangle that differ from the same picture "
                             "without bars";
    // Rows 50 and 800 lie in the upper and lower bar. Without backdrop files the bars stay black,
    // which also shows that the bars above got their colour from the backdrops.
    EXPECT_EQ(bare.at(200, 50), 0u);
    EXPECT_EQ(bare.at(200, 800), 0u);
}

}  // namespace

namespace {

// Headless, the picture's size against the design chooses the art's density: from 1.5 times
// the design on, the folder's 2x copies, each drawn into its image's 1x box.
TEST_F(Program, AHeadlessPictureOfOneAndAHalfTimesTheDesignOrMoreDrawsTheTwoXCopies) {
    std::filesystem::create_directory(assets_ + "/2x");
    // Exactly twice the 768 x 1024 image, as the check of the asset folder demands, and in one
    // flat colour, so a single pixel tells which copy was drawn.
    ASSERT_TRUE(platform_test::write_png(assets_ + "/2x/loading_screen_bg.png", 1536, 2048,
                                         [](int, int) { return 0x2468ACu; }));
    struct Case {
        const char* size;
        double scale;
        bool dense;
    };
    // The second size is just under the limit (1100 / 768 is about 1.43) and the third exactly on
    // it (1152 / 768 = 1.5), so the limit itself must already choose the 2x copy.
    const Case kCases[] = {{"768x1024", 1.0, false},
                           {"1100x1466", 1100.0 / 768, false},
                           {"1152x1536", 1.5, true},
                           {"1536x2048", 2.0, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.size);
        const std::string shot = folder_ + "/dense_" + c.size + ".png";
        platform_test::ProgramRun r = run_parlour(
            {"--headless", "--assets", assets_, "--size", c.size, "--script",
             script(std::string("dense_") + c.size + ".txt", "at 0.5 screenshot " + shot + "\n")},
            kNoDisplay);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const Png picture(shot);
        ASSERT_TRUE(picture.s);
        // Design (20, 1004), top left, where only the background is drawn; and the picture's
        // far corner, so the background still fills exactly its 768 x 1024 box.
        const int x = int(20 * c.scale), y = int(20 * c.scale);
        if (c.dense) {
            EXPECT_EQ(picture.at(x, y), 0x2468ACu);
            // For 1152x1536 this is pixel (1150, 1534), while the first point is (30, 30). A
            // background that stopped short of the far corner would fail here.
            EXPECT_EQ(picture.at(picture.s->w - 2, picture.s->h - 2), 0x2468ACu);
        } else {
            EXPECT_NE(picture.at(x, y), 0x2468ACu) << "a 2x copy drawn below 1.5 times the design";
        }
    }
}

}  // namespace
