/*
 * Opens the menu's prompts at start and carries out the answers their buttons report. Each prompt
 * has a status in the save record: 0 unanswered, 1 declined, 2 rewarded. It is offered only at 0
 * and once its mission is won. A rewarding answer sets the status first and then calls Paid, whose
 * save therefore stores the status and the keys together.
 */
#include "social/Rewiew_and_share.h"

#include "base/Settings.h"
#include "game/Currency.h"
#include "game/Data.h"
#include "menu/Shop_iap_main.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "social/ShareImage.h"
#include "text/Txt.h"

void Rewiew_and_share::start() {
    data = scene().find_behaviour<Data>();
    save = data ? &data->save : nullptr;
    if (!save) return;
    // Share goes before install, and only one of them opens per start. With missions 8, 10 and 17
    // won and nothing answered, share and review open, and install waits for a start where share
    // is settled.
    if (Ask_share())
        Share_start();
    else if (Ask_inst())
        Inst_start();
    // Checked after the other two prompts, since returning earlier would skip them too.
    if (save->review_status == 2) {
        node().set_active(false);
        return;
    }
    if (Ask_review()) Rewiew_start();
}

bool Rewiew_and_share::Won(int mission) const {
    // Missions count from 0. A negative number turns into a huge index and fails the size test, so
    // it reads as not won.
    return save && std::size_t(mission) < save->miss_rezult.size() && save->miss_rezult[std::size_t(mission)] != 0;
}

bool Rewiew_and_share::Ask_share() const { return save && save->share_status == 0 && Won(share_mission); }
bool Rewiew_and_share::Ask_inst() const { return save && save->inst_status == 0 && Won(inst_mission); }
bool Rewiew_and_share::Ask_review() const { return save && save->review_status == 0 && Won(review_mission); }

void Rewiew_and_share::Share_start() {
    if (share_pan) share_pan->set_active(true);
    // data needs no check here: the Ask_ test before this call passes only with save set, and save
    // is taken from data.
    data->sound_list.play();
}

void Rewiew_and_share::Inst_start() {
    if (inst_pan) inst_pan->set_active(true);
    data->sound_list.play();
}

void Rewiew_and_share::Rewiew_start() {
    if (review_pan_que) review_pan_que->set_active(true);
    data->sound_list.play();
}

// Callers must have checked save.
void Rewiew_and_share::Paid(int keys) {
    save->key = currency::Plus(save->key, keys);
    data->Save_data();
    if (Shop_iap_main::S) Shop_iap_main::S->Up_valute();
}

void Rewiew_and_share::Rewiew(int status) {
    if (!save) return;
    data->sound_dash.play();
    App& app = engine().app();
    if (status == 0 || status == 1) {
        // Paid before the link opens: the reward does not depend on the store or the mail program.
        save->review_status = 2;
        Paid(review_reward);
        // Hiding the container also closes whichever review prompt was answered.
        node().set_active(false);
        Info();
        if (status == 0)
            app.open_url(std::string(settings::store_page) + app.application_id());
        else
            app.open_url(std::string("mailto:") + settings::support_email);
    } else if (status == 2) {
        save->review_status = 1;  // stored with the next save of the record
    }
}

void Rewiew_and_share::Share(int status) {
    if (!save) return;
    if (status == 0) {
        save->share_status = 2;
        Paid(share_reward);
        Info();
    } else if (status == 1) {
        save->share_status = 1;
    }
}

void Rewiew_and_share::Inst(int status) {
    if (!save) return;
    if (status == 0) {
        save->inst_status = 2;
        Paid(inst_reward);
        Info();
        engine().app().open_url(settings::developer_page);
    } else if (status == 1) {
        save->inst_status = 1;
    }
}

void Rewiew_and_share::Info() {
    if (data) data->Info_win(Txt::wrd[wrd_rows::thanks], Txt::wrd[wrd_rows::reward_soon]);
}

// Neither answer changes review_status. The follow-up prompt's buttons do that, so closing it
// unanswered leaves the question open for the next start.
void Rewiew_and_share::Review_like(bool likes) {
    if (!data) return;
    data->sound_dash.play();
    if (review_pan_que) review_pan_que->set_active(false);
    if (likes) {
        if (review_pan_review) review_pan_review->set_active(true);
        return;
    }
    if (review_pan_email_txt) review_pan_email_txt->set_text(Txt::Format(Txt::loc_plus[27], {settings::support_email}));
    if (review_pan_email) review_pan_email->set_active(true);
}

void Rewiew_and_share::Close(Node* pan) {
    if (data) data->sound_list.play();
    if (pan) pan->set_active(false);
}

void Rewiew_and_share::Share_accept() {
    if (share_button) share_button->OnShareButtonClick();
    Share(0);
    if (share_pan) share_pan->set_active(false);
}
