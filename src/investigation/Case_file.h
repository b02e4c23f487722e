// The case file, opened from the result window: what really happened, made from the game's
// own state: each murder with its killer and motive, the killers' grudges, the player's notes.
#pragma once

#include "game/Data.h"
#include "platform/Behaviour.h"

class Node;

class Case_file final : public Behaviour {
public:
    Node* murders = nullptr;      // one row per murder, in order
    Node* killers = nullptr;      // one row per killer, with the grudges inside
    Node* notes = nullptr;        // one row per person the player marked
    Node* notes_none = nullptr;   // shown when nobody was marked
    // Rows: each builds one row under its parent. Widgets are found in it by name.
    Template murder_row, killer_row, grudge_row, note_row;

    void Fill();
    void Close();

    // The player's note on a person was right: "innocent" on an innocent, "suspicious" or
    // "murderer" on a killer.
    static bool Mark_right(int mark, bool killer) { return mark == 1 ? !killer : killer; }
};
