// The review, share and install prompts and the other-games panel. Composition only.
#include "scenes/Social_windows.h"

#include <string>

#include "scenes/Build.h"
#include "social/App_pan.h"
#include "social/Rewiew_and_share.h"
#include "social/ShareImage.h"

using namespace build;

namespace {
// Label rows of the prompts' buttons.
constexpr int row_later = 0, row_yes = 1, row_no = 2, row_share = 3, row_review = 14, row_install = 31, row_reward = 24;

// A prompt: a dialog box with its picture, a title, a text and the keys it pays.
Node& prompt(Node& parent, std::string_view name, const char* picture, int title_row, int text_row, int keys) {
    Node& pan = window(parent, name, height::prompt, false);
    Node& box = panel(pan, "prompt_box");
    image(box, "prompt_im", picture);
    if (title_row >= 0) fixed_title(box, "prompt_title", title_row);
    Node& txt = label(box, "prompt_txt");  // without a row the controller fills it in
    if (text_row >= 0) txt.scene().add<Localizate_plus>(txt, text_row);
    Node& reward = panel(box, "prompt_reward");
    fixed_label(reward, "prompt_reward_txt", row_reward);
    image(reward, "prompt_reward_im", "icon/key");
    label(reward, "prompt_reward_keys", std::to_string(keys));
    panel(box, "prompt_buttons");
    return pan;
}

Node& prompt_button(Node& pan, std::string_view name, int row, std::function<void()> on_press, unsigned extra = part_none) {
    Node& buttons = *pan.find("prompt_buttons");
    Node& b = button(buttons, name, std::move(on_press), part_text | extra);
    b.scene().add<Localizate_plus>(b, row);
    return b;
}
}  // namespace

void build_prompts(Node& canvas) {
    // The review prompt's container: the controller hides it once the review is done. The share
    // and install prompts lie beside it, so that hiding it leaves them alone.
    Node& review = panel(canvas, "rewiew_and_share");
    Rewiew_and_share& rs = canvas.scene().add<Rewiew_and_share>(review);

    Node& que = prompt(review, "review_pan_que", "icon/review", 22, 23, Rewiew_and_share::review_reward);
    rs.review_pan_que = &que;
    prompt_button(que, "review_que_yes", row_yes, [&rs] { rs.Review_like(true); });
    prompt_button(que, "review_que_no", row_no, [&rs] { rs.Review_like(false); });
    prompt_button(que, "review_que_later", row_later, [&rs, &que] { rs.Close(&que); }, part_close);

    Node& store = prompt(review, "review_pan_review", "icon/star", 25, 33, Rewiew_and_share::review_reward);
    rs.review_pan_review = &store;
    prompt_button(store, "review_store", row_review, [&rs] { rs.Rewiew(0); });
    prompt_button(store, "review_store_no", row_no, [&rs, &store] { rs.Rewiew(2); store.set_active(false); });
    prompt_button(store, "review_store_later", row_later, [&rs, &store] { rs.Close(&store); }, part_close);

    Node& email = prompt(review, "review_pan_email", "icon/notebook", 26, -1, Rewiew_and_share::review_reward);
    rs.review_pan_email = &email;
    // The apology ends with the studio's address, filled in when the panel opens.
    rs.review_pan_email_txt = email.find("prompt_txt");
    prompt_button(email, "review_email", row_yes, [&rs] { rs.Rewiew(1); });
    prompt_button(email, "review_email_no", row_no, [&rs, &email] { rs.Rewiew(2); email.set_active(false); });
    prompt_button(email, "review_email_later", row_later, [&rs, &email] { rs.Close(&email); }, part_close);

    Node& share = prompt(canvas, "share_pan", "icon/share", 28, 29, Rewiew_and_share::share_reward);
    rs.share_pan = &share;
    Node& share_yes = prompt_button(share, "share_pan_share", row_share, [&rs] { rs.Share_accept(); });
    rs.share_button = &canvas.scene().add<ShareImage>(share_yes);
    prompt_button(share, "share_pan_no", row_no, [&rs, &share] { rs.Share(1); rs.Close(&share); });
    prompt_button(share, "share_pan_later", row_later, [&rs, &share] { rs.Close(&share); }, part_close);

    // Named by a title of its own, as every dialog is: "Try other games from our studio!"
    Node& inst = prompt(canvas, "inst_pan", "icon/games", 34, 30, Rewiew_and_share::inst_reward);
    rs.inst_pan = &inst;
    prompt_button(inst, "inst_pan_install", row_install, [&rs, &inst] { rs.Inst(0); inst.set_active(false); });
    prompt_button(inst, "inst_pan_no", row_no, [&rs, &inst] { rs.Inst(1); rs.Close(&inst); });
    prompt_button(inst, "inst_pan_later", row_later, [&rs, &inst] { rs.Close(&inst); }, part_close);
}

Node& app_pan_template(Node& parent) {
    // Built hidden and shown once complete: the panel picks its games when it is shown.
    Node& pan = window(parent, "app_pan", height::other_games, false);
    Node& box = panel(pan, "app_pan_box");
    fixed_title(box, "app_pan_title", 34);
    App_pan& ap = pan.scene().add<App_pan>(pan);
    close_button(box, "app_pan_close", [&ap] { ap.Close(); });
    for (int i = 0; i < 4; ++i) ap.game_sprites.push_back("games/game_" + std::to_string(i));
    Node& list = panel(box, "app_pan_list");
    for (int i = 0; i < 2; ++i) {
        Node& slot = button(list, indexed("app_pan_game", i), [&ap, i] { ap.Open(i); });
        ap.game_im.push_back(&image(slot, "game_im"));
        ap.game_txt.push_back(&label(slot, "game_txt"));
    }
    pan.set_active(true);
    return pan;
}
