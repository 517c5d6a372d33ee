// A draw target that passes every call on to the window's and, while asked to, writes them into
// a frame recording: the game's frame as its replaying peer will draw it.
#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "bench/frame_recording.h"
#include "platform/sdl/draw_target.h"

namespace bench {

class RecordingTarget : public engine::sdl::DrawTarget {
public:
    explicit RecordingTarget(engine::sdl::DrawTarget& inner) : inner_(inner) {}

    // Calls from now on go into `calls` too; null stops recording.
    void recordInto(std::vector<FrameRecording::Call>* calls) { calls_ = calls; }

    // Stops recording and writes `recording` to `path`, with the glyph pages its calls sampled
    // as they are now; false when it cannot be written.
    bool saveAs(FrameRecording& recording, const char* path) {
        recordInto(nullptr);
        for (const auto& [id, page] : pages_) {
            const SDL_Surface* s = page->pixels;
            FrameRecording::Page kept{id, s->w, s->h, {}};
            for (int y = 0; y < s->h; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
                kept.pixels.insert(kept.pixels.end(), row, row + s->w);
            }
            recording.pages.push_back(std::move(kept));
        }
        return recording.save(path);
    }

    void clear(engine::Color c) override {
        if (calls_)
            calls_->emplace_back(call(FrameRecording::Kind::Clear)).color = {c.r, c.g, c.b, c.a};
        inner_.clear(c);
    }
    bool wantsSmoothEdges() const override { return inner_.wantsSmoothEdges(); }
    void draw(const engine::sdl::Mesh& mesh, engine::sdl::GlyphPage* page) override {
        if (calls_ && !mesh.empty()) {
            auto& drawn = calls_->emplace_back(call(FrameRecording::Kind::Draw));
            drawn.page = page ? page->id : -1;
            drawn.vertices = mesh.vertices;
            drawn.indices = mesh.indices;
            if (page) pages_[page->id] = page;
        }
        inner_.draw(mesh, page);
    }
    bool beginBackdrop() override {
        const bool kept = inner_.beginBackdrop();
        if (calls_ && kept) calls_->push_back(call(FrameRecording::Kind::BeginBackdrop));
        return kept;
    }
    bool endBackdrop() override {
        if (calls_) calls_->push_back(call(FrameRecording::Kind::EndBackdrop));
        return inner_.endBackdrop();
    }
    void showBackdrop() override {
        if (calls_) calls_->push_back(call(FrameRecording::Kind::ShowBackdrop));
        inner_.showBackdrop();
    }

private:
    static FrameRecording::Call call(FrameRecording::Kind kind) {
        FrameRecording::Call c;
        c.kind = kind;
        return c;
    }

    engine::sdl::DrawTarget& inner_;
    std::vector<FrameRecording::Call>* calls_ = nullptr;
    std::map<int, engine::sdl::GlyphPage*> pages_;
};

}  // namespace bench
