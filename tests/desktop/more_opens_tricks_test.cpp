// The window's host messages: each printed as before, and More opening how the tricks work
// through the browser opener (a recording one here), with a word when it cannot.
#include "desktop/more_opens_tricks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/fixture_assets.h"

namespace {

struct Case {
    const char* name;
    const char* text;
    bool page_there;
    const char* opener_answer;  // "" opens
    // Calls to the opener, not successes: the row whose opener answers "no browser here" still
    // expects 1, while a missing page must be noticed before the opener is asked.
    int opened;
    const char* word;  // what stderr says besides the message itself ("" nothing)
};

TEST(MoreOpensTricks, PrintsEveryMessageAndOpensThePageForMore) {
    const std::string folder = platform_test::make_temp_folder("more tricks");
    // The space in the file name makes the address that reaches the opener need percent-encoding.
    const std::string page = folder + "/tricks page.html";
    platform_test::write_file(page, "<!doctype html><title>tricks</title>");
    const Case cases[] = {
        {"the ad unit id", "ca-app-pub-1/2", true, "", 0, ""},
        {"More", "Chartboost_othergames", true, "", 1, ""},
        {"More, no page", "Chartboost_othergames", false, "", 0, "how the tricks work is missing"},
        {"More, no browser", "Chartboost_othergames", true, "no browser here", 1,
         "cannot open file://"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> urls;
        // Nothing writes gone.html, so passing it stands for a page that is not installed.
        auto handler = desktop::more_opens_tricks(c.page_there ? page : folder + "/gone.html",
                                                  [&](const std::string& url) {
                                                      urls.push_back(url);
                                                      return std::string(c.opener_answer);
                                                  });
        testing::internal::CaptureStderr();
        handler(c.text);
        std::string err = testing::internal::GetCapturedStderr();
        // rfind with position 0 can match only at the very start, so this asks whether stderr
        // begins with the message line.
        EXPECT_EQ(err.rfind(std::string("open-URL: ") + c.text + "\n", 0), 0u)
            << c.name << ": " << err;
        // An ASSERT, because urls[0] below must not be read from an empty vector.
        ASSERT_EQ(urls.size(), static_cast<std::size_t>(c.opened)) << c.name;
        if (c.opened) {
            EXPECT_EQ(urls[0], desktop::file_url(page)) << c.name;
        }
        if (*c.word) {
            EXPECT_NE(err.find(c.word), std::string::npos) << c.name << ": " << err;
        } else {
            EXPECT_EQ(err, std::string("open-URL: ") + c.text + "\n") << c.name;
        }
    }
}

TEST(MoreOpensTricks, FileAddressesAreAbsoluteAndPercentEncoded) {
    EXPECT_EQ(desktop::file_url("/usr/share/doc/parlour/tricks.html"),
              "file:///usr/share/doc/parlour/tricks.html");
    // Encoding goes byte by byte: the two UTF-8 bytes c3 bc become %C3%BC. A bare # would start a
    // fragment and a bare % an escape, while the slashes must stay.
    EXPECT_EQ(desktop::file_url("/home/a b/#1%/\xc3\xbc.html"),
              "file:///home/a%20b/%231%25/%C3%BC.html");
}

}  // namespace
