// The screens as the contact sheet shows them: each one's images at their resting places.
#include "tools/asset_gen/sheet/screen_mocks.h"

namespace parlour::art {

namespace {

// The loading screen, its counter part-way.
ScreenMock loading_screen() {
    // Images are painted in list order, so the background comes first and later entries lie on
    // top. The y values count up from the bottom: 741 is 283 units below the top. An entry with
    // more than two numbers also sets scale or anchor, which the shorter ones leave to Place. The
    // last string is the counter that draw_screen writes over the images.
    return {"loading",
            {{"loading_screen_bg.png", 384, 512},
             {"loding.png", 384, 490},
             {"londing_title.png", 384, 741},
             {"process.png", 261, 492, 1.0, 0.0, 0.5},
             {"baloons_cc.png", 620, 120},
             {"more_baloons.png", 590, 200},
             {"loding_Play.png", 122, 120}},
            "61"};
}

// The main menu with the magician.
ScreenMock main_screen() {
    // The empty last string makes draw_screen leave out the counter text.
    return {"main",
            {{"MS_BG.png", 384, 512},
             {"MS_chracter.png", 260.202911, 392.196808},
             {"play_button.png", 649.563416, 564.913086},
             {"More (1).png", 65, 80},
             {"MS_title.png", 395.979919, 793.537598},
             {"MS_hat.png", 603.638855, 190}},
            ""};
}

// The trick chooser.
ScreenMock selection_screen() {
    // The three Magic_ images share one x and stand 200 apart. As y counts upwards, the one at 600
    // is the uppermost, 424 units from the top.
    return {"selection",
            {{"LS_BG.png", 384, 512},
             {"HOME_button.png", 96.471855, 53.752708},
             {"Magic_01.png", 369.0242, 600},
             {"Magic_02.png", 369.0242, 400},
             {"Magic_03.png", 369.0242, 200},
             {"More (1).png", 65, 600},
             {"Choose_Magic_title.png", 385.996307, 798.529358}},
            ""};
}

// Trick 1 after its first deal, in three rows (their heights top to bottom).
constexpr double kRowY[3] = {750, 550, 350};

ScreenMock trick1_screen() {
    // The fixed pieces are listed before any card, so cards appended later are painted over them
    // wherever they meet.
    ScreenMock t1{"trick1",
                  {{"play_screen_BG.png", 384, 512},
                   {"magic_03_shuffle_button.png", 685.504395, 156.583771},
                   {"menu_button.png", 86.488235, 152.590332},
                   {"Choose_number_01.png", 225.260315, 45.765823},
                   {"Choose_number_02.png", 386.99469, 45.765823},
                   {"Choose_number_03.png", 549.727417, 45.765823},
                   {"taxt-panel.png", 387.993011, 168.564102},
                   {"text_panel_text3.png", 380.006134, 168.564102}},
                  ""};
    // The names must match the files exactly. A 0 stands in front of the number whatever its
    // length, as in 09 and 010, so padding to two digits would not produce them.
    static const char* kNames[27] = {
        "01.png",  "02.png",  "03.png",  "04.png",  "05.png",  "06.png",  "07.png",
        "08.png",  "09.png",  "010.png", "011.png", "012.png", "013.png", "014.png",
        "015.png", "016.png", "017.png", "018.png", "019.png", "020.png", "021.png",
        "022.png", "023.png", "024.png", "025.png", "026.png", "027.png"};
    // The first deal; each row drawn from the left so the card further right is on top.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 9; ++col) {
            // The outer rows run backwards and the middle one forwards, so the deal snakes. Row 0
            // shows 09.png at the left and 01.png at the right; row 1 goes from 010.png to
            // 018.png; row 2 goes from 027.png to 019.png.
            const int q = row == 1 ? col : 8 - col;
            // Card centres step by 57, from 228 in column 0 to 684 in column 8.
            t1.places.push_back({kNames[row * 9 + q], 228 + 57.0 * col, kRowY[row]});
        }
    return t1;
}

// Trick 2's opening message.
ScreenMock trick2_text_screen() {
    return {"trick2_text",
            {{"play_screen_BG.png", 384, 512},
             {"magic_03_taxt_01.png", 385.996307, 594.863892},
             {"Continue_button.png", 389.989746, 148.596909},
             {"menu_button.png", 93.476768, 830}},
            ""};
}

// Trick 2's six cards to think of one from.
ScreenMock trick2_cards_screen() {
    // The lower row, at y = 348, is listed first, and the numbers fall from 06 at the lower left
    // to 01 at the upper right.
    return {"trick2_cards",
            {{"play_screen_BG.png", 384, 512},
             {"select-and-think-on-one.png", 407.960205, 115.651016},
             {"fast_seen_card_06.png", 188.320999, 348.268951},
             {"fast_seen_card_05.png", 408.958588, 348.268951},
             {"fast_seen_card_04.png", 632.591248, 348.268951},
             {"fast_seen_card_03.png", 188.320999, 643.783569},
             {"fast_seen_card_02.png", 408.958588, 643.783569},
             {"fast_seen_card_01.png", 626.601135, 643.783569},
             {"menu_button.png", 93.476768, 830}},
            ""};
}

// Trick 2's five cards, the one thought of gone.
ScreenMock trick2_reveal_screen() {
    // Three cards fill the lower row and two the upper, which leaves the upper right place empty.
    // The message precedes the cards in the list, so a card would cover it where they overlap.
    return {"trick2_reveal",
            {{"play_screen_BG.png", 384, 512},
             {"Play_again_button.png", 389.989746, 110, 0.8},
             {"Your-card-is-gone.png", 393.983185, 495.027924},
             {"second_seen_card_05.png", 188, 348.268951},
             {"second_seen_card_04.png", 408.958588, 348.268951},
             {"second_seen_card_03.png", 632.591248, 348.268951},
             {"second_seen_card_02.png", 188, 643.783569},
             {"second_seen_card_01.png", 408, 643.783569},
             {"menu_button.png", 93.476768, 830}},
            ""};
}

// Trick 3's grid with the row numbers beside it.
ScreenMock trick3_rows_screen() {
    // trick3_columns_screen edits this list by position. Entries 0 to 2 are the pieces both stages
    // share, 3 to 8 those of the row stage alone, and the cards must start at 9. Adding, removing
    // or moving a piece here means changing the offsets there.
    ScreenMock t3{"trick3",
                  {{"play_screen_BG.png", 384, 512},
                   {"menu_button.png", 664.538757, 68.728104},
                   {"taxt_panel.png", 206.291473, 108.662483},
                   {"magic_03_show_button.png", 457.878265, 64.734634},
                   {"Press-Number-which---your-card-in-rowpng.png", 200.3013, 106.665771},
                   {"magic_03_number_01.png", 31.578438, 853.439209},
                   {"magic_03_number_02.png", 30.580082, 680.7229},
                   {"magic_03_number_03.png", 39.565323, 512},
                   {"magic_03_number_04.png", 39.565323, 331.296814}},
                  ""};
    static const char* kNames[16] = {
        "magic_03_card_01.png",  "magic_03_card_02.png",  "magic_03_card_03.png",
        "magic_03_card_04.png",  "magic_03_card_05.png",  "magic_03_card_06.png",
        "magic_03_card_07.png",  "magic_03_card_08.png",  "magic_03_card_09.png",
        "magic_03_card_010.png", "magic_03_card_011.png", "magic_03_card_012.png",
        "magic_03_card_013.png", "magic_03_card_014.png", "magic_03_card_015.png",
        "magic_03_card_016.png"};
    const double xs[4] = {133.411179, 304.130768, 476.847076, 656.551941};
    // Heights count up from the bottom, so ys[0] is the top row.
    const double ys[4] = {833.472046, 662.75238, 490.036072, 323.309937};
    // Cards are added column by column, but r * 4 + c numbers them along the rows: column 1 of row
    // 0 gets magic_03_card_02.png, and column 0 of row 1 gets magic_03_card_05.png.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) t3.places.push_back({kNames[r * 4 + c], xs[c], ys[r]});
    return t3;
}

// Trick 3's column stage, from its row stage: the grid stays, the row numbers have gone, the
// column numbers stand below the grid.
ScreenMock trick3_columns_screen(const ScreenMock& rows) {
    // The work is done on a copy, so the caller's row stage stays as it was and can go on the
    // sheet as well.
    ScreenMock columns = rows;
    // The name needs to differ from the row stage's, because make_screen_preview stops at the
    // first screen that matches.
    columns.name = "trick3_columns";
    // The end of the range is exclusive, so this takes out six entries, 3 to 8: the show button,
    // the row prompt and the four row numbers. The cards move up to position 3.
    columns.places.erase(columns.places.begin() + 3, columns.places.begin() + 9);
    // Inserting at 3 puts the five new pieces ahead of the cards, so the cards are still painted
    // after them. The list goes from 25 entries to 24, as the show button has no successor.
    columns.places.insert(columns.places.begin() + 3,
                          {{"Press-Number-which---your-card-in-column-.png", 200.3013, 106.665771},
                           {"magic_03_number_01.png", 134.409561, 196.518173},
                           {"magic_03_number_02.png", 307.125854, 195.519821},
                           {"magic_03_number_03.png", 474.850372, 195.519821},
                           {"magic_03_number_04.png", 656.551941, 198.514908}});
    return columns;
}

// Trick 3's reveal: the card alone in the middle.
ScreenMock trick3_reveal_screen() {
    // The card is at (384, 512), the middle of the 768 x 1024 screen.
    return {"trick3_reveal",
            {{"play_screen_BG.png", 384, 512},
             {"menu_button.png", 664.538757, 68.728104},
             {"taxt_panel.png", 206.291473, 108.662483},
             {"magic_03_shuffle_button.png", 455.8815, 65.733009},
             {"magic_03_card_07.png", 384, 512}},
            ""};
}

}  // namespace

std::vector<ScreenMock> screen_mocks() {
    // The row stage is built once and serves twice, as a screen of its own and as the base of the
    // column stage, so a change to its grid reaches both.
    const ScreenMock trick3_rows = trick3_rows_screen();
    // This order is the order on the sheet, which fills its rows from the left, five to a row. The
    // caller receives a list of its own, built afresh by each call.
    return {loading_screen(),       main_screen(),        selection_screen(),
            trick1_screen(),        trick2_text_screen(), trick2_cards_screen(),
            trick2_reveal_screen(), trick3_rows,          trick3_columns_screen(trick3_rows),
            trick3_reveal_screen()};
}

}  // namespace parlour::art
