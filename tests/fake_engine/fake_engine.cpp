// A scripted UCI engine for tests. Usage: fake_engine SCRIPT
//
// The script is a list of blocks. "> PREFIX" starts the answer to commands
// that begin with PREFIX; the lines after it are printed in order. Several
// blocks for one prefix answer successive commands; the last one repeats.
// Commands without a block get no answer. Directives inside a block:
//   @sleep MS   pause before the next line
//   @think MS   pause as a search does: a "stop" read meanwhile ends the
//               block at once with its last line (its bestmove)
//   @file PATH  print the lines of a file (relative to the script), skipping "#" lines
//   @exit CODE  end the process at once (a crash as the program sees it)
//   @hang       stop reading and answering for good
//   @partial TEXT  print TEXT without a line break
// "quit" and the end of input end the program.
// "> PREFIX @ POSITION" answers a command beginning with PREFIX only when the
// last "position" command was exactly POSITION: such a script answers
// searches of any position in any order, as several engines at once ask them.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

namespace {

struct Block {
    std::string prefix;
    std::string position;  // empty: after any position
    std::vector<std::string> lines;
};

std::string Folder(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Waits up to `ms` for "stop" on standard input; true when it came.
bool StoppedWithin(int ms)
{
    pollfd input{0, POLLIN, 0};
    if (poll(&input, 1, ms) <= 0)
        return false;
    std::string line;
    return std::getline(std::cin, line) && line.rfind("stop", 0) == 0;
}

void Run(const Block& block, const std::string& folder)
{
    for (const std::string& line : block.lines) {
        if (line.rfind("@think ", 0) == 0) {
            std::cout.flush();
            if (StoppedWithin(std::atoi(line.c_str() + 7))) {
                std::cout << block.lines.back() << std::endl;
                return;
            }
        } else if (line.rfind("@sleep ", 0) == 0) {
            std::cout.flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(line.c_str() + 7)));
        } else if (line.rfind("@file ", 0) == 0) {
            std::ifstream in(folder + "/" + line.substr(6));
            if (!in)
                std::exit(3);
            std::string l;
            while (std::getline(in, l))
                if (l.rfind('#', 0) != 0)
                    std::cout << l << '\n';
        } else if (line.rfind("@exit ", 0) == 0) {
            std::cout.flush();
            std::_Exit(std::atoi(line.c_str() + 6));
        } else if (line == "@hang") {
            std::cout.flush();
            while (true)
                std::this_thread::sleep_for(std::chrono::seconds(60));
        } else if (line.rfind("@repeat ", 0) == 0) {
            // "@repeat N LINE": the line N times, for an engine that floods its reader.
            const std::string rest = line.substr(8);
            const auto blank = rest.find(' ');
            const long times = std::atol(rest.substr(0, blank).c_str());
            const std::string repeated = rest.substr(blank + 1) + '\n';
            for (long k = 0; k < times; ++k)
                std::cout << repeated;
        } else if (line.rfind("@partial ", 0) == 0) {
            std::cout << line.substr(9);
        } else {
            std::cout << line << '\n';
        }
    }
    std::cout.flush();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    std::ifstream script(argv[1]);
    if (!script)
        return 2;
    std::vector<Block> blocks;
    std::string line;
    while (std::getline(script, line)) {
        if (line.rfind("> ", 0) == 0) {
            const std::string head = line.substr(2);
            const auto at = head.find(" @ ");
            blocks.push_back({head.substr(0, at), at == std::string::npos ? std::string() : head.substr(at + 3), {}});
        }
        else if (!blocks.empty() && line.rfind("#", 0) != 0)
            blocks.back().lines.push_back(line);
    }
    std::cout << "Fake engine for tests" << std::endl;

    std::map<std::string, std::size_t> used;  // answers given per prefix
    const std::string folder = Folder(argv[1]);
    std::string position;  // the last "position" command
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "quit")
            return 0;
        if (line.rfind("position ", 0) == 0)
            position = line;
        std::vector<const Block*> matching;
        for (const Block& b : blocks)
            if (line.rfind(b.prefix, 0) == 0 && (b.position.empty() || b.position == position))
                matching.push_back(&b);
        if (matching.empty())
            continue;
        // The longest prefix decides which blocks answer.
        std::size_t longest = 0;
        for (const Block* b : matching)
            longest = std::max(longest, b->prefix.size());
        std::vector<const Block*> chosen;
        for (const Block* b : matching)
            if (b->prefix.size() == longest)
                chosen.push_back(b);
        std::size_t& n = used[chosen.front()->prefix];
        Run(*chosen[std::min(n, chosen.size() - 1)], folder);
        ++n;
    }
    return 0;
}
