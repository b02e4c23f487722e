/*
 * Fills the rows of the upgrade panel from the save and sells steps for medals. Showing the panel
 * fetches the game data, the save and the map screen, which the other methods use and check for
 * null. A purchase changes the save first, redraws from it and writes it last.
 */
#include "menu/Up_skill_menu.h"

#include "game/Data.h"
#include "menu/Main_screen.h"
#include "menu/Shop_iap_main.h"
#include "platform/Node.h"
#include "text/Txt.h"

void Up_skill_menu::on_shown() {
    data = Data::S;
    save = data ? &data->save : nullptr;
    main_screen = Main_screen::S;
    if (!data) return;
    data->sound_list.play();
    for (std::size_t i = 0; i < skill_title_txt.size(); ++i)
        if (skill_title_txt[i] && i < Txt::skill_up_title.size()) skill_title_txt[i]->set_text(Txt::skill_up_title[i]);
    Up_panel();
    if (Shop_iap_main::S) Shop_iap_main::S->Up_valute();
}

void Up_skill_menu::Up_panel() {
    if (!save) return;
    for (std::size_t i = 0; i < skill_eff_txt.size(); ++i) {
        // A row the save has no value for counts as 1.0 and reads 100%.
        const float eff = i < save->skill_eff.size() ? save->skill_eff[i] : 1.0f;
        if (skill_eff_txt[i]) skill_eff_txt[i]->set_text(Data::Numf(eff * 100.0f) + "%");
        if (i < skill_price_txt.size() && i < price.size() && skill_price_txt[i])
            skill_price_txt[i]->set_text(Data::Num(price[i]));
        // The only limit: fifty steps from 1.0 give 1.4999995, so a fifty-first is still offered.
        if (i < plus_but.size() && plus_but[i]) plus_but[i]->set_active(eff <= 1.5f);
    }
}

void Up_skill_menu::Plus_eff(int n) {
    if (!data || !save || n < 0 || n >= int(price.size()) || n >= int(save->skill_eff.size())) return;
    const auto i = std::size_t(n);
    if (save->medal < price[i]) {
        data->sound_error.play();
        return;
    }
    data->sound_money.play();
    save->medal -= price[i];
    save->skill_eff[i] += 0.01f;
    // Redrawn after the step is added, so the percentage and the plus button follow the new value.
    Up_panel();
    if (main_screen && main_screen->miss_pan_medal) main_screen->miss_pan_medal->set_text(Data::Num(save->medal));
    // Every medal count on screen follows the purchase, not only the map's.
    if (Shop_iap_main::S) Shop_iap_main::S->Up_valute();
    data->Save_data();
}

void Up_skill_menu::Info(int n) {
    if (!data || n < 0 || n >= int(Txt::skill_up_title.size()) || n >= int(Txt::skill_up_info.size())) return;
    data->Info_win(Txt::skill_up_title[std::size_t(n)], Txt::skill_up_info[std::size_t(n)]);
}
