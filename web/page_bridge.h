// What the game says to the page around it, through the page's script (parlour-page.js):
// host messages go to its `parlour.openUrl` hook (which logs them to the console unless an
// embedding page replaces it), debug log lines to the console, and the end of the game to
// the page, which leaves it by going back in the browser's history.
#pragma once

#include <string>

#include "engine/services.h"
#include "web/page_options.h"

namespace web {

// The page's hook for the game's open-URL texts (the ad unit id, the more-games message).
class PageHostMessages : public engine::HostMessages {
  public:
    void open_url(const std::string& text) override;
};

// The debug log on the browser's console, when the page's address asks for it (log=1).
class ConsoleLog : public engine::DebugLog {
  public:
    explicit ConsoleLog(bool enabled) : enabled_(enabled) {}
    void write(const std::string& line) override;

  private:
    bool enabled_ = false;
};

// The game has ended (the back key on the main screen): the page leaves.
void tell_page_game_ended();
// The page's own title (its <title>): the game's view takes it, so the tab keeps it.
std::string page_title();
// The page's address's query, each key and value decoded by the browser (URLSearchParams).
QueryPairs page_query();
// Shows a message in the page in place of the game (a bad address, a failed start).
void show_page_message(const std::string& text);
// Asked once the game's renderer is open, before its first frame: false when the browser gave
// the game's canvas no WebGL context (the page then says so in a player's words, and the game
// must not run); true, and the page goes on with the rest of its files.
bool page_can_draw();

}  // namespace web
