#include "investigation/Suspect.h"

#include "game/Data.h"
#include "investigation/Inter.h"
#include "platform/Node.h"
#include "platform/Rng.h"

void Suspect::Ini() {
    // The game's source, reached once for the dozen draws of a person (Data::Random's own roll).
    Rng& rng = Data::S->rng();
    const auto random = [&rng](float ver) { return rng.range_f(0.0f, 100.0f) <= ver; };
    const float luck = Data::S->Skill_eff(4);

    man = random(60);
    if (man)
        sin = random(30) ? 0 : (random(60) ? 1 : 3);
    else
        sin = random(30) ? 2 : (random(60) ? 1 : 3);

    if (crim)
        emo = random(45) ? 3 : (random(50) ? 2 : rng.range(0, 2));
    else
        emo = rng.range(0, 4);

    suspected = 0;
    suspected_pl = 0;

    // Single precision, as every chance of the game.
    emo_see = random(30.0f * luck);
    sin_see = random(25.0f * luck);

    for (std::size_t i = 0; i < 3; ++i) {
        const int partner = rng.range(0, Data::sus_quan);
        int kind = rng.range(0, 3);
        if (sin != 3 && random(25)) kind = sin;
        // The partner test comes first: a draw of oneself makes no 60 % roll.
        const bool filled = partner != num && (i == 0 || crim || random(60));
        if (filled) {
            conflict_sus[i] = partner;
            conflict_type[i] = kind;
            conflict_see[i] = random(25);
        }
    }

    avatar = Inter::S->Avatar_gen(man);
    name_string = Inter::S->Name_gen(man);
}
