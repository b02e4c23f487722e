/*
 * Carries the player's record out as a file or a code, and takes one back in. Both ways in meet in
 * Offer, which reads the text and either calls Take at once or keeps the record in pending_ until
 * Ask_yes or Ask_no. Take replaces the record and reloads the menu scene, so its message waits in
 * the static loaded_note_ for the next start().
 */
#include "menu/Progress_pan.h"

#include <utility>

#include "game/Data.h"
#include "game/Progress.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "text/Txt.h"

namespace {
// Rows of the house table.
constexpr int title_row = 43, copy_row = 46, loaded_row = 47, bad_file_row = 48, bad_code_row = 49, ask_row = 50,
              repaired_row = 51, copied_row = 52;
}  // namespace

void Progress_pan::start() {
    data_ = scene().find_behaviour<Data>();
    S = this;
    // The record just taken was stored and the menu built anew from it: say what came.
    if (!loaded_note_.empty() && data_) data_->Info_win(Txt::house[title_row], std::exchange(loaded_note_, {}));
}

void Progress_pan::on_destroy() {
    // Another panel may have put itself in S by now; its pointer must survive the end of this one.
    if (S == this) S = nullptr;
}

void Progress_pan::Save_file() {
    if (!data_) return;
    data_->sound_dash.play();
    engine().device().save_file(progress::file_name, progress::File_text(data_->save));
}

void Progress_pan::Choose_file() {
    if (!data_) return;
    data_->sound_dash.play();
    // The answer may come after this menu is gone: it goes to the menu of that moment, if any.
    engine().device().choose_file([](std::optional<std::string> text) {
        if (S) S->Offer(text, Source::file);
    });
}

void Progress_pan::Code_open() {
    if (!data_ || !code_pan) return;
    data_->sound_list.play();
    code_pan->set_active(true);
    if (code_txt) code_txt->set_text(progress::Code(data_->save, data_->Fresh_record()));
    // Copy_code leaves its "copied" text on this label, so each opening puts the first wording
    // back.
    if (code_copy) code_copy->set_text(Txt::house[copy_row]);
}

void Progress_pan::Code_close() {
    if (data_) data_->sound_list.play();
    if (code_pan) code_pan->set_active(false);
}

void Progress_pan::Copy_code() {
    if (!data_) return;
    data_->sound_dash.play();
    engine().device().copy_text(progress::Code(data_->save, data_->Fresh_record()));
    if (code_copy) code_copy->set_text(Txt::house[copied_row]);
}

void Progress_pan::Enter_code() {
    if (!code_input || !data_) return;
    // The code becomes a record's text first, so Offer reads it just as it reads a file; the
    // source only picks the error row.
    Offer(progress::Code_record(code_input->text(), data_->Fresh_record()), Source::code);
}

void Progress_pan::Offer(const std::optional<std::string>& text, Source from) {
    if (!data_) return;
    const int bad_row = from == Source::file ? bad_file_row : bad_code_row;
    Save incoming;
    // Absent text and text over the size limit count as unreadable without reaching the reader;
    // the test of text must come first, before it is dereferenced.
    const Save::Read read = text && text->size() <= Device_files::largest_file
                                ? progress::Read(*text, data_->Fresh_record(), incoming)
                                : Save::Read::unreadable;
    if (read == Save::Read::unreadable) {
        data_->sound_error.play();
        Tell(bad_row);
        return;
    }
    pending_ = std::move(incoming);
    // The raw text is kept only for a repaired record. Take relies on this: an empty string means
    // that no repair was needed.
    pending_damaged_ = read == Save::Read::repaired ? *text : std::string();
    if (!progress::Loses_progress(data_->save, *pending_)) {
        Take();
        return;
    }
    data_->sound_list.play();
    if (ask_pan) ask_pan->set_active(true);  // built the first time it shows
    const progress::Tally here = progress::Count(data_->save), there = progress::Count(*pending_);
    const auto n = [](int v) { return Data::Num(double(v)); };
    // Eight values in a fixed order: the four counts of the record here, then the same four of the
    // incoming one.
    if (ask_info)
        ask_info->set_text(Txt::Format(Txt::house[ask_row], {n(here.stars), n(here.upgrades), n(here.medals), n(here.keys),
                                                              n(there.stars), n(there.upgrades), n(there.medals), n(there.keys)}));
}

void Progress_pan::Ask_yes() {
    if (ask_pan) ask_pan->set_active(false);
    // A yes with nothing pending only closes the window.
    if (pending_) Take();
}

void Progress_pan::Ask_no() {
    if (data_) data_->sound_list.play();
    if (ask_pan) ask_pan->set_active(false);
    // Without this, a later yes could still take the refused record.
    pending_.reset();
    pending_damaged_.clear();
}

void Progress_pan::Take() {
    // Needs a value in pending_. Offer fills it only after checking data_, so data_ is set here
    // too.
    const progress::Tally t = progress::Count(*pending_);
    const auto n = [](int v) { return Data::Num(double(v)); };
    loaded_note_ = Txt::Format(Txt::house[loaded_row], {n(t.stars), n(t.medals), n(t.keys)});
    if (!pending_damaged_.empty()) loaded_note_ += std::string(" ") + std::string(Txt::house[repaired_row]);
    // The note above had to be written first: both exchanges empty the members it was made from.
    data_->Take_record(*std::exchange(pending_, std::nullopt), std::exchange(pending_damaged_, {}));
    data_->sound_money.play();
    // Every screen of the menu shows the new record at once.
    engine().load_scene("Main");
}

void Progress_pan::Tell(int info_row) {
    if (data_) data_->Info_win(Txt::house[title_row], Txt::house[std::size_t(info_row)]);
}
