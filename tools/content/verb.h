#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/data/registry.h"

/// Makes a `Verb` known to the program. Stands in the verb's source file.
#define REGISTER_VERB(Type) REBLOOM_REGISTER(::rebloom::Verbs().push_back(std::make_unique<Type>()))

namespace rebloom {

class Content;

enum ExitCode { exitDone = 0, exitFailed = 1, exitBadInput = 2 };

/// A value from the command line: "--size" is an option, "out" a required argument and "[dir]" an
/// optional one. A `bool` is a flag; the items of a list of numbers are joined by commas.
struct Argument {
    std::string name;
    std::variant<bool*, int*, float*, std::string*, std::vector<std::string>*, std::vector<float>*>
        value;
    std::string help;
};

/// One thing that rebloom-content can do.
class Verb {
public:
    struct Usage {
        std::string name;
        std::string help;
        std::vector<Argument> arguments;
    };

    virtual ~Verb() = default;

    virtual Usage Describe() = 0;
    /// Called once the arguments are filled in.
    virtual ExitCode Run(const std::filesystem::path& contentDirectory) = 0;
};

std::vector<std::unique_ptr<Verb>>& Verbs();

/// Prints the content's errors, one a line, and tells whether there are any.
bool ReportErrors(const Content& content);
bool ReportErrors(const std::vector<std::string>& errors);
/// Prints the line as an error, and answers the code.
ExitCode Fail(ExitCode code, std::string_view reason);

}  // namespace rebloom
