// Times one command through the module's exports as the page runs it on a click: a field's text
// put into the buffer and set, the command run, its result read back. Prints the median over
// rounds, in nanoseconds per command.
//     command_time [ROUNDS [COMMANDS]]

#include "web/control_numbers.h"
#include "web/core_exports.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

using calc::Command;
using calc::Field;
using web::numberOf;

void setText(Field field, std::string_view text)
{
    std::memcpy(vornalt_buffer(), text.data(), text.size());
    vornalt_set_text(numberOf(field), static_cast<std::uint32_t>(text.size()));
}

// Three commands, each reading what the one before wrote, as a user chains them.
std::uint32_t session()
{
    setText(Field::Text2, "1.234,5");
    vornalt_run(numberOf(Command::Corrente));
    std::uint32_t length = vornalt_text(numberOf(Field::Text3));
    setText(Field::Text4, "27,5");
    vornalt_run(numberOf(Command::Caduta));
    length += vornalt_text(numberOf(Field::Text1));
    vornalt_run(numberOf(Command::Ampere));
    return length + vornalt_text(numberOf(Field::Text2));
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    const int sessions = (argc > 2 ? std::atoi(argv[2]) : 60000) / 3;
    vornalt_select(web::optionNumber(*design::find("Option1")));
    vornalt_select(web::optionNumber(*design::find("Option13")));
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
