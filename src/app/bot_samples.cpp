/*
 * Appends CSV rows on the size of the scene and the process, so that growth over many runs becomes
 * visible. open writes the header, and take adds a row or does nothing if no file was opened.
 */
#include "app/bot_samples.h"

#include <unistd.h>

#include <fstream>

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"

namespace qb::app {

namespace {

int countNodes(const engine::Node& n) {
    // Starts at 1 for the node itself: a root with two leaves gives 3.
    int count = 1;
    for (const auto& child : n.children()) count += countNodes(*child);
    return count;
}

long residentKb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // statm counts in pages: with 4096-byte pages, 250 resident pages make 1000 KB. An unreadable
    // file gives 0.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

bool BotSamples::open(const std::string& path) {
    // Having no path is a success, not an error; sampling is simply off.
    if (path.empty()) return true;
    out_.open(path);
    if (out_) out_ << "run,game_seconds,run_end,nodes,bodies,rss_kb\n";
    return static_cast<bool>(out_);
}

void BotSamples::take(int run, double gameSeconds, bool runEnd) {
    if (!out_.is_open()) return;
    engine::Scene* scene = engine::SceneManager::current();
    const int nodes = scene ? countNodes(scene->root()) : 0;
    const int bodies = scene ? engine::PhysicsWorld::of(*scene).bodyCount() : 0;
    out_ << run << ',' << gameSeconds << ',' << (runEnd ? 1 : 0) << ',' << nodes << ',' << bodies
         << ',' << residentKb() << '\n';
    // Flushed per row, so the rows so far survive if the process dies mid-run.
    out_.flush();
}

}  // namespace qb::app
