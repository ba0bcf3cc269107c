// belote-service: a stand-in of the maker's web service on a loopback address, for scripts/measure
// and for trying the service's cases by hand. It prints each request on a line.
//
//     belote-service ADDRESS PORT --campaign FILE    answers the campaign request with the file's
//                                                    content, read at each request (empty for an
//                                                    empty answer), serves /picture.png and
//                                                    confirms installation reports
//         --moved                                    the same under /moved: the report is sent
//                                                    there by a 307, the campaign by a 302
//     belote-service ADDRESS PORT --redirect-to URL  sends every request on to URL, same path
#include "platform/desktop/Screenshot.h"
#include "platform/runtime/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <httplib.h>

#include <random>
#include <thread>

namespace {

struct Arguments {
    std::string address;
    int port = 0;
    std::string campaign;
    int pictureSize = 2048;
    double pictureDelay = 0;
    bool moved = false;
    std::string redirectTo;
    int status = 307;
};

constexpr std::string_view CAMPAIGN_PATH = "/site/crosspromotion/getCampaign";
constexpr std::string_view REPORT_PATH = "/site/mobile/audit/installation/v3";
constexpr std::string_view MOVED = "/moved";

/// Bands of colour with a little noise in the red, so that the file is about as large as that of a
/// photograph of that size.
std::string picture(int size) {
    platform::Bitmap bitmap(size, size);
    std::minstd_rand noise(1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* pixel = bitmap.at(x, y);
            pixel[0] = static_cast<std::uint8_t>(((x + y) & 0xFE) | (noise() & x & 1));
            pixel[1] = static_cast<std::uint8_t>(x * 3);
            pixel[2] = static_cast<std::uint8_t>(y);
            pixel[3] = 0xFF;
        }
    }
    const platform::TemporaryFolder folder;
    platform::savePng(bitmap, folder.path() / "picture.png");
    return platform::readFile(folder.path() / "picture.png").value();
}

void serveCampaign(httplib::Server& server, const Arguments& arguments) {
    const std::string prefix(arguments.moved ? MOVED : "");
    server.Get(prefix + std::string(CAMPAIGN_PATH), [&arguments](auto&, auto& reply) {
        reply.set_content(platform::readFile(arguments.campaign).value_or(""), "application/json");
    });
    server.Get("/picture.png",
               [png = picture(arguments.pictureSize),
                delay = std::chrono::duration<double>(arguments.pictureDelay)](auto&, auto& reply) {
                   std::this_thread::sleep_for(delay);
                   reply.set_content(png, "image/png");
               });
    server.Post(prefix + std::string(REPORT_PATH), [](auto&, auto& reply) {
        reply.set_content(R"({"success": true})", "application/json");
    });
    if (arguments.moved) {
        const auto moveBy = [](int status) {
            return [status](const httplib::Request& asked, httplib::Response& reply) {
                reply.set_redirect(std::string(MOVED) + asked.target, status);
            };
        };
        server.Get(std::string(CAMPAIGN_PATH), moveBy(302));
        server.Post(std::string(REPORT_PATH), moveBy(307));
    }
}

int serve(const Arguments& arguments) {
    httplib::Server server;
    if (arguments.redirectTo.empty()) {
        serveCampaign(server, arguments);
    } else {
        const auto redirect = [&arguments](const httplib::Request& asked,
                                           httplib::Response& reply) {
            reply.set_redirect(arguments.redirectTo + asked.target, arguments.status);
        };
        server.Get(".*", redirect).Post(".*", redirect);
    }
    server.set_logger([](const httplib::Request& asked, const httplib::Response& reply) {
        fmt::print("{} {} {} -> {}\n", asked.method, asked.target, asked.body, reply.status);
        std::fflush(stdout);
    });
    if (!server.bind_to_port(arguments.address, arguments.port)) {
        fmt::print(stderr, "Cannot listen on {}:{}\n", arguments.address, arguments.port);
        return 1;
    }
    fmt::print("listening\n");
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App commandLine("A stand-in of the web service, on a loopback address.");
    commandLine.add_option("address", arguments.address)->required();
    commandLine.add_option("port", arguments.port)->required();
    auto* campaign = commandLine.add_option("--campaign", arguments.campaign, "The reply's file");
    commandLine.add_option("--picture-size", arguments.pictureSize)->capture_default_str();
    commandLine.add_option("--picture-delay", arguments.pictureDelay, "Seconds before it is sent");
    commandLine.add_flag("--moved", arguments.moved, "Sends the report and the campaign elsewhere")
        ->needs(campaign);
    commandLine.add_option("--redirect-to", arguments.redirectTo, "Where to send every request")
        ->excludes(campaign);
    commandLine.add_option("--status", arguments.status, "Of the redirect")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);
    try {
        return serve(arguments);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
