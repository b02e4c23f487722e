// Data files read from one folder of the disk, at once (native builds, tests and tools).
#pragma once

#include <string>

#include "platform/Files.h"

class Folder_files final : public Files {
public:
    explicit Folder_files(std::string folder) : folder_(std::move(folder)) {}
    void load(std::string_view name, Done done) override;

private:
    std::string folder_;
};
