// Times one command through the module's exports as the page runs it on a click: a field's text
// put into the buffer and set, the command run, its result read back. Prints the median over
// rounds, in nanoseconds per command.
//     command_time [ROUNDS [COMMANDS]]

#include "web/core_exports.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

void setText(std::int32_t field, std::string_view text)
{
    std::memcpy(vornalt_buffer(), text.data(), text.size());
    vornalt_set_text(field, static_cast<std::uint32_t>(text.size()));
}

// Three commands, each reading what the one before wrote, as a user chains them.
std::uint32_t session()
{
    setText(2, "1.234,5");
    vornalt_run(6);
    std::uint32_t length = vornalt_text(3);
    setText(4, "27,5");
    vornalt_run(2);
    length += vornalt_text(1);
    vornalt_run(1);
    return length + vornalt_text(2);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    const int sessions = (argc > 2 ? std::atoi(argv[2]) : 60000) / 3;
    vornalt_select(1);
    vornalt_select(13);
    std::uint64_t written = 0;
    std::vector<double> perCommand;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < sessions; ++i)
            written += session();
        const std::chrono::duration<double, std::nano> took
            = std::chrono::steady_clock::now() - start;
        perCommand.push_back(took.count() / (3.0 * sessions));
    }
    std::ranges::sort(perCommand);
    std::printf("%.1f ns per command, median of %d rounds of %d (%llu bytes written)\n",
        perCommand[perCommand.size() / 2], rounds, 3 * sessions,
        static_cast<unsigned long long>(written));
    return 0;
}
