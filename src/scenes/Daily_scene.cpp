// The case of the day's card, shared by the menu's panel and a game's shared result.
#include "game/Daily_card.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"

using namespace build;

// Builds the card's node tree under the given parent and returns the Daily_card component that
// sits on its root. Nodes whose content varies are stored in the component as pointers, while
// fixed icons and titles are set here and not kept. The date, house, verdict, streak and
// day-number labels start empty, so a caller gets a complete layout that still has to be filled.
Daily_card& build_daily_card(Node& parent, Color deact) {
    Node& box = panel(parent, "daily_card");
    Daily_card& card = box.scene().add<Daily_card>(box);
    card.deact = deact;
    Node& head = panel(box, "daily_card_head");
    image(head, "daily_card_im", "icon/calendar");
    house_title(head, "daily_card_title", 90);  // names the window the card is shown in
    card.date_txt = &label(head, "daily_card_date");
    card.house_txt = &label(box, "daily_card_house");
    Node& result = panel(box, "daily_card_result");
    card.verdict_txt = &label(result, "daily_card_verdict");
    Node& stars = panel(result, "daily_card_stars");
    for (int i = 0; i < 3; ++i) card.stars[std::size_t(i)] = &image(stars, indexed("daily_card_star", i), "icon/star");
    Node& streaks = panel(box, "daily_card_streaks");
    Node& streak = panel(streaks, "daily_card_streak");
    image(streak, "daily_card_streak_im", "icon/candle");
    card.streak_txt = &label(streak, "daily_card_streak_txt");
    card.best_txt = &label(streaks, "daily_card_best");
    house_label(box, "daily_cal_title", 99);
    Node& cal = panel(box, "daily_cal");
    // w refers to the stored pointer itself; a plain copy would leave card.weekdays unset.
    for (Node*& w : card.weekdays) w = &label(cal, "daily_cal_wd");
    // The gaps are made after the weekday labels and before the day cells, and that is their order
    // under cal. A week needs at most six blanks before its first day.
    for (int i = 0; i < 6; ++i) card.gaps.push_back(&panel(cal, "daily_cal_gap"));
    for (int i = 0; i < Daily_card::days_shown; ++i) {
        Daily_card::Cell& c = card.cells[std::size_t(i)];
        c.cell = &panel(cal, indexed("daily_cal_day", i));
        c.num = &label(*c.cell, "daily_cal_num");
        c.mark = &image(*c.cell, "daily_cal_mark");
        Node& pips = panel(*c.cell, "daily_cal_pips");
        for (std::size_t k = 0; k < c.pips.size(); ++k) c.pips[k] = &image(pips, "daily_cal_pip", "icon/star");
    }
    // What the marks mean; the marks have no names here, their words say it.
    Node& legend = panel(box, "daily_key");
    // The key follows the table: one more entry in Daily_card::legend gives one more line here.
    for (const Daily_card::Mark& m : Daily_card::legend) {
        Node& item = panel(legend, "daily_key_item");
        image(item, "daily_key_mark", m.picture);
        house_label(item, "daily_key_txt", m.row);
    }
    return card;
}
