/*
 * Turns one person's facts into a JSON object and back. Both directions use the same keys, so a
 * key changed in one must change in the other. Reading checks each number against its range first,
 * then the rules that tie facts together.
 */
#include "game/Person.h"

#include "game/Json_fields.h"
#include "game/Saved_game.h"

void Person::To_json(json::Writer& out) const {
    out.start_object();
    out.key("sin").integer(sin);
    out.key("emo").integer(emo);
    out.key("suspected").integer(suspected);
    out.key("suspected_pl").integer(suspected_pl);
    out.key("crim").boolean(crim);
    out.key("man").boolean(man);
    out.key("prison").boolean(prison);
    out.key("dead").boolean(dead);
    out.key("sin_see").boolean(sin_see);
    out.key("emo_see").boolean(emo_see);
    // Empty slots are written too, as 30, so an index still means the same grudge in all three
    // conflict lists.
    out.key("conflict_sus").integers(conflict_sus);
    out.key("conflict_type").integers(conflict_type);
    out.key("conflict_see").booleans(conflict_see);
    out.key("skill_use").integers(skill_use);
    out.key("avatar").string(avatar);
    out.key("name_string").string(name_string);
    out.end_object();
}

bool Person::From_json(json::Value j, const std::string& where, int people, int most_uses, std::string& reason) {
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
    // The range above must let 30 through for an empty slot, so it also admits numbers past the
    // last person. With 12 people, 11 passes, 12 to 29 are faults and 30 is an empty slot.
    for (int partner : conflict_sus)
        if (f.ok() && partner != nobody && partner >= people) f.fault("conflict with nobody of the house");
    f.list("conflict_type", conflict_type, 0, 2);
    f.flags("conflict_see", conflict_see);
    f.list("skill_use", skill_use, 0, most_uses);
    f.text("avatar", avatar, Saved_game::max_text);
    f.text("name_string", name_string, Saved_game::max_text);
    // Judged only once every field has read well, since these rules compare several facts.
    if (f.ok() && prison && !crim) f.fault("an innocent in prison");
    if (f.ok() && prison && dead) f.fault("dead and in prison");
    return f.ok();
}
