// The start-up check of the files a run will write: the recording and every screenshot a
// script asks for. A run that would destroy a file, or write into a folder that is not there,
// does not start (see platform/sdl/files/replaced_file.h for what may be replaced); the folders
// checked are held for the writes, which check again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/files/output_folders.h"
#include "platform/sdl/scripts/input_script.h"

namespace desktop {

// Empty when every output may be written; otherwise the message to print. No output goes into
// the asset folder in use or over the program, however its path is spelt. Each output's folder
// is opened into `folders`, where the run finds it.
std::string check_outputs(const std::optional<std::string>& record,
                          const std::optional<std::string>& script_path,
                          const platform::Script& script, const std::string& asset_folder,
                          platform::OutputFolders& folders);

}  // namespace desktop
