// The key shop's entry point: a new offer window for each opening.
#include "game/Data.h"
#include "menu/Shop_pan.h"
#include "platform/Node.h"

void Data::Shop(int num) {
    // An offer that does not exist, or a scene without the window, opens nothing.
    if (num < 0 || num >= int(shop_price.size()) || !shop_pan_template || !canvas) return;
    Node& win = Inst_in_canvas_return(shop_pan_template);
    if (auto* pan = win.get<Shop_pan>()) pan->Ini(num);
}
