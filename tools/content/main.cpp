/*
 * Builds the command line from the registered verbs and runs the chosen one. Each verb describes
 * its arguments with pointers to its own members, so parsing writes straight into the verb, and
 * Run finds them filled.
 */
#include <CLI/CLI.hpp>

#include "engine/base/files.h"
#include "tools/content/verb.h"

namespace rebloom {
namespace {

template <class T>
void AddArgument(CLI::App& command, const Argument& argument, T* value) {
    const std::string& name = argument.name;
    if constexpr (std::is_same_v<T, bool>) {
        command.add_flag(name, *value, argument.help);
    } else if (name.starts_with('[')) {
        // "[dir]" becomes the positional "dir", which may be left out; other names without a dash
        // are required.
        command.add_option(name.substr(1, name.size() - 2), *value, argument.help);
    } else {
        CLI::Option* option = command.add_option(name, *value, argument.help);
        option->required(!name.starts_with('-'))->capture_default_str();
        if constexpr (std::is_same_v<T, std::vector<float>>) {
            // Values come as one word, as in 0,0.5,1, so the option can't swallow the names that
            // follow it.
            option->delimiter(',')->allow_extra_args(false)->default_str("");
        }
    }
}

int RunProgram(int argumentCount, char** arguments) {
    CLI::App program("Checks, draws and edits Rebloom's content.", "rebloom-content");
    std::string contentDirectory = ProgramDirectory() / "content";
    program.add_option("--content", contentDirectory, "The content directory")
        ->check(CLI::ExistingDirectory);
    program.require_subcommand(1)->fallthrough();

    Verb* chosen = nullptr;
    for (const std::unique_ptr<Verb>& verb : Verbs()) {
        const Verb::Usage usage = verb->Describe();
        CLI::App& command = *program.add_subcommand(usage.name, usage.help);
        command.callback([&chosen, &verb] { chosen = verb.get(); });
        for (const Argument& argument : usage.arguments) {
            std::visit([&](auto* value) { AddArgument(command, argument, value); }, argument.value);
        }
    }

    try {
        program.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        // Asking for help also ends up here, with code 0, and counts as success.
        return program.exit(error) == 0 ? exitDone : exitBadInput;
    }
    // Parsing demands exactly one subcommand, whose callback has set chosen by now.
    return chosen->Run(contentDirectory);
}

}  // namespace
}  // namespace rebloom

int main(int argumentCount, char** arguments) {
    return rebloom::RunProgram(argumentCount, arguments);
}
