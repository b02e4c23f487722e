/*
 * Fills the slots of a panel with randomly picked games and opens a game's store page on a tap.
 * on_shown refills game_num, which Open uses to turn a slot into a game. That game number indexes
 * the pictures, the texts and the addresses alike, so the three must keep one order.
 */
#include "social/App_pan.h"

#include <algorithm>

#include "base/Settings.h"
#include "game/Data.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Rng.h"
#include "platform/Scene.h"
#include "text/Txt.h"

App_pan::App_pan() : game_url(std::begin(settings::other_games), std::end(settings::other_games)) {}

void App_pan::on_shown() {
    if (Data::S) Data::S->sound_list_long.play();
    game_num.assign(game_im.size(), none);
    Rng& rng = engine().rng();
    const int games = int(game_sprites.size());
    for (std::size_t i = 0; i < game_im.size(); ++i) {
        // A draw that repeats a game already shown is thrown away. After 15 such draws the slot
        // falls back to game 0 below, so the search ends even with fewer games than slots.
        for (int draw = 0; draw < draws_per_slot && games > 0; ++draw) {
            const int g = rng.range(0, games);
            if (std::find(game_num.begin(), game_num.end(), g) == game_num.end()) {
                game_num[i] = g;
                break;
            }
        }
        if (game_num[i] == none) game_num[i] = 0;
        const auto g = std::size_t(game_num[i]);
        if (g < game_sprites.size() && game_im[i]) game_im[i]->set_picture(game_sprites[g]);
        if (i < game_txt.size() && game_txt[i])
            game_txt[i]->set_text(g < Txt::tovask_game_info.size() ? Txt::tovask_game_info[g] : "");
    }
}

void App_pan::Open(int num) {
    if (Data::S) Data::S->sound_dash.play();
    if (num < 0 || std::size_t(num) >= game_num.size()) return;
    const auto g = std::size_t(game_num[std::size_t(num)]);
    if (g < game_url.size()) engine().app().open_url(game_url[g]);
}

void App_pan::Close() {
    if (Data::S) Data::S->sound_list.play();
    scene().destroy(node());
}
