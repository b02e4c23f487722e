// The menu scene "Main".

#include "game/Daily_card.h"
#include "game/Data.h"
#include "menu/Main_screen.h"
#include "menu/Progress_pan.h"
#include "menu/Shop_iap_main.h"
#include "scenes/Asset_list.h"
#include "scenes/Build.h"
#include "scenes/Menu_windows.h"
#include "scenes/Scenes.h"
#include "scenes/Social_windows.h"
#include "social/ShareScreen.h"
#include "text/Languages.h"
#include "text/Localizate_plus.h"
#include "platform/Decimal.h"

using namespace build;

namespace {
// The language list: one button per language, each named in its own language.
void language_list(Node& canvas, Main_screen& ms) {
    Node& pan = window(canvas, "land_pan", height::languages, false);
    // The window node is handed to ms at once, while its contents wait for the builder below.
    // Until the first showing, ms can open land_pan but land_buttons is still empty.
    ms.land_pan = &pan;
    // pan is itself a reference, so capturing it by reference ties the builder to the Node and not
    // to this function's frame. That matters because the builder runs after language_list has
    // returned.
    pan.build_on_first_show([&ms, &pan](Node&) {
    Node& box = panel(pan, "land_box");
    Node& head = panel(box, "land_head");
    image(head, "land_head_im", "icon/globe");
    close_button(head, "land_close", [&ms] { ms.Land_pan_close(); });
    Node& list = panel(box, "land_list");
    for (std::string_view code : languages::codes) {
        // code is captured by value but is only a view, so the characters behind languages::codes
        // must outlive the button. A std::string is made from it at the press.
        Node& b = button(list, "land_btn", [&ms, code] { ms.Land_enter(std::string(code)); }, part_text);
        b.set_text(languages::Name(code));
        // Code and button are stored as a pair, in the order of languages::codes, so a button can
        // be found by its language without reading its text.
        ms.land_buttons.emplace_back(code, &b);
    }
    });
}

// "Start a new investigation and close the one in progress?"
void discard_window(Node& canvas, Main_screen& ms) {
    Node& pan = window(canvas, "discard_pan", height::prompt, false);
    ms.discard_pan = &pan;
    pan.build_on_first_show([&ms, &pan](Node&) {
        Node& box = panel(pan, "discard_box");
        house_title(box, "discard_title", 3);
        house_label(box, "discard_info", 4);
        Node& row = panel(box, "discard_row");
        Node& yes = button(row, "discard_yes", [&ms] { ms.Discard_yes(); }, part_text);
        yes.scene().add<Localizate_plus>(yes, 1);
        // The declining answer carries part_close, as do the "later" button of the shared case and
        // the "no" of the progress question. Keep the flag on the declining button if the row
        // changes.
        Node& no = button(row, "discard_no", [&ms] { ms.Discard_no(); }, part_text | part_close);
        no.scene().add<Localizate_plus>(no, 2);
    });
}

// A shared case, offered before it is played.
void case_window(Node& canvas, Main_screen& ms) {
    Node& pan = window(canvas, "case_pan", height::prompt, false);
    ms.case_pan = &pan;
    // Unlike the neighbouring windows, this one is filled straight away. case_pan_info and
    // case_pan_note are therefore set once build_main is done, and can be written before the
    // window has ever been shown.
    Node& box = panel(pan, "case_box");
    image(box, "case_im", "icon/detective");
    house_title(box, "case_title", 16);
    ms.case_pan_info = &label(box, "case_pan_info");
    ms.case_pan_note = &label(box, "case_pan_note");
    Node& row = panel(box, "case_row");
    Node& play = button(row, "case_play", [&ms] { ms.Case_play(); }, part_text);
    // The third argument picks the text table. Row 20 is looked up in Txt::house here, while row 0
    // on the other button goes to the default table, so a row number means nothing without its
    // table.
    play.scene().add<Localizate_plus>(play, 20, &Txt::house);
    Node& later = button(row, "case_later", [&ms] { ms.Case_later(); }, part_text | part_close);
    later.scene().add<Localizate_plus>(later, 0);
}

// The case of the day: its card, what can be done with it today, and sharing its result.
void daily_window(Node& canvas, Main_screen& ms, Data& d) {
    Node& pan = window(canvas, "daily_pan", height::prompt, false);
    ms.daily_pan = &pan;
    pan.build_on_first_show([&ms, &pan, &d](Node&) {
        Node& box = panel(pan, "daily_box");
        close_button(box, "daily_close", [&ms] { ms.Daily_close(); });
        // The card has to be built before the share button, which takes the address of its node
        // further down. daily_card, daily_note and both button pointers stay unset until the
        // window is first shown.
        ms.daily_card = &build_daily_card(box, d.deact);
        ms.daily_note = &label(box, "daily_note");
        Node& row = panel(box, "daily_row");
        ms.daily_play_btn = &button(row, "daily_play", [&ms] { ms.Daily_play(); }, part_text);
        // The card as it stands (made when the control shows), without the panel's controls, with
        // a text that says nothing of who did it.
        Node& share = named(icon_button(row, "daily_share", "icon/share", {}), Txt::loc_plus, 3);
        // The button was made with an empty handler because its real one needs this component, and
        // the component needs the button's node first. Hence the order: button, component, then
        // on_press.
        ShareScreen& screen_share = share.scene().add<ShareScreen>(share);
        screen_share.picture = &ms.daily_card->node();
        share.on_press([&screen_share, &ms] {
            // The message is fetched at each press and set before the click is passed on, so the
            // share carries the current text and not the one from when the window was built.
            screen_share.shareMessage = ms.Daily_share_text();
            screen_share.OnShareButtonClick();
        });
        ms.daily_share_btn = &share;
    });
}

// The menu's entry for the case of the day: the date, its verdict and stars, the streak.
void daily_entry(Node& actions, Main_screen& ms) {
    Node& b = button(actions, "daily_btn", [&ms] { ms.Daily_open(); }, part_image);
    b.set_picture("icon/calendar");
    Node& words = panel(b, "daily_btn_words");
    house_label(words, "daily_btn_title", 90);
    ms.daily_btn = &b;
    ms.daily_btn_txt = &label(words, "daily_btn_txt");
    Node& stars = panel(b, "daily_btn_stars");
    // The index runs from 0 to 2, so daily_btn_stars must have room for three pointers. The stars
    // are created alike here; showing how many were earned is left to whoever holds the pointers.
    for (int i = 0; i < 3; ++i) ms.daily_btn_stars[std::size_t(i)] = &image(stars, indexed("daily_btn_star", i), "icon/star");
    Node& streak = panel(b, "daily_btn_streak", false);
    ms.daily_btn_streak_im = &image(streak, "daily_btn_streak_im", "icon/candle");
    ms.daily_btn_streak = &streak;
    ms.daily_btn_streak_txt = &label(streak, "daily_btn_streak_txt");
}

// Moving progress to another browser or phone: the transfer code window and the question
// before a record with more progress is replaced. The rules book's contents page leads here.
void progress_windows(Node& canvas) {
    Node& holder = panel(canvas, "progress");
    // One component serves both windows below, and their buttons call it through p. It is added at
    // once, outside the deferred builders, so it exists before either window has been opened.
    Progress_pan& p = canvas.scene().add<Progress_pan>(holder);
    Node& pan = window(holder, "progress_pan", height::progress, false);
    p.code_pan = &pan;
    pan.build_on_first_show([&p, &pan](Node&) {
        Node& box = panel(pan, "progress_box");
        Node& head = panel(box, "progress_head");
        house_title(head, "progress_title", 42);
        close_button(head, "progress_close", [&p] { p.Code_close(); });
        house_label(box, "progress_info", 44);
        p.code_txt = &label(box, "progress_code");
        p.code_copy = &button(box, "progress_copy", [&p] { p.Copy_code(); }, part_text);
        house_label(box, "progress_enter_txt", 45);
        Node& row = panel(box, "progress_enter");
        // The field is named with row 45 of Txt::house, the same row as the label above it, so the
        // name and the visible wording stay in step. Change both together.
        Node& input = named(row.scene().create(&row, "progress_input", part_input), Txt::house, 45);
        // Pressing in the field and pressing the load button lead to the same Enter_code, so the
        // code is handled in one place whichever way it is submitted.
        input.on_press([&p] { p.Enter_code(); });
        p.code_input = &input;
        Node& load = button(row, "progress_enter_btn", [&p] { p.Enter_code(); }, part_text);
        load.scene().add<Localizate_plus>(load, 41, &Txt::house);
    });
    Node& ask = window(holder, "progress_ask", height::progress, false);  // built later: drawn above the code
    p.ask_pan = &ask;
    ask.build_on_first_show([&p, &ask](Node&) {
        Node& box = panel(ask, "progress_ask_box");
        house_title(box, "progress_ask_title", 43);
        // Set when the question is first shown. Text for it can be written only after that, since
        // p.ask_info points to no label before.
        p.ask_info = &label(box, "progress_ask_info");
        Node& row = panel(box, "progress_ask_row");
        Node& yes = button(row, "progress_ask_yes", [&p] { p.Ask_yes(); }, part_text);
        yes.scene().add<Localizate_plus>(yes, 1);
        Node& no = button(row, "progress_ask_no", [&p] { p.Ask_no(); }, part_text | part_close);
        no.scene().add<Localizate_plus>(no, 2);
    });
}

// The rules book's contents page: the player's progress, to a file, from one, or by a code.
void progress_links(Node& contents) {
    Node& group = panel(contents, "progress_links");
    house_label(group, "progress_links_title", 43);
    // Makes one button from a name, an icon, a text row and a Progress_pan method. group may be
    // captured by reference because link is called only within this function; the press handler
    // keeps just op, by value.
    const auto link = [&group](std::string_view name, const char* icon, int row, void (Progress_pan::*op)()) {
        // S is read at the press and not captured, because build_main hands this function to
        // build_wiki before progress_windows adds the component. While S is null a press does
        // nothing.
        Node& b = button(group, name, [op] { if (Progress_pan::S) (Progress_pan::S->*op)(); }, part_image | part_text);
        b.set_picture(icon);
        group.scene().add<Localizate_plus>(b, row, &Txt::house);
    };
    link("progress_save_btn", "icon/notebook", 40, &Progress_pan::Save_file);
    link("progress_load_btn", "icon/back", 41, &Progress_pan::Choose_file);
    // Row 42 is taken from Txt::house here. The rules button on the menu also uses row 42, but
    // from the default table, so the two are separate texts.
    link("progress_code_btn", "icon/exchange", 42, &Progress_pan::Code_open);
}

// A menu button: an icon and a fixed label.
Node& menu_button(Node& parent, std::string_view name, const char* icon, int row, std::function<void()> on_press,
                  unsigned extra = part_none) {
    // extra is added to the image and text parts and cannot take them away. The missions button
    // uses it to pass part_default.
    Node& b = button(parent, name, std::move(on_press), part_image | part_text | extra);
    b.set_picture(icon);
    parent.scene().add<Localizate_plus>(b, row);
    return b;
}

// The player's medals and keys, always on the menu, and the way to the exchange.
Shop_iap_main& currency_bar(Node& menu, Data& d) {
    Node& bar = panel(menu, "shop_iap_main");
    Shop_iap_main& shop = menu.scene().add<Shop_iap_main>(bar);
    Node& medals = panel(bar, "shop_iap_medals");
    named(icon_button(medals, "shop_iap_medal_im", "icon/medal", [&d] { d.Icon_info(2); }), Txt::icons_title, 2);
    // The counters are lists because several panels show the same balance, and some join only when
    // first built. With the bar, map, upgrades and exchange built, these files have added four
    // medal labels and three key labels, as the upgrades show no keys. Don't rely on a fixed
    // length.
    shop.medals_txt.push_back(&label(medals, "shop_iap_medal"));
    Node& keys = panel(bar, "shop_iap_keys");
    named(icon_button(keys, "shop_iap_key_im", "icon/key", [&d] { d.Icon_info(3); }), Txt::icons_title, 3);
    shop.key_txt.push_back(&label(keys, "shop_iap_key"));
    menu_button(bar, "convert_open", "icon/arrow_right", 16, [&shop] { shop.Convert_open(); });
    return shop;
}
}  // namespace

