// The menu's panels and windows.
#include "scenes/Menu_windows.h"

#include <iterator>
#include <string>

#include "game/Data.h"
#include "menu/Main_screen.h"
#include "menu/Miss_proxy.h"
#include "menu/Pl_game.h"
#include "menu/Shop_iap_main.h"
#include "menu/Shop_pan.h"
#include "menu/Up_skill_menu.h"
#include "scenes/Build.h"
#include "text/Localizate_plus.h"

using namespace build;

namespace {

// A small icon that opens the help of icon `num`.
Node& icon_help(Node& parent, std::string_view name, const char* picture, Data& d, int num) {
    // num serves twice, as the help topic and as the row of the button's name in Txt::icons_title,
    // so the two cannot drift apart. These files use 0 for the killer, 1 for people, 2 for medals
    // and 3 for keys. It is captured by value because the parameter is gone by the time of a
    // press.
    return named(icon_button(parent, name, picture, [&d, num] { d.Icon_info(num); }), Txt::icons_title, num);
}


// One mission of the map: picture, number, badge, size of the house, stars and lock.
void mission_button(Node& list, int num) {
    Scene& scene = list.scene();
    Node& holder = panel(list, indexed("miss_proxy", num));
    // Each mission has its own component, and its button keeps a reference to it. That reference
    // has to stay valid while the components of the later missions are added.
    Miss_proxy& m = scene.add<Miss_proxy>(holder);
    // The number is what tells one proxy from another, since the nodes inside have the same names
    // in each mission. It counts from 0, as the picture list in Data does.
    m.num = num;
    // Focus goes to the first mission open to play (a locked one cannot take it).
    Node& b = button(holder, "button", [&m] { m.Start_miss(); }, part_default);
    m.button = &b;
    m.main_im = &image(b, "main_im");
    m.num_txt = &label(b, "num_txt");
    m.diff = &image(b, "diff");
    Node& counts = panel(b, "miss_counts");
    image(counts, "sus_im", "icon/people");
    m.sus = &label(counts, "sus");
    image(counts, "crim_im", "icon/killer");
    m.crim = &label(counts, "crim");
    Node& stars = panel(b, "miss_stars");
    // The count comes from Main_screen, so m.stars holds exactly stars_per_mission pointers, and
    // changing that constant changes the map with it.
    for (int i = 0; i < Main_screen::stars_per_mission; ++i) m.stars.push_back(&image(stars, indexed("stars", i), "icon/star"));
    Node& lock = panel(b, "locked");
    image(lock, "locked_im", "icon/lock");
    m.locked = &lock;
}

// A row of the own-game panel: what it sets, one fewer, the value, one more.
struct Stepper {
    // Left empty by stepper: the caller puts a help icon or a badge picture in it. Both members
    // are references to nodes of the scene, so a Stepper may be dropped once the pointers needed
    // have been taken.
    Node& what;
    Node& value;
};
Stepper stepper(Node& parent, std::string_view name, const std::function<void(bool)>& change) {
    Node& row = panel(parent, name);
    Node& what = panel(row, "what");
    // Each button takes its own copy of change, as the caller passes a temporary that is gone
    // before any press. false means one fewer and true one more. The character is the true minus
    // sign, not a hyphen.
    button(row, "minus", [change] { change(false); }, part_text).set_text("\u2212");
    Node& value = label(row, "value");
    button(row, "plus", [change] { change(true); }, part_text).set_text("+");
    return {what, value};
}
}  // namespace

