// The painters of the titles, buttons, number badges, text panels and lines of instruction,
// each lettered with its words from the game's words table.
#pragma once

#include "tools/asset_gen/drawing/painter.h"

namespace parlour::art {

// Titles and buttons.
PaintImage paint_title, paint_button, paint_more_badge, paint_trick_button, paint_number;
// Text panels, the lines of instruction on them, captions and message plaques.
PaintImage paint_text_panel, paint_panel_text, paint_caption, paint_message_plaque;

}  // namespace parlour::art
