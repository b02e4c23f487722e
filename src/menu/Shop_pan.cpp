#include "menu/Shop_pan.h"

#include "game/Data.h"
#include "menu/Main_screen.h"
#include "menu/Shop_iap_main.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "text/Txt.h"

void Shop_pan::start() {
    if (Data::S) Data::S->sound_list.play();
}

void Shop_pan::Ini(int buy_num) {
    num = buy_num;
    const auto i = std::size_t(num);
    if (title && i < Txt::shop_title.size()) title->set_text(Txt::shop_title[i]);
    if (info && i < Txt::shop_info.size()) info->set_text(Txt::shop_info[i]);
    if (price && i < Data::shop_price.size()) price->set_text(Data::Num(Data::shop_price[i]));
    if (pl_valut && Data::S) pl_valut->set_text(Data::Num(Data::S->save.key));
}

void Shop_pan::Buy() {
    Data* d = Data::S;
    if (!d || num < 0 || num >= int(Data::shop_price.size())) return;
    const int p = Data::shop_price[std::size_t(num)];
    Save& save = d->save;
    if (save.key < p) {
        // Refused like every other purchase of the game; the window stays for another try.
        d->sound_error.play();
        return;
    }
    if (num == 0) save.pl_level_open = true;
    d->sound_money.play();
    save.key -= p;
    d->Save_data();
    if (d->scene_num == 0) {
        if (Shop_iap_main::S) Shop_iap_main::S->Up_valute();
        // The mode is open now: its button no longer wears a price.
        if (Main_screen::S) Main_screen::S->Up_price_tag();
    }
    Close();
}

void Shop_pan::Close() {
    if (Data::S) Data::S->sound_list.play();
    scene().destroy(node());
}

// The key shop's entry point lives here rather than beside the rest of Data, so the game state
// never reaches up into the menu for the offer window: a new window for each opening.
void Data::Shop(int num) {
    // An offer that does not exist, or a scene without the window, opens nothing.
    if (num < 0 || num >= int(shop_price.size()) || !shop_pan_template || !canvas) return;
    Node& win = Inst_in_canvas_return(shop_pan_template);
    if (auto* pan = win.get<Shop_pan>()) pan->Ini(num);
}
