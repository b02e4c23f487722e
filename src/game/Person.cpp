#include "game/Person.h"

#include "game/Json_fields.h"
#include "game/Saved_game.h"

using json = nlohmann::ordered_json;

json Person::To_json() const {
    json q = json::object();
    q["sin"] = sin;
    q["emo"] = emo;
    q["suspected"] = suspected;
    q["suspected_pl"] = suspected_pl;
    q["crim"] = crim;
    q["man"] = man;
    q["prison"] = prison;
    q["dead"] = dead;
    q["sin_see"] = sin_see;
    q["emo_see"] = emo_see;
    q["conflict_sus"] = Json_array(conflict_sus);
    q["conflict_type"] = Json_array(conflict_type);
    q["conflict_see"] = Json_array(conflict_see);
    q["skill_use"] = Json_array(skill_use);
    q["avatar"] = avatar;
    q["name_string"] = name_string;
    return q;
}

bool Person::From_json(const json& j, const std::string& where, int people, int most_uses, std::string& reason) {
    Json_fields f(j, where, reason);
    f.num("sin", sin, 0, 3);
    f.num("emo", emo, 0, 3);
    f.num("suspected", suspected, 0, 3);
    f.num("suspected_pl", suspected_pl, 0, 3);
    f.flag("crim", crim);
    f.flag("man", man);
    f.flag("prison", prison);
    f.flag("dead", dead);
    f.flag("sin_see", sin_see);
    f.flag("emo_see", emo_see);
    f.list("conflict_sus", conflict_sus, 0, nobody);
    for (int partner : conflict_sus)
        if (f.ok() && partner != nobody && partner >= people) f.fault("conflict with nobody of the house");
    f.list("conflict_type", conflict_type, 0, 2);
    f.flags("conflict_see", conflict_see);
    f.list("skill_use", skill_use, 0, most_uses);
    f.text("avatar", avatar, Saved_game::max_text);
    f.text("name_string", name_string, Saved_game::max_text);
    if (f.ok() && prison && !crim) f.fault("an innocent in prison");
    if (f.ok() && prison && dead) f.fault("dead and in prison");
    return f.ok();
}