void build_main(Scene& scene) {
    Node& canvas = panel(scene.root(), "canvas");
    // Data comes first because the windows, the currency bar and the mission pictures below need
    // it, and their handlers keep a reference to it. It must live as long as the buttons do.
    Data& data = add_data(scene, 0, canvas);
    data.shop_pan_template = shop_pan_template;
    for (int i = 0; i < mission_count; ++i) {
        // Entry i belongs to mission i, the number mission_button is given on the map; mission 29
        // uses "mission/m_29". Adding or reordering missions has to keep the two in line.
        data.miss_sprites.push_back("mission/m_" + decimal::Padded(i, 2));
    }
    // The badges are copied in the order of diff_badges, as Pl_game's own list is, so one index
    // means the same badge in both.
    for (const char* id : diff_badges) data.miss_diff_sprites.emplace_back(id);

    // The background is created before the menu so that it lies beneath it, later siblings being
    // drawn above earlier ones.
    Node& fon = image(canvas, "fon");
    Node& menu = panel(canvas, "main_menu");
    Main_screen& ms = scene.add<Main_screen>(menu);
    ms.fon = &fon;
    for (const char* id : background_ids) ms.fons.emplace_back(id);

    Node& top = panel(menu, "main_top");
    Node& land = button(top, "land_btn_open", [&ms] { ms.Land_pan_open(); });
    image(land, "land_im", "icon/globe");
    ms.land_txt = &label(land, "land_txt");
    Node& rules = button(top, "rules_btn", [&ms] { ms.Rules(); });
    image(rules, "rules_im", "icon/book");
    scene.add<Localizate_plus>(label(rules, "rules_txt"), 42);
    sound_switches(top);

    // This has to run before the panels further down: the map, the upgrades and the exchange take
    // shop by reference and add their own labels or window to it.
    Shop_iap_main& shop = currency_bar(menu, data);

    Node& title = panel(menu, "main_title");
    image(title, "main_title_im", "icon/house");
    // The build:: prefix is needed because the local Node named title hides the function of the
    // same name.
    build::title(title, "main_title_txt", "Blackthorn House");  // heads the menu

    // The main actions sit low on the screen, under the thumb.
    Node& actions = panel(menu, "main_buttons");
    Node& go_on = button(actions, "continue_btn", [&ms] { ms.Continue(); }, part_image | part_default);
    go_on.set_picture("icon/detective");
    // Starts switched off. With no game to go on with, the missions button, which also has
    // part_default, is the one left to take the focus.
    go_on.set_active(false);
    Node& go_on_words = panel(go_on, "continue_words");
    house_label(go_on_words, "continue_title", 0);
    ms.continue_btn = &go_on;
    ms.continue_txt = &label(go_on_words, "continue_txt");
    daily_entry(actions, ms);
    // Focus rests on the game to go on with, else on the missions.
    menu_button(actions, "miss_pan_open", "icon/detective", 11, [&ms] { ms.Miss_pan_open(); }, part_default);
    Node& own = menu_button(actions, "pl_game_btn", "icon/people", 12, [&ms] { ms.Pl_game(); });
    Node& tag = panel(own, "pl_game_but_price");
    image(tag, "pl_game_price_im", "icon/key");
    label(tag, "pl_game_price_txt");
    // The whole tag is stored, not just its label, so that the key icon and the price can be shown
    // or hidden together.
    ms.pl_game_but_price = &tag;
    menu_button(actions, "up_skill_open", "icon/skill_1", 17, [&ms] { ms.Up_skill_open(); });
    Node& links = panel(actions, "main_links");
    menu_button(links, "other_games_btn", "icon/menu", 13, [&ms] { ms.Other_Games(); });
    menu_button(links, "review_btn", "icon/star", 14, [&ms] { ms.Review(); });
    // No window is built for this entry in advance. The template function is handed to Data at the
    // press, in contrast to the panels below, whose window nodes exist from the start.
    menu_button(actions, "app_pan_open", "icon/games", 34, [&data] { data.Inst_in_canvas(app_pan_template); });

    build_miss_pan(canvas, ms, data, shop);
    build_pl_game_pan(canvas, ms, data);
    build_up_skill_pan(canvas, ms, data, shop);
    build_convert_pan(canvas, shop);

    // progress_links is passed as a function, which lets the rules book place the links on its
    // contents page without knowing about Progress_pan.
    build_wiki(canvas, progress_links);
    progress_windows(canvas);
    language_list(canvas, ms);
    discard_window(canvas, ms);
    case_window(canvas, ms);
    daily_window(canvas, ms, data);
    // Above the map that may open by itself after a campaign game.
    build_prompts(canvas);

    // Created last, after the prompts and the other windows, with its own height, so that it can
    // cover them while something loads.
    Node& load = overlay(canvas, "load_screen", height::loading);
    ms.load_screen = &load;
    ms.load_screen_im = &image(load, "load_screen_im");
    scene.add<Localizate_plus>(label(load, "load_screen_txt"), 32);
}
