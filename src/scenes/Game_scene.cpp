// The game scene "Game": one investigation. Composition only: which widgets exist, their
// numbers, and which control calls which operation.
#include "game/Daily_card.h"
#include "game/Data.h"
#include "base/Settings.h"
#include "investigation/Case_file.h"
#include "investigation/Detect_win.h"
#include "investigation/Guide.h"
#include "investigation/Inter.h"
#include "investigation/Skill.h"
#include "investigation/Suspect.h"
#include "scenes/Asset_list.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"
#include "social/AdsInitializer.h"
#include "social/RewardedAdsButton.h"
#include "social/ShareScreen.h"
#include "text/Localizate_plus.h"

using namespace build;

namespace {
// Builds the node tree of one investigation and connects its controls to the game's operations.
// build_game makes the Data and Inter components and fills Inter's picture and sound tables, then
// calls one function for each bar, window or overlay. Those functions store the nodes they make in
// Inter, which is the state they share, and their press callbacks lead back into Inter or Data.
// Many windows are made hidden and get their contents on first show, so pointers to their inner
// nodes are not set before that. The clue window and the case file are handed over as functions
// that build them on demand.
constexpr int house_size = Data::house_size;
// N: everybody else can hold all three of their grudges against the same victim.
constexpr int victim_rows = 3 * (house_size - 1);
constexpr int murder_rows = 19;   // M: a game has at most 19 murders
constexpr int killer_slots = 4;   // K: the most killers of a game

// The icons of each emotion, flaw, evidence, note and skill, by number.
constexpr const char* emo_icons[] = {"icon/emo_0", "icon/emo_1", "icon/emo_2", "icon/emo_3"};
// The position in each of these tables is the number the game uses, so reordering the entries
// changes what a number looks like. build_game copies exactly four from each of the four-entry
// tables.
constexpr const char* motive_icons[] = {"icon/sin_0", "icon/sin_1", "icon/sin_2", "icon/sin_3"};
constexpr const char* evidence_icons[] = {"icon/ev_0", "icon/ev_1", "icon/ev_2", "icon/ev_3"};
constexpr const char* note_icons[] = {"icon/note_0", "icon/note_1", "icon/note_2", "icon/note_3"};
// Five entries, copied by a loop of their own in build_game. A sixth would be ignored until that
// bound, the bar's key tables and the dossier's loop over skill uses grow with it.
constexpr const char* skill_icons[] = {"icon/skill_0", "icon/skill_1", "icon/skill_2", "icon/skill_3", "icon/skill_4"};

// A person's card: portrait (its tap target), name, what is known, and its state.
Suspect& person_card(Node& parent, int num) {
    // The number becomes part of the node's name, so person 3 is "suspect_all[3]", and it is also
    // kept in s.num for the component's own use.
    Node& card = panel(parent, indexed("suspect_all", num));
    Suspect& s = parent.scene().add<Suspect>(card);
    s.num = num;
    // The callback holds a reference to the Suspect component, not a copy, so the component has to
    // live as long as its portrait can be pressed.
    s.avatar_im = &button(card, "avatar_im", [&s] { s.Open_sus_info(); }, part_image);
    s.life_obj = &panel(card, "life_obj");
    s.dead_obj = &image(card, "dead_obj", "icon/dead");
    s.arest_obj = &image(card, "arest_obj", "icon/arrested");
    // A new card shows neither state: both pictures exist from the start and are only switched on
    // later, so no node has to be made when a person dies or is arrested.
    s.dead_obj->set_active(false);
    s.arest_obj->set_active(false);
    s.name_txt = &label(card, "name_txt");
    Node& badges = panel(card, "badges");
    s.emo_im = &image(badges, "emo_im");
    s.sin_im = &image(badges, "sin_im");
    s.suspected_im = &image(badges, "suspected_im");
    // Of the four badges this one is a button, because the player changes it by pressing. The
    // other three are plain pictures, and the loop below starts them disabled.
    s.suspected_pl_im = &button(badges, "suspected_pl_im", [&s] { s.Suspected_pl_change(); }, part_image);
    for (Node* b : {s.emo_im, s.sin_im, s.suspected_im}) b->set_enabled(false);
    return s;
}

// Makes one skill control and adds it to inter.skills in call order. The bar adds numbers 0 to 4
// while the scene is built; the dossier adds 0, 1 and 4 when it is first shown. Past the bar's
// five, a position in that list is therefore not the skill's number: the third dossier button
// comes eighth but has num 4. Use num to tell which skill an entry is.
Skill& skill_button(Node& parent, std::string_view name, int num, bool on_sus, Inter& inter) {
    // Made with an empty handler, since the Skill it must call is added to this very node and does
    // not exist yet. The handler is set as soon as it does.
    Node& b = button(parent, name, {});
    Skill& s = parent.scene().add<Skill>(b);
    b.on_press([&s] { s.Use(); });
    s.num = num;
    s.on_sus = on_sus;
    s.im = &image(b, "im");
    // The name before the stock (drawn as a badge in the corner): the button reads "Poll 3".
    s.name_txt = &label(b, "skill_name");
    s.quan_txt = &label(b, "quan_txt");
    // The price starts hidden, while the stock label beside it starts visible; the pointer lets
    // the price be switched on later.
    s.price_obj = &panel(b, "price_obj", false);
    named(image(*s.price_obj, "price_im", "icon/medal"), Txt::icons_title, 2);
    s.price_txt = &label(*s.price_obj, "price_txt");
    inter.skills.push_back(&s);
    return s;
}

// A template: Inter gets this function through detect_win_template and can call it whenever a clue
// window is needed. The window is made active, so its contents are built at once and not on first
// show, and each call makes a new window with its own Detect_win.
Node& clue_window(Node& parent) {
    Node& win = window(parent, "detect_win", height::message, true);
    Detect_win& w = parent.scene().add<Detect_win>(win);
    Node& box = panel(win, "detect_win_box");
    close_button(box, "close", [&w] { w.Close(); });
    w.title = &title(box, "title");
    // The conflict group shows two people with a motive between them, the charact group one person
    // with one picture. Both are built and neither is hidden here, so which of them is seen is
    // left to whoever fills the window.
    w.conflict = &panel(box, "conflict");
    Node& one = panel(*w.conflict, "conflict_sus1");
    w.conflict_sus1_im = &image(one, "conflict_sus1_im");
    w.conflict_sus1_im_mask = &image(one, "conflict_sus1_im_mask");
    w.conflict_sus1_name = &label(one, "conflict_sus1_name");
    w.conflict_motiv_im = &image(*w.conflict, "conflict_motiv_im");
    Node& two = panel(*w.conflict, "conflict_sus2");
    w.conflict_sus2_im = &image(two, "conflict_sus2_im");
    w.conflict_sus2_im_mask = &image(two, "conflict_sus2_im_mask");
    w.conflict_sus2_name = &label(two, "conflict_sus2_name");
    w.charact = &panel(box, "charact");
    Node& sus = panel(*w.charact, "charact_sus");
    w.charact_sus_im = &image(sus, "charact_sus_im");
    w.charact_sus_im_mask = &image(sus, "charact_sus_im_mask");
    w.charact_sus_name = &label(sus, "charact_sus_name");
    w.charact_char_im = &image(*w.charact, "charact_char_im");
    w.fact = &label(box, "fact");
    w.info = &label(box, "info");
    return win;
}

// The counters double as help buttons. The number given to Icon_info is also the row of
// Txt::icons_title that names the icon, so the pair must change together: the medals use 2 for
// both, here and on the price of a skill.
void main_bar(Node& screen, Inter& inter, Data& data) {
    Node& bar = panel(screen, "main_bar");
    Node& crim = button(bar, "main_crim", [&data] { data.Icon_info(0); });
    named(image(crim, "main_crim_im", "icon/killer"), Txt::icons_title, 0);
    inter.main_crim_txt = &label(crim, "main_crim_txt");
    Node& sus = button(bar, "main_sus", [&data] { data.Icon_info(1); });
    named(image(sus, "main_sus_im", "icon/people"), Txt::icons_title, 1);
    inter.main_sus_txt = &label(sus, "main_sus_txt");
    // A plain panel, unlike its neighbours: pressing the day does nothing.
    Node& day = panel(bar, "main_day");
    inter.main_day_txt = &title(day, "main_day_txt");  // the day heads the game screen
    inter.main_day_last_txt = &label(day, "main_day_last_txt");
    Node& medals = button(bar, "main_medals", [&data] { data.Icon_info(2); });
    named(image(medals, "main_medals_im", "icon/medal"), Txt::icons_title, 2);
    inter.main_medals_txt = &label(medals, "main_medals_txt");
    // With no window open, Escape (the page's back) asks whether to leave.
    keyed(named(icon_button(bar, "main_menu_btn", "icon/menu", [&inter] { inter.Menu_confirm_open(); }), Txt::loc_plus, 4), "Escape",
          "Esc");
}

// Places the two main controls, the list of people and the investigation log, and below them the
// count of actions with the offer to buy one more.
void main_center(Node& screen, Inter& inter) {
    Node& center = panel(screen, "main_center");
    // A shared case played without rewards says so all game long.
    inter.main_challenge = &house_label(center, "main_challenge", 23);
    // Where focus rests on the screen with no window open: the list, the first day's first step.
    Node& people = keyed(button(center, "main_sus_btn", [&inter] { inter.Open_sus_pan_all(false); }, part_default), "KeyS", "S");
    image(people, "main_sus_btn_im", "icon/people");
    inter.main_sus_btn_txt = &label(people, "main_sus_btn_txt");
    Node& detect = keyed(button(center, "main_detect_btn", [&inter] { inter.Open_detect_pan(); }), "KeyI", "I");
    image(detect, "main_detect_btn_im", "icon/notebook");
    fixed_label(detect, "main_detect_btn_txt", 37);

    Node& actions = panel(screen, "main_actions");
    image(actions, "main_action_im", "icon/action");
    inter.main_action_last_txt = &label(actions, "main_action_last_txt");
    // The whole offer starts hidden and is shown or hidden through this panel, so the button, its
    // medal and its price come and go together.
    Node& buy = panel(actions, "main_action_plus_price_obj", false);
    inter.main_action_plus_price_obj = &buy;
    Node& buy_btn = button(buy, "main_action_buy", [&inter] { inter.Buy_action(); }, part_text);
    // Written directly and not taken from a text table, so it reads the same in every language.
    buy_btn.set_text("+1");
    image(buy_btn, "main_action_buy_im", "icon/medal");
    inter.main_action_plus_price_txt = &label(buy_btn, "main_action_plus_price_txt");
}

// The panel starts hidden and holds both the skills and the bed. Hiding it through
// inter.skills_pan therefore also takes away the control that ends the day.
void skill_bar(Node& screen, Inter& inter) {
    Node& pan = panel(screen, "skills_pan", false);
    inter.skills_pan = &pan;
    Node& row = panel(pan, "skills_row");
    static constexpr const char* codes[] = {"Digit1", "Digit2", "Digit3", "Digit4", "Digit5"};
    static constexpr const char* shown[] = {"1", "2", "3", "4", "5"};
    // Keys count from one and skills from zero: skill 0 gets "Digit1", shown as "1", and skill 4
    // gets "Digit5". Both key tables need an entry for each pass of the loop. on_sus is false
    // here, which marks these as the bar's copies and not the dossier's.
    for (int i = 0; i < 5; ++i) keyed(skill_button(row, indexed("skill", i), i, false, inter).node(), codes[i], shown[i]);
    keyed(named(icon_button(pan, "main_bed", "icon/bed", [&inter] { inter.Skip(); }), Txt::loc_plus, label_rows::end_day), "KeyB", "B");
}

// Unlike the windows below, this one has its frame built with the scene, since the grid must exist
// before the first card is asked for. It starts without cards.
void suspect_list(Node& screen, Inter& inter, Data& data) {
    Node& list = window(screen, "all_sus_pan", height::list, false);
    inter.all_sus_pan = &list;
    Node& head = panel(list, "all_sus_pan_head");
    inter.all_sus_pan_title = &title(head, "all_sus_pan_title");
    close_button(head, "all_sus_pan_close", [&inter] { inter.Close_sus_pan_all(); });
    inter.all_sus_pan_skill_info = &label(list, "all_sus_pan_skill_info");
    Node& grid = panel(list, "sus_list");
    // Data makes people's cards through this function and so needs to know nothing of the layout.
    // Capturing grid by reference is sound after this function returns: grid is itself a
    // reference, so the capture refers to the node in the scene and not to a local. Each call adds
    // another card, so asking twice for one number gives two.
    data.person_card = [&grid](int num) -> Suspect& { return person_card(grid, num); };
}

// The window of one person, drawn above the list. One set of nodes serves everyone: nothing in it
// is tied to a person, so its contents have to be set again for whoever it is opened on.
void suspect_window(Node& screen, Inter& inter, Data& data) {
    Node& win = window(screen, "sus_win", height::dossier, false);
    // Set at once, while the other sus_win pointers are filled by the function below on first
    // show. Code that writes to them has to come after the window has been made active.
    inter.sus_win = &win;
    // This runs long after suspect_window has returned. Capturing everything by reference works
    // because win, inter and data are references to objects that outlive the call; a plain local
    // variable used in here would dangle.
    win.build_on_first_show([&](Node&) {
        Node& box = panel(win, "sus_win_box");
        close_button(box, "sus_win_close", [&inter] { inter.Close_sus_win(); });
        Node& top = panel(box, "sus_win_top");
        inter.sus_win_avatar = &image(top, "sus_win_avatar");
        Node& who = panel(top, "sus_win_who");
        inter.sus_win_title = &title(who, "sus_win_title");
        inter.sus_win_gender = &label(who, "sus_win_gender");
        Node& traits = panel(box, "sus_win_traits");
        // The picture depends on the person and is set later, but the name and the help text are
        // fixed. Row 4 serves as both, as 5 and 7 do for the next two icons.
        inter.sus_win_emo_im = &named(icon_button(traits, "sus_win_emo_im", "", [&data] { data.Icon_info(4); }), Txt::icons_title, 4);
        inter.sus_win_sin_im = &named(icon_button(traits, "sus_win_sin_im", "", [&data] { data.Icon_info(5); }), Txt::icons_title, 5);
        inter.sus_win_suspective_im =
            &named(icon_button(traits, "sus_win_suspective_im", "", [&data] { data.Icon_info(7); }), Txt::icons_title, 7);
        // The player's own mark: a press changes it where the three icons before it open a help
        // text.
        inter.sus_win_suspective_pl_im = &icon_button(traits, "sus_win_suspective_pl_im", "", [&inter] { inter.Suspected_pl_change(); });
        inter.sus_win_info_1 = &label(box, "sus_win_info_1");
        inter.sus_win_info_2 = &label(box, "sus_win_info_2");
        // One button spans all three rows, so a press on any of them opens the same help and the
        // rows need no handlers of their own.
        Node& conflicts = button(box, "sus_win_conflicts", [&data] { data.Icon_info(6); });
        inter.sus_win_con_info = &label(conflicts, "sus_win_con_info");
        // A person has three grudges, and each row is built in two versions: act with face, name
        // and type, and deact with the unknown icon. Both are visible when made, so one of the two
        // has to be hidden for each row whenever the window is filled.
        for (std::size_t i = 0; i < 3; ++i) {
            Node& row = panel(conflicts, indexed("sus_win_con", int(i)));
            Node& act = panel(row, "sus_win_con_act");
            inter.sus_win_con_act[i] = &act;
            Node& face = panel(act, "sus_win_con_face");
            inter.sus_win_con_sus[i] = &image(face, "sus_win_con_sus");
            inter.sus_win_con_sus_dead[i] = &image(face, "sus_win_con_sus_dead", "icon/dead");
            inter.sus_win_con_sus_name[i] = &label(act, "sus_win_con_sus_name");
            inter.sus_win_con_type[i] = &image(act, "sus_win_con_type");
            Node& deact = panel(row, "sus_win_con_deact");
            inter.sus_win_con_deact[i] = &deact;
            image(deact, "sus_win_con_unknown", "icon/unknown");
        }
        Node& uses = button(box, "sus_win_skill_use", [&data] { data.Icon_info(9); });
        // Index j is the skill's number in three places at once: its picture in skills_sprites,
        // its name in Txt::skill_title and its count in sus_win_skill_use_txt.
        for (std::size_t j = 0; j < 5; ++j) {
            Node& u = panel(uses, indexed("sus_win_skill_use", int(j)));
            named(image(u, "sus_win_skill_use_im", inter.skills_sprites[j]), Txt::skill_title, int(j));
            inter.sus_win_skill_use_txt[j] = &label(u, "sus_win_skill_use_txt");
        }
        Node& skills = panel(box, "sus_win_skills");
        // Of the five skills, the dossier offers just these three. The nodes keep the skill's
        // number in their names, giving "sus_win_skill[0]", "[1]" and "[4]", so there is no "[2]"
        // to look up. on_sus is true, unlike in the bar.
        for (int num : {0, 1, 4}) skill_button(skills, indexed("sus_win_skill", num), num, true, inter);
    });
}

// The window of a murdered person, drawn above the dossier, with a row for each grudge others may
// have held against them. Like the dossier it is one set of nodes, filled for whichever victim is
// opened.
void victim_window(Node& screen, Inter& inter) {
    Node& win = window(screen, "dead_win", height::victim, false);
    inter.dead_win = &win;
    win.build_on_first_show([&](Node&) {
        Node& box = panel(win, "dead_win_box");
        close_button(box, "dead_win_close", [&inter] { inter.Close_dead_win(); });
        Node& top = panel(box, "dead_win_top");
        Node& face = panel(top, "dead_win_face");
        inter.dead_win_avatar = &image(face, "dead_win_avatar");
        image(face, "dead_win_avatar_mask", "icon/dead");
        Node& who = panel(top, "dead_win_who");
        inter.dead_win_title = &title(who, "dead_win_title");
        Node& motive = panel(who, "dead_win_motiv");
        fixed_label(motive, "dead_win_motiv_txt", 35);
        inter.dead_win_motiv_im = &image(motive, "dead_win_motiv_im");
        fixed_label(box, "dead_win_con_info", 36);
        Node& rows = panel(box, "dead_win_rows");
        // All rows are made at once, for the largest possible number of grudges. Six lists grow by
        // one entry in each pass, so index r means the same row in all of them; a row that skipped
        // one list would shift those after it.
        for (int r = 0; r < victim_rows; ++r) {
            Node& row = panel(rows, indexed("dead_win_con", r));
            // A row begins on its deact side: act starts hidden, and the panel made at the end of
            // the pass does not.
            Node& act = panel(row, "dead_win_con_act", false);
            inter.dead_win_con_act.push_back(&act);
            Node& f = panel(act, "dead_win_con_face");
            inter.dead_win_con_sus.push_back(&image(f, "dead_win_con_sus"));
            inter.dead_win_con_sus_mask.push_back(&image(f, "dead_win_con_sus_mask"));
            inter.dead_win_con_sus_name.push_back(&label(act, "dead_win_con_sus_name"));
            inter.dead_win_con_type.push_back(&image(act, "dead_win_con_type"));
            inter.dead_win_con_deact.push_back(&panel(row, "dead_win_con_deact"));
        }
    });
}

// The murder log: counts at the top, then the day, then a row for each murder. It is drawn below
// the dossier, so a person's window opened while the log is up covers it.
void investigation_panel(Node& screen, Inter& inter, Data& data) {
    Node& pan = window(screen, "detect_pan", height::investigation, false);
    inter.detect_pan = &pan;
    pan.build_on_first_show([&](Node&) {
        Node& box = panel(pan, "detect_pan_box");
        Node& head = panel(box, "detect_pan_head");
        fixed_title(head, "detect_pan_title", 37);
        close_button(head, "detect_pan_close", [&inter] { inter.Close_detect_pan(); });
        Node& counts = panel(box, "detect_pan_counts");
        // Makes one counter and returns its label for Inter to keep. data is captured by reference
        // but help by value: help is a parameter of this helper and is gone by the time the button
        // is pressed.
        const auto count = [&](const char* name, const char* icon, int help) -> Node& {
            Node& c = button(counts, name, [&data, help] { data.Icon_info(help); });
            named(image(c, "detect_pan_count_im", icon), Txt::icons_title, help);
            return label(c, "detect_pan_count_txt");
        };
        inter.detect_pan_crim = &count("detect_pan_crim_obj", "icon/killer", 0);
        // The arrested count has words of its own: it is not the killers still free.
        Node& jail = button(counts, "detect_pan_prison_obj", [&data] {
            data.Info_win(Txt::house[house_rows::arrested_killers], Txt::house[house_rows::arrested_help]);
        });
        named(image(jail, "detect_pan_count_im", "icon/arrested"), Txt::house, house_rows::arrested_killers);
        inter.detect_pan_prison = &label(jail, "detect_pan_count_txt");
        inter.detect_pan_sus = &count("detect_pan_sus_obj", "icon/people", 1);
        inter.detect_pan_day = &label(box, "detect_pan_day");
        inter.detect_pan_day_last = &label(box, "detect_pan_day_last");
        Node& murders = button(box, "detect_pan_murders", [&data] { data.Icon_info(8); });
        fixed_label(murders, "detect_pan_murders_txt", 38);
        Node& rows = panel(box, "detect_pan_rows");
        // Rows start hidden, so an uneventful game shows none. After three murders, rows 0 to 2
        // are the ones to show and the other sixteen stay hidden. The row itself is not stored, so
        // code that shows it has to reach it from one of the stored children or by name.
        for (int i = 0; i < murder_rows; ++i) {
            Node& row = panel(rows, indexed("detect_pan_kill", i), false);
            inter.detect_pan_kill_avatar.push_back(&image(row, "detect_pan_kill_avatar"));
            inter.detect_pan_kill_name.push_back(&label(row, "detect_pan_kill_name"));
            // Each motive icon is a button with its own help, nested in a list that opens a
            // different one: 10 here, 8 for the murders as a whole.
            Node& motive = named(button(row, "detect_pan_kill_motiv", [&data] { data.Icon_info(10); }, part_image), Txt::icons_title, 10);
            inter.detect_pan_kill_motiv.push_back(&motive);
        }
    });
}

// A reward button of the result window tied to its reward type; the window's note says why
// a video cannot be watched.
void rewarded_video(Node& button, Inter& inter, int type) {
    // type is copied into the callback because the video ends long after this call. It picks the
    // reward in Video_watched: 0 for the x2 button, 1 for the x3 button and 2 for the refund. The
    // note's pointer is read right here, so it has to be set before this is called.
    button.scene().add<RewardedAdsButton>(button, button, [&inter, type] { inter.Video_watched(type); }, inter.rez_win_ad_note);
}

// The parts only one kind of result shows are built the first time they are shown: a lost
// game makes no stars or key reward, a won one no killers or refund.
void result_window(Node& screen, Inter& inter) {
    // Building is deferred twice: the first show of the window makes its groups, and the first
    // show of a group makes what is inside it. Setting a star or a killer's portrait is therefore
    // possible only after both the window and that group have been made active.
    Node& win = window(screen, "rez_win", height::verdict, false);
    inter.rez_win = &win;
    win.build_on_first_show([&](Node&) {
        Node& box = panel(win, "rez_win_box");
        inter.rez_win_title = &title(box, "rez_win_title");
        inter.rez_win_stars = &panel(box, "rez_win_stars", false);
        inter.rez_win_stars->build_on_first_show([&inter](Node& stars) {
            // The list stays empty until the stars are first shown. An index into it before that
            // is out of range, even with the window open.
            for (int i = 0; i < 3; ++i) inter.rez_win_star.push_back(&image(stars, indexed("rez_win_star", i), "icon/star"));
        });
        inter.rez_win_info = &label(box, "rez_win_info");

        Node& rewards = panel(box, "rez_win_rewards");
        Node& medals = panel(rewards, "rez_win_medal_obj");
        image(medals, "rez_win_medal_im", "icon/medal");
        inter.rez_win_medals = &label(medals, "rez_win_medals");
        // The panel's pointer is ready with the window, but rez_win_keys is set only when this
        // group is first shown, so show the group before writing the number of keys.
        inter.rez_win_key_obj = &panel(rewards, "rez_win_key_obj", false);
        inter.rez_win_key_obj->build_on_first_show([&inter](Node& keys) {
            image(keys, "rez_win_key_im", "icon/key");
            inter.rez_win_keys = &label(keys, "rez_win_keys");
            // Each reward control is a rewarded video: pressable once a video is ready, and its
            // reward is applied when the video has been watched to the end.
            rewarded_video(named(icon_button(keys, "rez_win_x3_but", "icon/video", {}), Txt::house, house_rows::video_triple), inter, 1);
        });
        inter.rez_win_x2_but = &panel(box, "rez_win_x2_but", false);
        inter.rez_win_x2_but->build_on_first_show([&inter](Node& x2) {
            // The handler is left empty, as on the other two reward buttons: rewarded_video hands
            // the button to RewardedAdsButton, along with what to do once the video has been
            // watched.
            Node& x2_ad = named(button(x2, "rez_win_x2_ad", {}, part_text), Txt::house, house_rows::video_double);
            x2_ad.set_text("x2");
            image(x2_ad, "rez_win_x2_im", "icon/video");
            rewarded_video(x2_ad, inter, 0);
        });

        inter.rez_win_med_return_obj = &panel(box, "rez_win_med_return_obj", false);
        inter.rez_win_med_return_obj->build_on_first_show([&inter](Node& refund) {
            image(refund, "rez_win_med_return_im", "icon/coins");
            inter.rez_win_med_return_medals = &label(refund, "rez_win_med_return_medals");
            inter.rez_win_refund_but = &named(icon_button(refund, "rez_win_refund_but", "icon/video", {}), Txt::loc_plus, 24);
            rewarded_video(*inter.rez_win_refund_but, inter, 2);
        });
        // Made before the reward buttons are built (they come with their groups, on first show).
        inter.rez_win_ad_note = &box.scene().create(&box, "rez_win_ad_note", part_text | part_status);

        inter.rez_win_killers = &panel(box, "rez_win_killers", false);
        inter.rez_win_killers->build_on_first_show([&inter](Node& killers) {
            // The faces of a lost game are the killers: said over them.
            killers.scene().add<Localizate_plus>(label(killers, "rez_win_killers_title"), 0, &Txt::icons_title);
            // A slot is made for the largest number of killers. With two killers, slots 2 and 3
            // have no one to show and need hiding. The three lists share the slot's index.
            for (int i = 0; i < killer_slots; ++i) {
                // The portrait's parent is the slot the verdict shows or hides; the mask lies on the portrait.
                Node& slot = panel(killers, indexed("rez_win_killer", i));
                Node& face = image(slot, "rez_win_killers_avatar");
                inter.rez_win_killers_avatar.push_back(&face);
                inter.rez_win_killers_mask.push_back(&image(face, "rez_win_killers_mask"));
                inter.rez_win_killers_name.push_back(&label(slot, "rez_win_killers_name"));
            }
        });

        // Its text is the verdict's: a challenge, or a case of the day's practice.
        inter.rez_win_challenge = &label(box, "rez_win_challenge");
        inter.rez_win_challenge->set_active(false);
        Node& house = panel(box, "rez_win_house");
        Node& line = panel(house, "rez_win_house_line");
        inter.rez_win_mission = &label(line, "rez_win_mission");
        inter.rez_win_days = &label(line, "rez_win_days");
        inter.rez_win_streak = &label(house, "rez_win_streak");
        inter.rez_win_streak->set_active(false);
        inter.rez_win_case_code = &label(house, "rez_win_case_code");
        // Takes its text from row 5 of the house table, the same row as the title of the case file
        // it opens, so the button and the window always agree.
        Node& file = button(house, "rez_win_case_file", [&inter] { inter.Open_case_file(); }, part_image | part_text);
        file.set_picture("icon/notebook");
        file.scene().add<Localizate_plus>(file, 5, &Txt::house);
        // Shares the result as it is drawn, with a link that opens the same house.
        Node& share = named(icon_button(box, "rez_win_share", "icon/share", {}), Txt::loc_plus, 3);
        inter.rez_win_share = &share;
        ShareScreen& screen_share = share.scene().add<ShareScreen>(share);
        // The message is composed at the press and not when the button is built, so it fits the
        // game as it stands then. It has to be set before OnShareButtonClick, which starts the
        // share.
        share.on_press([&screen_share, &inter] {
            screen_share.shareMessage = inter.Case_invitation();
            screen_share.OnShareButtonClick();
        });
        // A case of the day is shared as its card instead: the result of a lost game shows the
        // killers of a house that everyone plays that day.
        inter.rez_win_daily_share = &named(icon_button(box, "rez_win_daily_share", "icon/share", [&inter] { inter.Open_daily_card(); }),
                                           Txt::loc_plus, 3);

        // The default control of the window, where focus goes when the result appears. The window
        // has no close button of its own, so this is the way back to the menu.
        Node& leave = button(box, "rez_win_leave", [&inter] { inter.Menu_after_rez(); }, part_text | part_default);
        leave.scene().add<Localizate_plus>(leave, 39);
    });

    // A case of the day's result as it is shared, over the result window: the card is the
    // picture, made when it shows, so that the tap on its share control shares at once.
    Node& card = window(screen, "daily_share_pan", height::shared_result, false);
    inter.daily_share_pan = &card;
    card.build_on_first_show([&inter, &card](Node&) {
        Node& box = panel(card, "daily_share_box");
        close_button(box, "daily_share_close", [&inter] { inter.Close_daily_card(); });
        // The colour is read when the card is first shown, not when the scene is built. If Inter
        // has no Data by then, a fixed grey stands in, and a later change of Data's colour does
        // not reach the card.
        inter.daily_share_card = &build_daily_card(box, inter.data ? inter.data->deact : Color{110, 104, 96, 255});
        Node& share = named(icon_button(box, "daily_share", "icon/share", {}), Txt::loc_plus, 3);
        ShareScreen& screen_share = share.scene().add<ShareScreen>(share);
        screen_share.picture = &inter.daily_share_card->node();  // the card alone: no close or share control
        share.on_press([&screen_share, &inter] {
            screen_share.shareMessage = inter.Case_invitation();
            screen_share.OnShareButtonClick();
        });
    });
}

// A person in a case-file row: portrait and name.
Node& case_person(Node& row, std::string_view name) {
    // Nothing made here is stored anywhere: the names "case_face" and "case_name" are how the
    // portrait and label are found again. Renaming one means changing each place that looks it up.
    Node& who = panel(row, name);
    image(who, "case_face");
    label(who, "case_name");
    return who;
}

// One murder: the day, the victim, the killer and the motive. Both people contain a "case_face"
// and a "case_name", so search from "case_victim" or "case_killer" and not from the row, where the
// name fits two nodes.
Node& case_murder_row(Node& list) {
    Node& row = panel(list, "case_murder");
    label(row, "case_day");
    case_person(row, "case_victim");
    image(row, "case_by", "icon/killer");
    case_person(row, "case_killer");
    Node& motive = panel(row, "case_motive");
    image(motive, "case_motive_im");
    label(motive, "case_motive_txt");
    return row;
}

Node& case_killer_row(Node& list) {
    Node& row = panel(list, "case_killer_row");
    Node& head = panel(row, "case_killer_head");
    Node& who = case_person(head, "case_killer");
    // The mask is a child of the portrait, so it stays with it. The result of find is used without
    // a check, which holds only while case_person names its portrait "case_face".
    image(*who.find("case_face"), "case_mask");
    Node& sin = panel(head, "case_sin");
    image(sin, "case_sin_im");
    label(sin, "case_sin_txt");
    // Made empty, as the place for this killer's grudges. The line after it, for a killer who has
    // none, starts visible and so must be hidden when there are some.
    panel(row, "case_grudges");
    house_label(row, "case_no_grudge", 13);
    return row;
}

// One grudge: its type as icon and words, then the person it is aimed at.
Node& case_grudge_row(Node& list) {
    Node& row = panel(list, "case_grudge");
    image(row, "case_type_im");
    label(row, "case_type_txt");
    case_person(row, "case_target");
    return row;
}

// One of the player's notes: the person, the mark the player gave, the truth in words, and a
// separate mark with its own icon and text.
Node& case_note_row(Node& list) {
    Node& row = panel(list, "case_note");
    case_person(row, "case_person");
    image(row, "case_note_im");
    label(row, "case_truth");
    Node& mark = panel(row, "case_mark");
    image(mark, "case_mark_im");
    label(mark, "case_mark_txt");
    return row;
}

// A template like clue_window: built whole and active on each call. It makes the frame and three
// empty lists, while the rows are left to Case_file, because their number differs from game to
// game.
Node& case_file_window(Node& parent) {
    Node& win = window(parent, "case_file", height::message);
    Case_file& f = parent.scene().add<Case_file>(win);
    // Case_file gets the row builders as functions and so stays free of layout. They have to be
    // set before it fills its lists.
    f.murder_row = case_murder_row;
    f.killer_row = case_killer_row;
    f.grudge_row = case_grudge_row;
    f.note_row = case_note_row;
    Node& box = panel(win, "case_file_box");
    Node& head = panel(box, "case_file_head");
    house_title(head, "case_file_title", 5);
    close_button(head, "close", [&f] { f.Close(); });
    Node& body = panel(box, "case_file_body");
    house_label(body, "case_murders_title", 6);
    f.murders = &panel(body, "case_murders");
    house_label(body, "case_killers_title", 7);
    f.killers = &panel(body, "case_killers");
    house_label(body, "case_notes_title", 8);
    f.notes = &panel(body, "case_notes");
    // Kept, unlike the headings, so that it can be hidden when there are notes to list; it starts
    // visible.
    f.notes_none = &house_label(body, "case_notes_none", 14);
    return win;
}

void night_overlay(Node& screen, Inter& inter) {
    // Starts hidden, as overlay makes it, but its contents are built at once, so night_clue_txt
    // can be written before the night is first shown.
    Node& night = overlay(screen, "night", height::night, part_anim);
    inter.night = &night;
    image(night, "night_im", "icon/moon");
    inter.night_clue_txt = &label(night, "night_clue_txt");
    // The overlay takes every press meant for the screen beneath it.
    button(night, "night_block", {}, part_blocker);
}

// Asked before a night while actions are left, once a game.
void bed_confirm(Node& screen, Inter& inter) {
    Node& pan = window(screen, "bed_confirm", height::question, false);
    inter.bed_confirm = &pan;
    pan.build_on_first_show([&](Node&) {
        Node& box = panel(pan, "bed_confirm_box");
        fixed_title(box, "bed_confirm_title", label_rows::bed_question);
        Node& row = panel(box, "bed_confirm_row");
        // Asked of a player who chose to sleep: focus on the answer that goes on.
        Node& yes = button(row, "bed_confirm_yes", [&inter] { inter.Bed_answer(true); }, part_text | part_default);
        yes.scene().add<Localizate_plus>(yes, 1);
        // Marked as the closing control, so the back gesture and Escape count as this answer and
        // the day goes on.
        Node& no = button(row, "bed_confirm_no", [&inter] { inter.Bed_answer(false); }, part_text | part_close);
        no.scene().add<Localizate_plus>(no, 2);
    });
}

// The first day's pointers: one bubble at a time, each pointing at a part of the screen.
void guide(Node& screen, Inter& inter) {
    // Guide sits on the window itself and is stored in Inter right away, but step_obj stays empty
    // until the first show. The window must be made active before a step is picked.
    Node& pan = window(screen, "guide", height::pointers, false);
    Guide& g = screen.scene().add<Guide>(pan);
    inter.guide = &g;
    pan.build_on_first_show([&g, &pan](Node&) {
        for (int i = 0; i < Guide::steps; ++i) {
            // Every step starts hidden, and showing one at a time is left to Guide. The position
            // in step_obj is the number of the step.
            Node& step = panel(pan, indexed("guide_step", i), false);
            g.step_obj.push_back(&step);
            Node& box = panel(step, "guide_box");
            // The texts have to be consecutive rows of the label table in the order of the steps:
            // step 2 reads row guide_first + 2. A row inserted among them would shift the texts
            // after it.
            fixed_title(box, "guide_txt", label_rows::guide_first + i);
            Node& row = panel(box, "guide_row");
            // As the closing control it also answers the back gesture and Escape, which therefore
            // skip the whole guide and not just the current step.
            Node& skip = button(row, "guide_skip", [&g] { g.Skip(); }, part_text | part_close);
            skip.scene().add<Localizate_plus>(skip, label_rows::skip);
            Node& next = button(row, "guide_next", [&g] { g.Next(); }, part_text | part_default);
            // The last pointer closes the guide: it says so, and not YES, which sounds like ending the day.
            if (i + 1 < Guide::steps)
                next.scene().add<Localizate_plus>(next, label_rows::next);
            else
                next.scene().add<Localizate_plus>(next, house_rows::got_it, &Txt::house);
        }
    });
}

void menu_confirm(Node& screen, Inter& inter) {
    Node& pan = window(screen, "menu_confirm", height::question, false);
    inter.menu_confirm = &pan;
    pan.build_on_first_show([&](Node&) {
        Node& box = panel(pan, "menu_confirm_box");
        fixed_title(box, "menu_confirm_title", 4);
        fixed_label(box, "menu_confirm_info", label_rows::leave_question);
        // The same switches as other scenes can use, placed here so that sound can be changed
        // without leaving the game.
        sound_switches(box);
        Node& row = panel(box, "menu_confirm_row");
        Node& yes = button(row, "menu_confirm_yes", [&inter] { inter.Menu(); }, part_text);
        yes.scene().add<Localizate_plus>(yes, 1);
        // Opens on NO: leaving loses the investigation.
        Node& no = button(row, "menu_confirm_no", [&inter] { inter.Menu_confirm_close(); }, part_text | part_close | part_default);
        no.scene().add<Localizate_plus>(no, 2);
    });
}
}  // namespace

