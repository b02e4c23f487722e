#include "menu/Main_screen.h"

#include "game/Data.h"
#include "game/Pref_keys.h"
#include "menu/Wiki.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Rng.h"
#include "platform/Scene.h"
#include "text/Languages.h"
#include "text/Txt.h"

void Main_screen::start() {
    data = scene().find_behaviour<Data>();
    save = data ? &data->save : nullptr;
    if (!fons.empty()) {
        Rng& rng = engine().rng();
        const int r = rng.range(0, int(fons.size()));
        if (load_screen_im) load_screen_im->set_picture(fons[std::size_t(r)]);
        const int r2 = rng.range(0, int(fons.size()));
        if (fon) fon->set_picture(fons[std::size_t(r2)]);
    }
    Detect_language();
    const std::string code = engine().prefs().get_string(pref_keys::land_code);
    if (land_txt) land_txt->set_text(languages::Name(code));
    for (auto& [c, b] : land_buttons)
        if (c == code) b->set_color(land_current);
    S = this;
}

void Main_screen::Detect_language() {
    Prefs& prefs = engine().prefs();
    if (prefs.has(pref_keys::land_code)) return;  // an empty string counts as a choice
    const std::string_view code = languages::Detect(engine().app().system_language());
    prefs.set_string(pref_keys::land_code, code);
    // The tables were built before anything was stored; build them again so that the first
    // menu is in the detected language rather than in Russian.
    Txt::Ini_text(prefs);
    engine().set_page_language(languages::Page_tag(code), languages::Right_to_left(code));
}

void Main_screen::on_destroy() {
    if (S == this) S = nullptr;
}

void Main_screen::Land_enter(const std::string& a) {
    engine().prefs().set_string(pref_keys::land_code, a);
    engine().load_scene("Main");
}

void Main_screen::Land_pan_open() {
    if (data) data->sound_list.play();
    if (land_pan) land_pan->set_active(true);
}

void Main_screen::Land_pan_close() {
    if (data) data->sound_list.play();
    if (land_pan) land_pan->set_active(false);
}

void Main_screen::Rules() {
    if (Wiki::S) Wiki::S->Open(0);
}
