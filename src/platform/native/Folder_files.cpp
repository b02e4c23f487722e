#include "platform/native/Folder_files.h"

#include <fstream>
#include <sstream>

void Folder_files::load(std::string_view name, Done done) {
    // Names come from the game's own list of files; nothing outside the folder is asked for.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos) {
        done(std::nullopt);
        return;
    }
    std::ifstream in(folder_ + "/" + std::string(name), std::ios::binary);
    if (!in) {
        done(std::nullopt);
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        done(std::nullopt);
        return;
    }
    done(std::move(text).str());
}
