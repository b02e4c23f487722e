// The menu's ways to move progress to another browser or phone: save it to a file, load it from
// one, or carry it in a transfer code. What is loaded goes through the record's reader, and a
// record with more progress than what is loaded is replaced only when the player says so.
#pragma once

#include <optional>
#include <string>

#include "game/Save.h"
#include "platform/Behaviour.h"

class Data;
class Node;

class Progress_pan final : public Behaviour {
public:
    static inline Progress_pan* S = nullptr;

    // Supplied with the scene.
    Node* code_pan = nullptr;     // the transfer code window
    Node* code_txt = nullptr;     // this record's code
    Node* code_copy = nullptr;    // copies it
    Node* code_input = nullptr;   // the code of another phone, typed in
    Node* ask_pan = nullptr;      // "replace the progress here?"
    Node* ask_info = nullptr;

    void start() override;
    void on_destroy() override;

    void Save_file();
    void Choose_file();
    void Code_open();
    void Code_close();
    void Copy_code();
    void Enter_code();
    void Ask_yes();
    void Ask_no();

    // A record's text from outside: read, and taken at once or after the question. Nothing, or
    // text with no record in it, changes nothing and says so.
    enum class Source { file, code };
    void Offer(const std::optional<std::string>& text, Source from);

private:
    void Take();
    void Tell(int info_row);
    Data* data_ = nullptr;
    std::optional<Save> pending_;  // waits for the player's answer
    std::string pending_damaged_;  // the text it was read from, when that needed repairs
    // Told by the menu that the replaced record brings back: the scene is built anew for it.
    static inline std::string loaded_note_;
};
