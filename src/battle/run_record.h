#pragma once

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace qb {

// What a run did, for the results panel shown over the returned camp: levels cleared, kills,
// 修為 and manuals earned, time played, and the best run so far (stored under its own key).
// It only counts and shows; nothing of the run reads it.
class RunRecord {
public:
    struct Nodes {
        engine::Node& ui_result;
        engine::Label& txt_levels;
        engine::Label& txt_kills;
        engine::Label& txt_nei;
        engine::Label& txt_books;
        engine::Label& txt_time;
        engine::Label& txt_best;
    };

    explicit RunRecord(Nodes nodes) : n_(nodes) {}

    void begin();
    void kill();
    void step();
    // Shows the panel for a run that cleared `levels` and earned `nei` and `books`.
    void show(int levels, int nei, int books);
    void close();
    // Seconds of play in the run so far (its fixed steps).
    double seconds() const;

private:
    // The figures count up as the panel opens; their texts are exact at once.
    void countUp(int levels, int nei, int books);

    Nodes n_;
    int kills_ = 0;
    int steps_ = 0;
};

}  // namespace qb