// Each panel is built the first time it opens: the menu starts with only what it shows.
void build_miss_pan(Node& canvas, Main_screen& ms, Data& d, Shop_iap_main& shop) {
    Node& pan = window(canvas, "miss_pan", height::mission_map, false);
    ms.miss_pan = &pan;
    // Capturing by reference works here because pan, ms, d and shop are all references to
    // longer-lived objects. A plain local of this function used inside would be dead when the
    // builder runs. As the build can also happen while idle, it must not count on the panel being
    // open.
    pan.build_on_first_show([&](Node&) {
        Node& head = panel(pan, "miss_pan_head");
        named(icon_button(head, "miss_pan_close", "icon/arrow_left", [&ms] { ms.Miss_pan_close(); }, part_close), Txt::loc_plus, 39);
        fixed_title(head, "miss_pan_title", 11);
    
        Node& stats = panel(pan, "miss_pan_stats");
        Node& stars = panel(stats, "miss_pan_stars");
        image(stars, "miss_pan_stars_im", "icon/star");
        ms.miss_pan_stars_all = &label(stars, "miss_pan_stars_all");
        Node& medals = panel(stats, "miss_pan_medals");
        icon_help(medals, "miss_pan_medal_im", "icon/medal", d, 2);
        ms.miss_pan_medal = &label(medals, "miss_pan_medal");
        Node& keys = panel(stats, "miss_pan_keys");
        icon_help(keys, "miss_pan_key_im", "icon/key", d, 3);
        ms.miss_pan_key = &label(keys, "miss_pan_key");
        // The same two labels are known to ms and to shop. Through these lists they get the
        // balance along with the menu bar's labels, so both writers must agree on what they put
        // there.
        shop.medals_txt.push_back(ms.miss_pan_medal);
        shop.key_txt.push_back(ms.miss_pan_key);
    
        Node& list = panel(pan, "miss_list");
        // The map's buttons are created in the order of their mission numbers, which is also the
        // order in the list.
        for (int i = 0; i < mission_count; ++i) mission_button(list, i);
        // After a lost game the upgrades are one tap away, at the foot of the map.
        Node& skills = button(pan, "miss_pan_skills", [&ms] { ms.Up_skill_open(); }, part_image | part_text);
        skills.set_picture("icon/skill_1");
        pan.scene().add<Localizate_plus>(skills, 17);
    });
    // Nearly every visit opens the map first: its thirty missions are built while the page is
    // idle after the menu, not inside that first tap.
    pan.build_when_idle();
}

void build_pl_game_pan(Node& canvas, Main_screen& ms, Data& d) {
    Node& pan = window(canvas, "pl_game_pan", height::own_game, false);
    ms.pl_game_pan = &pan;
    // The component and its badge list exist from the start, but its text and picture pointers are
    // filled by the builder below. Code that writes to them has to wait for the first showing.
    Pl_game& p = pan.scene().add<Pl_game>(pan);
    for (const char* id : diff_badges) p.diff_sprites.emplace_back(id);
    pan.build_on_first_show([&](Node&) {
    
        Node& box = panel(pan, "pl_game_box");
        Node& head = panel(box, "pl_game_head");
        fixed_title(head, "pl_game_title", 12);
        close_button(head, "pl_game_close", [&ms] { ms.Pl_game_close(); });
    
        const Stepper sus = stepper(box, "pl_game_sus", [&p](bool plus) { p.Sus_change(plus); });
        icon_help(sus.what, "sus_im", "icon/people", d, 1);
        // Only the pointer to the value label is kept. The Stepper itself ends with the builder,
        // while the node it refers to stays in the scene.
        p.sus_txt = &sus.value;
        const Stepper crim = stepper(box, "pl_game_crim", [&p](bool plus) { p.Crim_change(plus); });
        icon_help(crim.what, "crim_im", "icon/killer", d, 0);
        p.crim_txt = &crim.value;
        const Stepper diff = stepper(box, "pl_game_diff", [&p](bool plus) { p.Diff_change(plus); });
        // This row has a picture in place of a help icon, and its pointer is kept with that of the
        // value, so badge and text can both follow the chosen difficulty.
        p.diff_im = &image(diff.what, "diff_im");
        p.diff_txt = &diff.value;
    
        Node& no_limit = button(box, "no_limit", [&p] { p.No_limit(); }, part_image);
        no_limit.set_picture("icon/calendar");
        fixed_label(no_limit, "no_limit_txt", 19);
        p.no_limit = &no_limit;
    
        fixed_label(box, "pl_game_hint", 20);
        Node& start = button(box, "pl_game_start", [&p] { p.Game(); }, part_text);
        pan.scene().add<Localizate_plus>(start, 21);
    });
}

