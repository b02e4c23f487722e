/*
 * Shows the player's keys and medals on all registered labels and exchanges one for the other.
 * Convert changes the record in memory and does not store it; the menu saves before it loads a
 * game.
 */
#include "menu/Shop_iap_main.h"

#include <limits>

#include "game/Data.h"
#include "platform/Node.h"

namespace {
// A count that cannot grow by `plus` without leaving the int range (a damaged record).
bool no_room(int count, int plus) { return count > std::numeric_limits<int>::max() - plus; }
}  // namespace

void Shop_iap_main::on_shown() {
    S = this;
    Up_valute();
}

void Shop_iap_main::on_destroy() {
    // Cleared only if still ours, as another panel shown later may have taken S.
    if (S == this) S = nullptr;
}

void Shop_iap_main::Up_valute() {
    if (!Data::S) return;
    const Save& save = Data::S->save;
    for (Node* n : key_txt)
        if (n) n->set_text(Data::Num(save.key));
    for (Node* n : medals_txt)
        if (n) n->set_text(Data::Num(save.medal));
}

void Shop_iap_main::Convert(bool buy_key) {
    Data* d = Data::S;
    if (!d) return;
    Save& save = d->save;
    if (buy_key) {
        // Both conditions are checked before either count moves, so a refusal changes nothing. The
        // two rates differ: 100 medals buy 10 keys, which fetch only 50 medals back.
        if (save.medal < medals_for_keys || no_room(save.key, keys_bought)) {
            d->sound_error.play();
        } else {
            d->sound_money.play();
            save.medal -= medals_for_keys;
            save.key += keys_bought;
        }
    } else {
        if (save.key < keys_sold || no_room(save.medal, medals_for_sold)) {
            d->sound_error.play();
        } else {
            d->sound_money.play();
            save.medal += medals_for_sold;
            save.key -= keys_sold;
        }
    }
    Up_valute();
}

void Shop_iap_main::Convert_open() {
    if (Data::S) Data::S->sound_list.play();
    if (convert_pan) convert_pan->set_active(true);
    Up_valute();
}

void Shop_iap_main::Convert_close() {
    if (Data::S) Data::S->sound_list.play();
    if (convert_pan) convert_pan->set_active(false);
}
