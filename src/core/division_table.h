// The table over the equal divisions of a circle, or of an arc of it, that
// every window's series of lines runs through.
#pragma once

#include <cstddef>
#include <type_traits>

#include "core/conventions.h"
#include "core/result_lines.h"

namespace sheet {

// The step between neighbouring divisions, in degrees (or radians where a page
// works in radians). A page stores its step as a float, prints that float and
// uses it in its formulas; but a step that is a constant angle over a count
// (360/n, 180/n, 90/n …) is exact in float for only a few counts, and a table
// stepping the float lands a few millionths off 90° or 180° and loses its last
// station. So such a step also keeps its exact quotient, and every division
// angle and every pass count taken from the step is formed from that. A step
// computed from the page's own angles (2β/n, φ/n …) is only its float.
class DivisionStep {
public:
    constexpr DivisionStep() = default;

    // `angle` cut into `count` equal parts.
    DivisionStep(double angle, double count)
        : stored_(angle / count), exact_(angle / count), angle_(angle), count_(count), over_count_(true)
    {
    }

    // A step the page computes from its own angles: the stored float is all there is.
    static DivisionStep computed(double step)
    {
        DivisionStep s;
        s.stored_ = step;
        s.exact_ = s.stored_;
        return s;
    }

    // The step as the page stores it: printed where the page prints it, used
    // wherever its formulas take the step itself.
    const Single& stored() const { return stored_; }

    // The angle of division k: the exact step times the index, in double.
    double angle(double k) const { return exact_ * k; }

    // How many steps fit in `span` (the real count a page truncates, as in
    // trunc(90/Δ + 1)): formed as span·count/angle, so a span that holds a whole
    // number of steps gives that whole number exactly.
    double steps_in(double span) const { return over_count_ ? span * count_ / angle_ : span / exact_; }

private:
    Single stored_;
    double exact_ = 0.0;
    double angle_ = 0.0;
    double count_ = 0.0;
    bool over_count_ = false;
};

// The angle of division k of a table over `step`.
inline double division_angle(const DivisionStep& step, double k) { return step.angle(k); }

// What a test may watch of every table: the real pass count it was given,
// the index it starts from, and after each pass that pass's index and how
// many lines it wrote. Unset (the program's case) it costs one test of a
// pointer per pass.
class TableObserver {
public:
    virtual ~TableObserver() = default;
    virtual void table_begun(double first, double passes) = 0;
    virtual void pass_done(double k, std::size_t lines_written) = 0;
};

inline TableObserver*& table_observer()
{
    static TableObserver* observer = nullptr;
    return observer;
}

// A table over divisions `step` apart. The index k (a calculation variable of
// the window) starts at `first` and grows by one after every pass; the pass
// count is taken once from the real `passes`. The body gets division k's
// angle, unless it takes none and forms its own (as tables over the chords
// between divisions k and k + 1 do, through division_angle).
template <class Index, class Body>
void division_table(ResultList& out, const DivisionStep& step, Index& k, double first, double passes, Body&& body)
{
    TableObserver* const observer = table_observer();
    if (observer)
        observer->table_begun(first, passes);
    k = first;
    run_table(out, passes, [&] {
        const std::size_t before = out.lines().size();
        const double index = k;
        if constexpr (std::is_invocable_v<Body&, double>)
            body(step.angle(k));
        else
            body();
        if (observer)
            observer->pass_done(index, out.lines().size() - before);
        k = k + 1.0;
    });
}

// The same table with k starting at 0.
template <class Index, class Body>
void division_table(ResultList& out, const DivisionStep& step, Index& k, double passes, Body&& body)
{
    division_table(out, step, k, 0.0, passes, body);
}

}  // namespace sheet
