// The device contract on the web device, in the page: `--list` tells the
// page the cases; a case's name plays that case's game part, and the page's
// test is the player who types and reads the screen.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "faces/web/web_device.hpp"
#include "support/device_contract.hpp"

// clang-format off
EM_JS(void, kk_contract_cases, (const char* json), { Module.page.contractCases(UTF8ToString(json)); });
EM_JS(void, kk_contract_result, (const char* result), { Module.page.contractResult(UTF8ToString(result)); });
// clang-format on

namespace {

std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string cases_json() {
    std::string json = "[";
    for (const auto& c : kalvenkuru::testing::device_contract()) {
        if (json.size() > 1) json += ",";
        json += "{\"name\":" + json_string(c.name) + ",\"typedBefore\":" + json_string(c.typed_before) +
                ",\"typedWhileWaiting\":" + json_string(c.typed_while_waiting) +
                ",\"inputEnds\":" + (c.input_ends ? "true" : "false") + ",\"result\":" + json_string(c.result) +
                ",\"seen\":" + json_string(c.seen) + ",\"neverSeen\":" + json_string(c.never_seen) + "}";
    }
    return json + "]";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string wanted = argc > 1 ? argv[1] : "--list";
    if (wanted == "--list") {
        kk_contract_cases(cases_json().c_str());
        return 0;
    }
    for (const auto& c : kalvenkuru::testing::device_contract()) {
        if (wanted != c.name) continue;
        kalvenkuru::WebDevice device;
        kk_contract_result(kalvenkuru::testing::play_contract_case(c, device).c_str());
        return 0;
    }
    kk_contract_result(("no case " + wanted).c_str());
    return 1;
}