// Builds the scene in a fixed order: Data first, since several parts below take it, then Inter
// with its tables, and the visible parts last.
void build_game(Scene& scene) {
    Node& canvas = panel(scene.root(), "canvas");
    Data& data = add_data(scene, 1, canvas);
    AdsInitializer& ads = scene.add<AdsInitializer>(panel(scene.root(), "ads"));
    ads._androidGameId = settings::ads_android_game_id;
    ads._iOSGameId = settings::ads_ios_game_id;
    ads._testMode = settings::ads_test_mode;

    Node& screen = panel(canvas, "inter");
    Inter& inter = scene.add<Inter>(screen);
    inter.fons.assign(std::begin(background_ids), std::end(background_ids));
    inter.avatars_man.assign(std::begin(portraits_man), std::end(portraits_man));
    inter.avatars_woman.assign(std::begin(portraits_woman), std::end(portraits_woman));
    // Room for all the sounds is reserved first, so that adding players to the list does not move
    // the ones already made.
    inter.kill_sounds.reserve(std::size(kill_sound_ids));
    for (const char* id : kill_sound_ids) inter.kill_sounds.emplace_back(&scene, "kill_sound", Channel::effect, Audio_clip{id, 0});
    // One index fills four tables, so each of them must have at least four entries.
    for (std::size_t i = 0; i < 4; ++i) {
        inter.emo_sprites[i] = emo_icons[i];
        inter.motiv_sprites[i] = motive_icons[i];
        inter.suspective_sprites[i] = evidence_icons[i];
        inter.suspective_pl_sprites[i] = note_icons[i];
    }
    for (std::size_t i = 0; i < 5; ++i) inter.skills_sprites[i] = skill_icons[i];
    inter.unknown_sprite = "icon/unknown";
    inter.dead_sprite = "icon/dead";
    inter.arest_sprite = "icon/arrested";
    // These two are functions and not windows: nothing is built until one is called, and each call
    // gives a new window.
    inter.detect_win_template = clue_window;
    inter.case_file_template = case_file_window;

    // Made before the bars, which makes it the first child of the screen.
    inter.fon = &image(screen, "fon");
    main_bar(screen, inter, data);
    main_center(screen, inter);
    // Has to come before the dossier's contents are built, so that the bar's skills take the first
    // five places in inter.skills.
    skill_bar(screen, inter);
    suspect_list(screen, inter, data);
    suspect_window(screen, inter, data);
    victim_window(screen, inter);
    investigation_panel(screen, inter, data);
    result_window(screen, inter);
    night_overlay(screen, inter);
    bed_confirm(screen, inter);
    menu_confirm(screen, inter);
    guide(screen, inter);

    // Placed under the canvas and not under the screen that holds Inter, so it is a sibling of the
    // whole game screen.
    build_wiki(canvas);
}
