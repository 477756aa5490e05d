/*
 * Spawns a program from the running test's own folder, with its output sent to files, and turns
 * the way it ended into one number.
 */
#include "support/sibling_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

int RunSiblingProgram(const std::string& name, std::vector<std::string> arguments,
                      const std::filesystem::path& output,
                      const std::optional<std::filesystem::path>& errors) {
    // The link names the running test binary, so the folder is right in any working directory. The
    // full path becomes argv[0].
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into `arguments`, which must not change until the program has been
    // spawned.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    constexpr int kOverwrite = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, output.c_str(), kOverwrite, 0600);
    if (errors) {
        posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errors->c_str(), kOverwrite, 0600);
    } else {
        // The actions run in order, so standard output is already the file here and both streams
        // share one write position.
        posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    }
    pid_t program = 0;
    const int error = posix_spawn(&program, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);

    int status = 0;
    if (error != 0 || waitpid(program, &status, 0) != program) {
        throw std::runtime_error("Cannot run " + arguments[0]);
    }
    // An exit code of 2 gives 2; an end by signal 11 gives -11.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
