// belote-stalls: the game in a window, with a timer due every millisecond on the game's thread, so
// that each gap between two of its calls is a turn that held the thread. It prints the longest gap
// in the two seconds after the campaign's picture came and after a show of the campaign, painting
// included, and how long the show's own call took, for scripts/measure. With --saves it makes a
// save every 10 ms instead, and prints how long the longest took in the two seconds after the
// picture came, apart for those during which the worker was at work.
#include "app/Main.h"

#include "platform/core/Log.h"
#include "platform/desktop/FrameLoop.h"
#include "platform/desktop/Host.h"
#include "platform/runtime/LocalStore.h"
#include "platform/wiring/Wiring.h"
#include "services/crosspromotion/Crosspromotion.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto TICK = 1ms;
/// How long after its start a show or an arrival is watched.
constexpr auto WINDOW = 2000ms;
constexpr auto SAVE_INTERVAL = 10ms;
/// As large as the campaign's record, or a saved game early in a deal.
constexpr std::size_t SAVE_BYTES = 300;

struct Arguments {
    std::string dataDir;
    double seconds = 6;
    /// When to close the overlay shown at start, if any, and ask for a show as the home screen
    /// does.
    double showAt = 0;
    bool saves = false;
};

/// The longest gap between two ticks that ends in a while from a moment, such as the gap in which
/// the moment falls.
struct Watch {
    void start() { from = Clock::now(); }
    void note(Clock::time_point previous, Clock::time_point now) {
        if (from && now > *from && now - *from <= WINDOW) {
            longest = std::max(longest, now - previous);
        }
    }
    std::optional<Clock::time_point> from;
    Clock::duration longest{};
};

double inMilliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// Notes when the picture's answer comes, which is where its arrival begins.
class WatchedHttp : public platform::HttpClient {
public:
    WatchedHttp(std::shared_ptr<platform::HttpClient> http, Watch& arrival)
        : _http(std::move(http)), _arrival(arrival) {}

    platform::Handle send(platform::HttpRequest request,
                          std::function<void(platform::HttpResponse)> done) override {
        const bool picture = request.url.ends_with(".png");
        return _http->send(std::move(request),
                           [this, picture, done = std::move(done)](platform::HttpResponse answer) {
                               if (picture && !answer.error) {
                                   _arrival.start();
                               }
                               done(std::move(answer));
                           });
    }

private:
    std::shared_ptr<platform::HttpClient> _http;
    Watch& _arrival;
};

/// Counts the works under way, on the worker's thread.
class WatchedWorker : public platform::Worker {
public:
    WatchedWorker(std::shared_ptr<platform::Worker> worker, std::atomic<int>& working)
        : _worker(std::move(worker)), _working(working) {}

    platform::Handle run(std::function<void()> work, std::function<void()> done) override {
        return _worker->run(
            [&working = _working, work = std::move(work)] {
                ++working;
                work();
                --working;
            },
            std::move(done));
    }

private:
    std::shared_ptr<platform::Worker> _worker;
    std::atomic<int>& _working;
};

/// How long the saves made in the window after the picture's arrival took, apart for those during
/// which the worker was at work, which is when it converts and writes the picture.
struct Saves {
    struct Timings {
        void print(std::string_view name) {
            std::ranges::sort(durations);
            if (durations.empty()) {
                fmt::print("no saves {}\n", name);
                return;
            }
            fmt::print("saves {}: {}, median {:.1f} ms, longest {:.1f} ms\n", name,
                       durations.size(), inMilliseconds(durations[durations.size() / 2]),
                       inMilliseconds(durations.back()));
        }
        std::vector<Clock::duration> durations;
    };

    explicit Saves(const std::atomic<int>& working) : working(working) {}

    void make(const Watch& arrival) {
        const bool workingBefore = working > 0;
        const auto start = Clock::now();
        store.set("save", fmt::format("{:0>{}}", ++number, SAVE_BYTES));
        store.flush();
        const auto end = Clock::now();
        if (arrival.from && start > *arrival.from && end - *arrival.from <= WINDOW) {
            (workingBefore || working > 0 ? whileWorking : alone).durations.push_back(end - start);
        }
    }

