/*
 * Edits the settings of a free game directly in Data's static fields, with no copy held by the
 * panel. Each change handler tests the limit, plays the matching sound and then redraws everything
 * through Up_panel, even after a refusal.
 */
#include "menu/Pl_game.h"

#include <string>

#include "game/Data.h"
#include "menu/Main_screen.h"
#include "menu/Miss_proxy.h"
#include "platform/Engine.h"
#include "platform/Node.h"

void Pl_game::on_shown() {
    if (Data::S) Data::S->sound_list.play();
    Data::sus_quan = 10;
    Data::crim_quan = 1;
    Data::diff = 1.0f;
    Data::no_day_limit = false;
    Up_panel();
}

void Pl_game::Up_panel() {
    if (sus_txt) sus_txt->set_text(std::to_string(Data::sus_quan));
    if (crim_txt) crim_txt->set_text(std::to_string(Data::crim_quan));
    const float percent = Data::diff * 100.0f;  // the product in single precision, as the game sees it
    if (diff_txt) diff_txt->set_text(Data::Num(double(percent)) + "%");
    const auto badge = std::size_t(Miss_proxy::Diff_badge(Data::diff));
    if (diff_im && badge < diff_sprites.size()) diff_im->set_picture(diff_sprites[badge]);
    // Switched on, the image is white with a black label; switched off, both take the same muted
    // colour.
    if (no_limit && Data::S) {
        const Color deact = Data::S->deact;
        no_limit->set_image_color(Data::no_day_limit ? colors::white : deact);
        if (!no_limit->children().empty())
            no_limit->children().front()->set_color(Data::no_day_limit ? Color{0, 0, 0, 255} : deact);
    }
}

void Pl_game::Sus_change(bool plus) {
    Data& d = *Data::S;
    // The limit is tested before the step, so 7 may still go down to 6: the range is 6 to 20.
    if (plus ? Data::sus_quan >= 20 : Data::sus_quan < 7) {
        d.sound_error.play();
    } else {
        d.sound_dash.play();
        Data::sus_quan += plus ? 1 : -1;
    }
    Up_panel();
}

void Pl_game::Crim_change(bool plus) {
    Data& d = *Data::S;
    // Likewise 3 may still go up to 4, giving 1 to 4 killers.
    if (plus ? Data::crim_quan > 3 : Data::crim_quan < 2) {
        d.sound_error.play();
    } else {
        d.sound_dash.play();
        Data::crim_quan += plus ? 1 : -1;
    }
    Up_panel();
}

// Rounding decides where the steps end: the twentieth up lands just short of 2.0, so one more is
// let through.
void Pl_game::Diff_change(bool plus) {
    Data& d = *Data::S;
    // Repeated single-precision steps: twenty-one up from 1.0 reach 2.049999, fourteen down 0.29999983.
    if (plus ? Data::diff >= 2.0f : Data::diff <= 0.3f) {
        d.sound_error.play();
    } else {
        d.sound_dash.play();
        Data::diff += plus ? 0.05f : -0.05f;
    }
    Up_panel();
}

void Pl_game::No_limit() {
    if (Data::S) Data::S->sound_dash.play();
    Data::no_day_limit = !Data::no_day_limit;
    Up_panel();
}

void Pl_game::Game() {
    Data& d = *Data::S;
    d.sound_list.play();
    // Only the type is left to set, as the panel has already written the rest. It waits for
    // New_game, which may first ask about a stored game.
    if (Main_screen::S) Main_screen::S->New_game([] { Data::type = 1; });
}
