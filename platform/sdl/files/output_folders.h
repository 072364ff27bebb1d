// The folders a run writes its outputs into (screenshots, the recording). Each is opened once,
// the first time an output in it is named (the start-up check names them all), and held open
// to the end of the run: every file in it is then checked, created and renamed through the
// folder that was opened (see replaced_file.h), so a folder moved away, or replaced by a link
// to another one, after it was checked cannot steer where an output goes.
#pragma once

#include <map>
#include <string>

namespace platform {

class OutputFolders {
  public:
    OutputFolders() = default;
    ~OutputFolders();
    OutputFolders(const OutputFolders&) = delete;
    OutputFolders& operator=(const OutputFolders&) = delete;

    // The folder the file `path` goes into (the folder its path names, the working folder for
    // a bare name) as an open descriptor that stays this object's; opened now if it was not
    // before. -1 with `error` set when there is no such folder to write into.
    int folder_of(const std::string& path, std::string& error);

  private:
    std::map<std::string, int> held_;  // by the folder as the path spells it
};

}  // namespace platform
