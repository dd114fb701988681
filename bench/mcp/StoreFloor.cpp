// The least any prompt server must do per request, for scripts/bench-mcp to
// measure beside the real ones: read the store files and parse them with a
// parser kept between requests; a request that changes a prompt also writes
// the file it changes (the same bytes, to a new file synced and renamed into
// place).
// It answers every request with an empty result.
#include <simdjson.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

simdjson::padded_string readFile(const std::string& path)
{
    simdjson::padded_string bytes;
    if (simdjson::padded_string::load(path).get(bytes) != simdjson::SUCCESS)
        return simdjson::padded_string();
    return bytes;
}

// As a careful program saves: a new file, on the disk before it takes the old one's place.
void writeFile(const std::string& path, const simdjson::padded_string& bytes)
{
    const std::string temporary = path + ".floor";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0)
        return;
    const bool written = ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::fsync(file);
    ::close(file);
    if (written)
        std::rename(temporary.c_str(), path.c_str());
}

size_t parsedItems(simdjson::dom::parser& parser, const simdjson::padded_string& bytes)
{
    simdjson::dom::element root;
    if (parser.parse(bytes).get(root) != simdjson::SUCCESS)
        return 0;
    simdjson::dom::array items;
    return root.get_array().get(items) == simdjson::SUCCESS ? items.size() : 0;
}

} // namespace

int main()
{
    const char* store = std::getenv("ORVALIN_STORE");
    if (!store)
        return 2;
    const std::string boards = std::string(store) + "/boards.json";
    const std::string vanels = std::string(store) + "/vanels.json";
    simdjson::dom::parser requests;
    simdjson::dom::parser files;

    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        simdjson::dom::element message;
        if (requests.parse(line).get(message) != simdjson::SUCCESS)
            continue;
        int64_t id = 0;
        if (message["id"].get_int64().get(id) != simdjson::SUCCESS)
            continue;
        std::string_view method;
        std::string_view tool;
        if (message["method"].get_string().get(method) != simdjson::SUCCESS)
            method = {};
        if (message["params"]["name"].get_string().get(tool) != simdjson::SUCCESS)
            tool = {};
        if (method != "initialize") {
            parsedItems(files, readFile(boards));
            const simdjson::padded_string bytes = readFile(vanels);
            parsedItems(files, bytes);
            if (method == "tools/call" && (tool == "add_prompt" || tool == "edit_prompt"))
                writeFile(vanels, bytes);
        }
        std::cout << "{\"jsonrpc\":\"2.0\",\"id\":" << id << ",\"result\":{}}\n" << std::flush;
    }
    return 0;
}
