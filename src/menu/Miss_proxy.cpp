/*
 * Shows one mission on its button and starts that mission when asked. start() reads the mission
 * tables and the save through the shared Data object, all by the index num, so num and the node
 * pointers must be set before it runs. Start_miss leaves the choice of mission in a callback that
 * it hands to the main screen.
 */
#include "menu/Miss_proxy.h"

#include <algorithm>
#include <string>

#include "game/Data.h"
#include "menu/Main_screen.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "text/Txt.h"
#include "text/Txt_lang.h"
#include "text/Words.h"

int Miss_proxy::Diff_badge(float d) {
    // Single precision on purpose: a table's 0.85f takes the easy badge, its 1.15f the hard one.
    if (d <= 0.85f) return 0;
    if (d >= 1.15f) return 2;
    return 1;
}

void Miss_proxy::start() {
    Data* data = Data::S;
    // Only miss_sus_quan is measured here, so miss_crim_quan and miss_diff must be at least as
    // long. The pictures and saved results have their own length checks below.
    if (!data || num < 0 || num >= int(Data::miss_sus_quan.size())) return;
    const auto m = std::size_t(num);
    if (num_txt) num_txt->set_text(std::to_string(num + 1));
    if (crim) crim->set_text(std::to_string(Data::miss_crim_quan[m]));
    if (sus) sus->set_text(std::to_string(Data::miss_sus_quan[m]));
    if (main_im && m < data->miss_sprites.size()) main_im->set_picture(data->miss_sprites[m]);
    const auto badge = std::size_t(Diff_badge(Data::miss_diff[m]));
    if (diff && badge < data->miss_diff_sprites.size()) diff->set_picture(data->miss_diff_sprites[badge]);

    const std::vector<int>& rezult = data->save.miss_rezult;
    // A save with fewer results than missions gives zero stars for the absent ones.
    const int earned = m < rezult.size() ? rezult[m] : 0;
    // With earned at 2, stars 0 and 1 turn white and the later ones take the deact colour.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->set_image_color(int(i) < earned ? colors::white : data->deact);

    const bool open = Data::Mission_open(data->save, num);
    if (button) button->set_interactable(open);
    if (locked) locked->set_active(!open);
    // Read out as words, not as three bare numbers: each part says what it counts (a name of
    // the button's own would not hold the numbers it shows).
    if (!words::on()) return;
    if (num_txt) num_txt->set_label(Txt::Format(Txt::house[house_rows::mission_of], {std::to_string(num + 1)}));
    if (sus) sus->set_label(words::labelled(Txt::icons_title[1], std::to_string(Data::miss_sus_quan[m])));
    if (crim) crim->set_label(words::labelled(Txt::icons_title[0], std::to_string(Data::miss_crim_quan[m])));
    // The label sits on the stars' parent, one for the whole row. The clamp keeps the count within
    // the row: a saved 5 with three stars gives 3.
    if (!stars.empty() && stars[0] && stars[0]->parent())
        stars[0]->parent()->set_label(Txt::Format(Txt::house[house_rows::stars], {std::to_string(std::clamp(earned, 0, int(stars.size()))),
                                                                                   std::to_string(stars.size())}));
}

void Miss_proxy::Start_miss() {
    Data& data = *Data::S;
    data.sound_list.play();
    if (Main_screen::S) Main_screen::S->New_game([this] {
        Data::miss_play_num = num;
        Data::type = 0;
    });
}