void build_up_skill_pan(Node& canvas, Main_screen& ms, Data& d, Shop_iap_main& shop) {
    // Must stay static: the builder reads it after this function has returned. An ordinary local
    // array captured by reference would be gone by then.
    static const char* const icons[] = {"icon/skill_0", "icon/skill_1", "icon/skill_2", "icon/skill_3", "icon/star"};
    Node& pan = window(canvas, "up_skill_pan", height::upgrades, false);
    ms.up_skill_pan = &pan;
    Up_skill_menu& u = pan.scene().add<Up_skill_menu>(pan);
    pan.build_on_first_show([&](Node&) {
    
        Node& head = panel(pan, "up_skill_head");
        named(icon_button(head, "up_skill_close", "icon/arrow_left", [&ms] { ms.Up_skill_close(); }, part_close), Txt::loc_plus, 39);
        fixed_title(head, "up_skill_title", 17);
        Node& wallet = panel(head, "up_skill_wallet");
        icon_help(wallet, "up_skill_medal_im", "icon/medal", d, 2);
        // Joins the list only when this panel is built. A balance written before that did not
        // reach this label, so it needs a fresh write once the panel exists.
        shop.medals_txt.push_back(&label(wallet, "up_skill_medal"));
        fixed_label(pan, "up_skill_about", 18);
    
        Node& list = panel(pan, "up_skill_list");
        // Five icons give rows 0 to 4. Each pass adds one entry to the title, effect, price and
        // button lists, so index i means the same upgrade in all four and in Info(i) and
        // Plus_eff(i). Skipping an entry in one list would shift the rest.
        for (int i = 0; i < int(std::size(icons)); ++i) {
            Node& row = panel(list, indexed("up_skill_row", i));
            Node& about = button(row, "skill_about", [&u, i] { u.Info(i); });
            image(about, "skill_im", icons[i]);
            u.skill_title_txt.push_back(&label(about, indexed("skill_title_txt", i)));
            image(about, "skill_info_im", "icon/info");
            u.skill_eff_txt.push_back(&label(row, indexed("skill_eff_txt", i)));
            Node& plus = button(row, indexed("plus_but", i), [&u, i] { u.Plus_eff(i); });
            label(plus, "plus_sign", "+");
            image(plus, "plus_medal_im", "icon/medal");
            u.skill_price_txt.push_back(&label(plus, indexed("skill_price_txt", i)));
            u.plus_but.push_back(&plus);
            image(row, "skill_max", "icon/note_1");  // drawn where the buy button was, once a line is full
        }
    });
}

void build_convert_pan(Node& canvas, Shop_iap_main& shop) {
    Node& pan = window(canvas, "convert_pan", height::exchange, false);
    // Stored at once so that the arrow on the menu bar can open the window through shop before its
    // contents have been built.
    shop.convert_pan = &pan;
    pan.build_on_first_show([&](Node&) {
        Node& box = panel(pan, "convert_box");
        Node& head = panel(box, "convert_head");
        fixed_title(head, "convert_title", 16);
        close_button(head, "convert_close", [&shop] { shop.Convert_close(); });
    
        Node& wallet = panel(box, "convert_wallet");
        image(wallet, "convert_medal_im", "icon/medal");
        shop.medals_txt.push_back(&label(wallet, "convert_pan_medal"));
        image(wallet, "convert_key_im", "icon/key");
        shop.key_txt.push_back(&label(wallet, "convert_pan_key"));
    
        struct Deal {
            const char* name;
            bool buy_key;
            const char* give_im;
            int give;
            const char* get_im;
            int get;
        };
        // The amounts come from the constants of Shop_iap_main, so the buttons follow a change of
        // rates made there. The flag says which way the deal goes: true spends medals on keys,
        // false gives keys for medals.
        const Deal deals[] = {
            {"convert_buy_key", true, "icon/medal", Shop_iap_main::medals_for_keys, "icon/key", Shop_iap_main::keys_bought},
            {"convert_sell_key", false, "icon/key", Shop_iap_main::keys_sold, "icon/medal", Shop_iap_main::medals_for_sold},
        };
        for (const Deal& deal : deals) {
            // Copied out of the table because deals is local to the builder. A handler holding a
            // reference to deal would point at a dead entry by the time of the press.
            const bool buy_key = deal.buy_key;
            Node& b = button(box, deal.name, [&shop, buy_key] { shop.Convert(buy_key); });
            image(b, "give_im", deal.give_im);
            label(b, "give", Data::Num(deal.give));
            image(b, "arrow_im", "icon/arrow_right");
            image(b, "get_im", deal.get_im);
            label(b, "get", Data::Num(deal.get));
        }
    });
}

Node& shop_pan_template(Node& parent) {
    Scene& scene = parent.scene();
    // This window is built whole on each call, with no deferred step, so its labels are ready when
    // the function returns. build_main stores the function in Data as shop_pan_template.
    Node& win = window(parent, "shop_pan", height::shop);
    // Each call adds a new Shop_pan with its own set of pointers, and the buttons below are bound
    // to that one and not to a shared instance.
    Shop_pan& s = scene.add<Shop_pan>(win);
    Node& box = panel(win, "shop_pan_box");
    close_button(box, "shop_pan_close", [&s] { s.Close(); });
    Node& wallet = panel(box, "shop_pan_wallet");
    image(wallet, "shop_pan_key_im", "icon/key");
    s.pl_valut = &label(wallet, "pl_valut");
    image(box, "shop_pan_im", "icon/people");
    s.title = &title(box, "title");
    s.info = &label(box, "info");
    Node& buy = button(box, "buy", [&s] { s.Buy(); });
    fixed_label(buy, "buy_txt", 5);
    Node& tag = panel(buy, "buy_price");
    image(tag, "buy_key_im", "icon/key");
    s.price = &label(tag, "price");
    // The window is returned, not its inner box, so the caller gets the node that holds everything
    // made here.
    return win;
}
