/*
 * The process's exit codes, unscoped so that main can return them as int.
 */
#pragma once

namespace rebloom {

enum ExitCode { exitDone = 0, exitFailed = 1, exitBadInput = 2 };

}  // namespace rebloom
