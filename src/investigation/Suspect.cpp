/*
 * Fills in one person's hidden truth by chance: sex, flaw, emotion, early hints and up to three
 * grudges, then a portrait and name to match the sex. The caller must have set num and crim
 * beforehand, since both steer the rolls.
 */
#include "investigation/Suspect.h"

#include "game/Data.h"
#include "investigation/Inter.h"
#include "platform/Node.h"
#include "platform/Rng.h"

void Suspect::Ini() {
    Rng& rng = Data::S->rng();
    const float luck = Data::S->Skill_eff(4);

    man = Data::Random(60);
    if (man)
        sin = Data::Random(30) ? 0 : (Data::Random(60) ? 1 : 3);
    else
        sin = Data::Random(30) ? 2 : (Data::Random(60) ? 1 : 3);

    if (crim)
        emo = Data::Random(45) ? 3 : (Data::Random(50) ? 2 : rng.range(0, 2));
    else
        emo = rng.range(0, 4);

    suspected = 0;
    suspected_pl = 0;

    // Single precision, as every chance of the game.
    emo_see = Data::Random(30.0f * luck);
    sin_see = Data::Random(25.0f * luck);

    // A slot left unfilled keeps its 30. Two slots may name the same partner, as earlier draws are
    // not compared.
    for (std::size_t i = 0; i < 3; ++i) {
        const int partner = rng.range(0, Data::sus_quan);
        int kind = rng.range(0, 3);
        // Madness (3) is no motive, so it never replaces the drawn kind.
        if (sin != 3 && Data::Random(25)) kind = sin;
        // The partner test comes first: a draw of oneself makes no 60 % roll.
        const bool filled = partner != num && (i == 0 || crim || Data::Random(60));
        if (filled) {
            conflict_sus[i] = partner;
            conflict_type[i] = kind;
            conflict_see[i] = Data::Random(25);
        }
    }

    avatar = Inter::S->Avatar_gen(man);
    name_string = Inter::S->Name_gen(man);
}