    void print() {
        whileWorking.print("while the worker took the picture in");
        alone.print("alone");
    }

    const std::atomic<int>& working;
    platform::LocalStore store{"belote-stalls"};
    int number = 0;
    Timings whileWorking;
    Timings alone;
};

int measure(const Arguments& arguments) {
    namespace host = platform::host;
    // Beside the worker's thread, which may be at work until the end.
    std::atomic<int> working = 0;
    const auto capabilities = platform::Capabilities();
    const platform::RuntimeOptions options{
        .applicationDir = host::applicationFolder("belote"),
        .dataDir = std::filesystem::absolute(arguments.dataDir),
        .capabilities = host::capabilities(capabilities.screenWidth, capabilities.screenHeight,
                                           capabilities.screenDpi),
        .descriptor = {"Belote", "measure"},
        .settings = host::variables("BELOTE_"),
        .startTime =
            std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now())};
    platform::FrameLoop loop(options, {static_cast<double>(capabilities.screenWidth),
                                       static_cast<double>(capabilities.screenHeight)});
    platform::Runtime runtime(options);
    Watch arrival;
    Watch show;
    Clock::duration call{};
    runtime.devices = loop.makeDevices();
    runtime.devices.http = std::make_shared<WatchedHttp>(runtime.devices.http, arrival);
    std::optional<Saves> saves;
    if (arguments.saves) {
        saves.emplace(working);
        runtime.devices.worker = std::make_shared<WatchedWorker>(runtime.devices.worker, working);
    }

    std::optional<belote::Main> application;
    runtime.require([&] { application.emplace(); });
    Clock::time_point previous = Clock::now();
    const platform::Handle ticks = runtime.timers.every(TICK, [&] {
        const auto now = Clock::now();
        arrival.note(previous, now);
        show.note(previous, now);
        previous = now;
    });
    const platform::Handle saving =
        saves ? runtime.timers.every(SAVE_INTERVAL, [&] { saves->make(arrival); })
              : platform::Handle();
    std::vector<platform::Handle> steps;
    if (arguments.showAt > 0) {
        const auto at = std::chrono::duration<double>(arguments.showAt);
        steps.push_back(
            runtime.timers.after(std::chrono::floor<platform::Duration>(at - 1s),
                                 [&runtime] { runtime.pressKey(platform::Key::BACK); }));
        steps.push_back(runtime.timers.after(std::chrono::floor<platform::Duration>(at), [&] {
            show.start();
            application->wiring()->get<belote::Crosspromotion>().showPromotion();
            call = Clock::now() - *show.from;
        }));
    }
    steps.push_back(runtime.timers.after(
        std::chrono::floor<platform::Duration>(std::chrono::duration<double>(arguments.seconds)),
        [&runtime] { runtime.quit(); }));
    const int status = loop.run();

    if (saves) {
        saves->print();
        return status;
    }
    for (const auto& [name, watch] : {std::pair("picture's arrival", &arrival), {"show", &show}}) {
        if (watch->from) {
            fmt::print("longest hold of the game's thread after the {}: {:.1f} ms\n", name,
                       inMilliseconds(watch->longest - TICK));
        } else {
            fmt::print("no {}\n", name);
        }
    }
    if (show.from) {
        fmt::print("the show's call: {:.1f} ms\n", inMilliseconds(call));
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App commandLine("Runs the game and prints how long the campaign held the game's thread.");
    commandLine.add_option("--data-dir", arguments.dataDir)->required();
    commandLine.add_option("--seconds", arguments.seconds)->capture_default_str();
    commandLine.add_option("--show-at", arguments.showAt, "Seconds after the start");
    commandLine.add_flag("--saves", arguments.saves, "Times saves instead");
    CLI11_PARSE(commandLine, argc, argv);
    try {
        return measure(arguments);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
